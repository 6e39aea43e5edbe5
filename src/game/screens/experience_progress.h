#pragma once

#include "engine/core/callback.h"

/// What the level badge reads of the player's experience: the level, the progress through it,
/// and notices of a level gained and of experience added (the amount).
class IExperienceProgress {
public:
    virtual ~IExperienceProgress() = default;
    [[nodiscard]] virtual int CurrentLevel() const = 0;
    /// Progress through the current level, 0 to 1.
    [[nodiscard]] virtual float CurrentProgress() const = 0;
    engine::CallbackList<> OnLevelUp;
    engine::CallbackList<float> OnExpAdd;
};
