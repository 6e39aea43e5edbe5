/*
 * Ties the player's experience to the level scene. Start builds the experience model from the
 * saved record, connects it to the checkout and the level badge, and restores the shelf units; it
 * then waits for the systems scope before the daily cost change. From there each paid basket
 * drives the flow: OnProductsPayed adds experience, and the model calls back into OnExpAdd and, at
 * a threshold, OnLevelUp, which save the new values and update the screens. Construct has to run
 * before the first frame, since Start reads its pointers.
 */
#include "game/economy/progression_system.h"

#include "game/economy/economics_system.h"
#include "game/economy/experience_model.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/services/ui_service.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/utils/debug.h"
#include "game/screens/game_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/ui_controller.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"

using Drovi::Configs::Configs;

void ProgressionSystem::Construct(EconomicsSystem* economicsSystem, CashDeskSystem* cashDeskSystem,
                                  ProductPoints* productPoints, Core::Systems::SaveSystem::SaveSystem* saveSystem) {
    _economicsSystem = economicsSystem;
    _cashDeskSystem = cashDeskSystem;
    _productPoints = productPoints;
    _saveSystem = saveSystem;
}

int ProgressionSystem::CurrentLevel() const { return _experienceModel ? _experienceModel->Level() : 0; }

void ProgressionSystem::OnFirstFrame() { StartRoutine(Start()); }

engine::Routine ProgressionSystem::Start() {
    _progressionConfig = Configs::Get<ProgressionConfig>();
    // Leaving here keeps _experienceModel null. CurrentLevel then reports 0, and the basket and
    // badge handlers do nothing.
    if (!_progressionConfig || !_saveSystem) {
        Debug::LogError("Progression needs its configuration and the save facade");
        co_return;
    }
    const GameStorage::GameStorageData& saved = _saveSystem->Data();
    _experienceModel = std::make_shared<ExperienceModel>(*_progressionConfig, saved.CurrentExp, saved.PlayerLevel);
    _experienceModel->OnLevelUp.Add({this, &ProgressionSystem::OnLevelUp});
    _experienceModel->OnExpAdd.Add({this, &ProgressionSystem::OnExpAdd});
    if (CheckoutController* checkout = _cashDeskSystem ? _cashDeskSystem->CheckoutController() : nullptr) {
        checkout->OnProductsPayed.Add({this, &ProgressionSystem::OnProductsPayed});
    }
    if (IUIController* ui = UIService::Instance()) {
        ProgressionUI& badge = ui->Get<ProgressionUI>();
        badge.Construct(_experienceModel);
        badge.UpdateInfo();
    }
    if (_productPoints) {
        // An empty list means no unit has been recorded yet, so the shop opens with the fruit
        // shelf alone.
        if (saved.ProductPointsStates.empty()) {
            _productPoints->Unlock(ShelfType::Fruits);
        } else {
            // A copy: applying a state may record the units, which replaces the saved list.
            const auto states = saved.ProductPointsStates;
            for (const auto& state : states)
                _productPoints->ApplyData(state);
        }
    }
    UpdateShopBadge();

    auto initialised = engine::Until([] { return SystemLocator::SystemsScope::IsInitialied(); });
    co_await std::move(initialised);
    // Removing before adding keeps the handler registered once, so one notification refreshes the
    // badge once.
    _saveSystem->OnNitifyShopItem.Remove({this, &ProgressionSystem::UpdateShopBadge});
    _saveSystem->OnNitifyShopItem.Add({this, &ProgressionSystem::UpdateShopBadge});
    UpdateShopBadge();

    if (ITutorials::AnyActive()) {
        Debug::Log("Skip daily raise during tutorial");
    } else if (_economicsSystem) {
        // The level is read after the wait, so experience gained in the meantime counts towards
        // which products are unlocked.
        _economicsSystem->DailyRaise(CurrentLevel());
    }
}

void ProgressionSystem::OnDestroy() {
    if (CheckoutController* checkout = _cashDeskSystem ? _cashDeskSystem->CheckoutController() : nullptr) {
        checkout->OnProductsPayed.Remove({this, &ProgressionSystem::OnProductsPayed});
    }
    if (_experienceModel) {
        _experienceModel->OnLevelUp.Remove({this, &ProgressionSystem::OnLevelUp});
        _experienceModel->OnExpAdd.Remove({this, &ProgressionSystem::OnExpAdd});
    }
}

void ProgressionSystem::SaveItemStorages() {
    if (_saveSystem && _productPoints) _saveSystem->SaveProductPoints(_productPoints->Points());
}

void ProgressionSystem::OnProductsPayed() {
    // The units are recorded before experience is added, because AddExp calls the save handlers
    // before it returns. With a threshold of 100, 95 experience and 10 per customer, OnExpAdd
    // saves 105 first and OnLevelUp follows within the same call.
    SaveItemStorages();
    if (_experienceModel && _progressionConfig) _experienceModel->AddExp(_progressionConfig->ExpForcustomer);
}

void ProgressionSystem::OnExpAdd(float /*exp*/) {
    // The argument is only the gain; the record takes the model's running total.
    if (_saveSystem) _saveSystem->SaveExp(_experienceModel->Exp());
}

void ProgressionSystem::OnLevelUp() {
    const int level = _experienceModel->Level();
    // The level is stored before the reward screen and the event, so a listener that reads the
    // record already finds the new level.
    if (_saveSystem) _saveSystem->SaveLevel(level);
    if (IUIController* ui = UIService::Instance()) {
        // The entry is the one whose threshold was just passed: going from level 2 to 3 reads
        // entry 2. Without an entry no screen opens, but the event and the badge update still
        // follow.
        if (const LevelUpData* data = _experienceModel->GetCurrentLevelData()) {
            LevelUpUI& screen = ui->Get<LevelUpUI>();
            screen.GenerateReward(*data, level);
            screen.SetActive(true);
        }
    }
    GameEvents::OnLevelUp.Invoke(level);
    UpdateShopBadge();
}

void ProgressionSystem::UpdateShopBadge() {
    // A model exists only once Start has found the configuration, so this test also covers the
    // uses of _progressionConfig below.
    if (!_experienceModel || !_saveSystem) return;
    const int level = CurrentLevel();
    int shelves = 0;
    int products = 0;
    if (const auto* config = Configs::Get<ShelvesConfig>()) {
        for (const ShelfProduct& shelf : config->Shelves) {
            // An item counts while it is unlocked at this level and not yet marked as notified.
            // Shelves and products share one label, which goes out only when both counts are 0.
            if (_progressionConfig->IsUnlocked(shelf, level) && !_saveSystem->IsShelfNotified(shelf.Type)) ++shelves;
        }
    }
    if (const auto* config = Configs::Get<Drovi::Configs::ProductsConfig>()) {
        for (const Drovi::Configs::Product& product : config->Products) {
            if (_progressionConfig->IsUnlocked(product, level) && !_saveSystem->IsProductNotified(product.Type))
                ++products;
        }
    }
    if (IUIController* ui = UIService::Instance()) ui->Get<GameUI>().ShowNewLabel(shelves > 0 || products > 0);
}
