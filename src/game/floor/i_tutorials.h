#pragma once

/// What the shop floor asks of the tutorials. The tutorial service sets `Instance`; without
/// one no tutorial runs and completed ones are read from the saved record.
class ITutorials {
public:
    static inline ITutorials* Instance = nullptr;
    /// The chain index of the first-product tutorial.
    static constexpr int FIRST_PRODUCT_TUTORIAL = 1;

    virtual ~ITutorials() = default;
    [[nodiscard]] virtual bool HasActiveTutorial() const = 0;
    [[nodiscard]] virtual bool IsTutorialShowed(int chainIndex) const = 0;

    [[nodiscard]] static bool AnyActive() { return Instance && Instance->HasActiveTutorial(); }
    [[nodiscard]] static bool Showed(int chainIndex);
};
