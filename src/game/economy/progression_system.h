#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <memory>

class EconomicsSystem;
class CashDeskSystem;
class ProductPoints;
class ExperienceModel;
class ProgressionConfig;
namespace Core::Systems::SaveSystem {
class SaveSystem;
}

/// The player's level in the level scene: restores experience and the shelf units from the
/// saved record, grants experience per paid basket, shows the level-up screen, keeps the shop's
/// "new" badge up to date and starts the economy's daily cost change once per scene.
class ProgressionSystem final : public engine::Component {
public:
    /// Called by the systems scope; any of them may be null.
    void Construct(EconomicsSystem* economicsSystem, CashDeskSystem* cashDeskSystem, ProductPoints* productPoints,
                   Core::Systems::SaveSystem::SaveSystem* saveSystem);

    /// The model, shared so that the level badge never holds a dangling one; null before the
    /// first frame.
    [[nodiscard]] const std::shared_ptr<ExperienceModel>& GetExperienceModel() const { return _experienceModel; }
    [[nodiscard]] int CurrentLevel() const;
    /// Records the state of every shelf unit in the saved record in memory.
    void SaveItemStorages();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Start();
    void OnProductsPayed();
    void OnExpAdd(float exp);
    void OnLevelUp();
    void UpdateShopBadge();

    EconomicsSystem* _economicsSystem = nullptr;
    ProductPoints* _productPoints = nullptr;
    const ProgressionConfig* _progressionConfig = nullptr;
    std::shared_ptr<ExperienceModel> _experienceModel;
    CashDeskSystem* _cashDeskSystem = nullptr;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
    bool _badgeBound = false;
};
