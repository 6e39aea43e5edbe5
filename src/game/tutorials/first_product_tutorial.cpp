/*
 * Runs the stocking and pricing lesson as one coroutine that locks parts of the shop, leads the
 * player through box, shelf and price screen, and then saves completion. The shelf steps wait on
 * two flags set by game events, while the pricing step compares the slider with the market price
 * and may loop between two hints. ReleaseLocks frees the sign, bin, shelves and price buttons
 * without asking how far the run got. StopPulse and ReleaseLocks both reach the open price screen
 * through _priceScreen.
 */
#include "game/tutorials/first_product_tutorial.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/floor/available_shelf_indicator.h"
#include "game/floor/box_container.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/floor/trash_can.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/player.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

using Drovi::Tweens::Ease;
using Drovi::Tweens::LoopType;
using Drovi::Tweens::TweenExtensions;
using SystemLocator::SystemsScope;

namespace {
constexpr float PULSE_TIME = 0.8f;  ///< Seconds one way.
constexpr float PULSE_SCALE = 1.2f; ///< Of the market-price text.
} // namespace

void FirstProductTutorial::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnItemPlacedOnShelf.Subscribe(this, &FirstProductTutorial::OnItemPlacedOnShelf);
    GameEvents::OnAllItemsPlacedOnShelf.Subscribe(this, &FirstProductTutorial::OnAllItemsPlacedOnShelf);
}

void FirstProductTutorial::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnItemPlacedOnShelf.Unsubscribe(this, &FirstProductTutorial::OnItemPlacedOnShelf);
    GameEvents::OnAllItemsPlacedOnShelf.Unsubscribe(this, &FirstProductTutorial::OnAllItemsPlacedOnShelf);
}

void FirstProductTutorial::LockBin(bool locked) {
    TrashCan* bin = TutorialSteps::InLevel<TrashCan>();
    if (!bin) return;
    // An interaction in progress is finished before the bin is switched off, so the player is not
    // left inside one with a bin that no longer responds.
    if (locked && bin->IsInInteraction()) bin->InteractionFinish();
    bin->SetInteractable(!locked);
}

engine::Routine FirstProductTutorial::StartTutorial() {
    // Cleared at each start, because the shelves are emptied again below and the player has to
    // place the items anew; a flag left from an earlier run would pass its wait at once.
    _isFirstItemPlacedOnShelf = false;
    _isAllItemsPlacedOnShelf = false;
    Subscribe();
    ClearExtraComponents();
    GameUI& hud = *TutorialSteps::Hud();
    TaskWidget& banner = *TutorialSteps::Banner();
    UIFinger& finger = *TutorialSteps::Finger();
    if (hud.ProductsButton) hud.ProductsButton->Owner().SetActive(false);
    co_await engine::NextFrame();

    // A clean first fruit unit, alone in the shop, and a store that stays shut.
    if (SignBoard* sign = TutorialSteps::Sign()) sign->SetInteractable(false);
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        // Every listed unit is hidden first and the lesson's unit shown after the loop; the other
        // order would hide that one too if it is in the list.
        for (const auto& unit : points->Points()) {
            if (unit) unit->Owner().SetActive(false);
        }
    }
    ItemStorage& unit = *TutorialSteps::FirstUnit(ShelfType::Fruits);
    unit.Owner().SetActive(true);
    // Emptied before the storage is searched for apples further down, so apples left on these
    // shelves by an earlier run can count as already given.
    for (const auto& shelf : unit.Shelves()) {
        if (shelf) TutorialSteps::ClearShelfIntoStorage(*shelf);
    }
    // The box is the lesson: the bin does not take it before it has been unpacked.
    LockBin(true);
    auto fade = TutorialSteps::WaitForDayFade();
    co_await std::move(fade);

    IBoxStorage& storage = *SystemsScope::Get<IBoxStorage>();
    TutorialSteps::TurnPlayerTo(storage.GetTransform());
    auto turned = engine::Seconds(0.5f);
    co_await turned;

    // The apples are given once: a tutorial started over finds them in the storage.
    if (!TutorialSteps::StorageHolds(ProductType::Apple)) storage.SpawnContainer(ProductType::Apple, false);
    // The first container is taken as the lesson's box whatever it holds. With none the reference
    // is null and the finger gets no target.
    const engine::Ref<BoxContainer> box = storage.GetContainers().empty() ? nullptr : storage.GetContainers().front();
    auto spawned = engine::Seconds(1.5f);
    co_await spawned;

    PlaceArrow(storage.GetTransform(), {0, 1, 0}, {0, 90, 0});
    TutorialSteps::PointGoalAt(&storage.GetTransform());
    auto pointed = engine::Seconds(0.5f);
    co_await pointed;

    // Pick up the box.
    banner.OpenNewTask("Pick up the box", false, 0, 1);
    finger.TrackObject(box ? &box->GetTransform() : nullptr, "Tap to take", 5, false);
    auto indicator = unit.Owner().GetInChildren<AvailableShelfIndicator>(true);
    if (indicator) indicator->Enabled = false;
    auto taken = engine::Until([] { return Player::Instance && Player::Instance->HasContainer(); });
    co_await std::move(taken);
    co_await engine::NextFrame();

    banner.CloseCurrentTask();
    finger.UntrackObject();
    CompleteStep(1, 0, "FirstBoxTaken");
    ReturnArrow();
    Shelf& shelf = *unit.Shelves().at(1);
    // Restricting the unit to this one shelf makes the box go where the hints and the price step
    // below expect it.
    TutorialSteps::OnlyShelfInteractable(unit, &shelf);
    auto closed = engine::Seconds(0.5f);
    co_await closed;

    TutorialSteps::TurnPlayerTo(shelf.GetTransform());
    auto facing = engine::Seconds(0.75f);
    co_await facing;
    if (indicator) indicator->Enabled = true;
    auto shown = engine::Seconds(0.75f);
    co_await shown;

    // Stock the shelf.
    banner.OpenNewTask("Put the groceries on the shelf", false, 0, 1);
    TutorialSteps::PointGoalAt(&shelf.GetTransform());
    finger.TrackObject(&shelf.GetTransform(), "Hold to place", 3, true);
    // The condition does work besides testing: KeepPlayerFree runs whenever it is evaluated, for
    // as long as the wait lasts. The wait for the remaining items does the same.
    auto first = engine::Until([this, &shelf] {
        KeepPlayerFree(shelf.GetTransform());
        return _isFirstItemPlacedOnShelf;
    });
    co_await std::move(first);
    TutorialSteps::PointGoalAt(nullptr);
    CompleteStep(2, 0, "FirstItemPlacedOnShelf");
    auto all = engine::Until([this, &shelf] {
        KeepPlayerFree(shelf.GetTransform());
        return _isAllItemsPlacedOnShelf;
    });
    co_await std::move(all);
    finger.UntrackObject();
    CompleteStep(3, 0, "AllItemsPlacedOnShelf");
    banner.CloseCurrentTask();
    LockBin(false);
    auto stocked = engine::Seconds(0.5f);
    co_await stocked;

    // Set the price.
    if (shelf.GetPriceView()) shelf.GetPriceView()->TapInteract();
    ItemPriceChangeUI& screen = *TutorialSteps::Screen<ItemPriceChangeUI>();
    UITutorial& overlay = *TutorialSteps::Overlay();
    // Stored before the buttons are locked and the pulse starts, since ReleaseLocks and StopPulse
    // find the screen through it if the run is cut short.
    _priceScreen = &screen;
    TutorialSteps::SetInteractable(screen.ApplyButton(), false);
    TutorialSteps::SetInteractable(screen.CloseButton(), false);
    banner.OpenNewTask("Set the Price", false, 0, 1);
    screen.SetTutorPriceCheckActive(true);
    auto opened = engine::Seconds(1);
    co_await opened;

    // Compares approximately, as a dragged float rarely lands exactly on the price. Without a
    // slider it is false.
    const auto atMarket = [&screen] {
        return screen.Slider() && TutorialSteps::Approximately(screen.Slider()->Value(), screen.MarketPriceValue());
    };
    bool reported = false;
    // Each round shows the slider hint, waits for the market price, shows the apply hint and waits
    // again. With a market price of 2.50, a drag that runs on to 2.70 ends the second wait with
    // the screen still open, so the round repeats; a closed screen leaves the loop. Step 4 is
    // reported in the first round and skipped later.
    for (;;) {
        ShowSliderHint(screen);
        auto onPrice = engine::Until(atMarket);
        co_await std::move(onPrice);
        if (!reported) CompleteStep(4, 0, "PriceSliderChanged");
        reported = true;
        StopPulse();
        ShowApplyHint(screen);
        auto applied = engine::Until([&screen, atMarket] { return !screen.ActiveSelf() || !atMarket(); });
        co_await std::move(applied);
        if (!screen.ActiveSelf()) break;
        // The slider left the market price (a drag that went on): back to the slider's hint.
        ClearExtraComponents();
        co_await engine::NextFrame();
    }
    screen.SetTutorPriceCheckActive(false);
    _priceScreen = nullptr;
    banner.CloseCurrentTask();
    overlay.SetActive(false);
    ClearExtraComponents();
    CompleteStep(5, 0, "PriceUIClosed");
    SaveCompleted();
}

void FirstProductTutorial::ShowSliderHint(ItemPriceChangeUI& screen) {
    UITutorial& overlay = *TutorialSteps::Overlay();
    if (engine::RectTransform* slider = screen.SliderRect()) overlay.ShowTutorial(*slider, false, "Swipe");
    if (TaskWidget* banner = TutorialSteps::Banner()) SetClickableAndUplayer(banner->Owner(), CONTROL_ORDER);
    for (engine::RectTransform* control : {screen.SliderHandle(), screen.AddButton(), screen.SubtractButton()}) {
        if (control) SetClickableAndUplayer(control->Owner(), CONTROL_ORDER);
    }
    if (engine::SceneObject* finger = overlay.GetFinger()) SetClickableAndUplayer(*finger, FINGER_ORDER);
    overlay.GetTransform().SetAsLastSibling();
    StartPulse(screen);
}

void FirstProductTutorial::ShowApplyHint(ItemPriceChangeUI& screen) {
    UITutorial& overlay = *TutorialSteps::Overlay();
    engine::Button* apply = screen.ApplyButton();
    if (apply) overlay.ShowTutorial(*apply->Owner().Get<engine::RectTransform>(), false, "IdleUI");
    // The whole screen is lowered before the apply button is raised; the other way round, lowering
    // could take the button down with it.
    SetUnclicableAndUnderlayer(screen.Owner());
    overlay.GetTransform().SetAsLastSibling();
    if (apply) SetClickableAndUplayer(apply->Owner(), CONTROL_ORDER);
    if (engine::SceneObject* finger = overlay.GetFinger()) SetClickableAndUplayer(*finger, FINGER_ORDER);
}

void FirstProductTutorial::StartPulse(ItemPriceChangeUI& screen) {
    // Ends a pulse left from an earlier round, so that two sequences do not scale the same text.
    StopPulse();
    engine::Text* text = screen.MarketPrice();
    if (!text) return;
    engine::Ref<engine::Text> label(text);
    // Halfway through growing from 1 to 1.2, v is 0.5 and the scale is 1 + 0.2 * 0.5 = 1.1 in x
    // and y. The label is checked on each step because the text can disappear while the tween
    // runs.
    const auto scaleBetween = [label](float from, float to) {
        return [label, from, to](float v) {
            if (!label) return;
            const float t = std::clamp(v, 0.0f, 1.0f);
            label->GetTransform().SetLocalScale(engine::Vec3(from + (to - from) * t, from + (to - from) * t, 1));
        };
    };
    auto grow = TweenExtensions::TweenTo01(screen, PULSE_TIME, scaleBetween(1, PULSE_SCALE));
    grow->SetEase(Ease::InOutSine);
    auto shrink = TweenExtensions::TweenTo01(screen, PULSE_TIME, scaleBetween(PULSE_SCALE, 1));
    shrink->SetEase(Ease::InOutSine);
    // One round lasts 1.6 seconds and ends at scale 1, where growing begins, so the restart shows
    // no jump.
    _pulse = TweenExtensions::TweenSequence(screen, {grow, shrink});
    _pulse->SetLoops(-1, LoopType::Restart);
}

void FirstProductTutorial::StopPulse() {
    if (_pulse) _pulse->Stop();
    _pulse = nullptr;
    // A stopped tween leaves the text at whatever size it had, so the scale is put back to 1 here.
    if (_priceScreen && _priceScreen->MarketPrice())
        _priceScreen->MarketPrice()->GetTransform().SetLocalScale(engine::Vec3(1));
}

void FirstProductTutorial::TutorialFinished() {
    ClearExtraComponents();
    Unsubscribe();
    if (GameUI* hud = TutorialSteps::Hud()) {
        if (hud->ProductsButton) hud->ProductsButton->Owner().SetActive(true);
        hud->SetThrowButtonActive(true);
    }
    // The sign stays locked after a normal finish; CustomersTutorial unlocks it when it starts.
    if (SignBoard* sign = TutorialSteps::Sign()) sign->SetInteractable(false);
}

void FirstProductTutorial::ReleaseLocks() {
    TutorialBase::ReleaseLocks();
    // Has to precede the clearing of _priceScreen below, or the text's scale would not be reset.
    StopPulse();
    if (_priceScreen) {
        _priceScreen->SetTutorPriceCheckActive(false);
        TutorialSteps::SetInteractable(_priceScreen->ApplyButton(), true);
        TutorialSteps::SetInteractable(_priceScreen->CloseButton(), true);
    }
    _priceScreen = nullptr;
    if (SignBoard* sign = TutorialSteps::Sign()) sign->SetInteractable(true);
    LockBin(false);
    if (ItemStorage* unit = TutorialSteps::FirstUnit(ShelfType::Fruits)) {
        TutorialSteps::OnlyShelfInteractable(*unit, nullptr);
        // Needed when the run stops between the pick-up hint and the turn to the shelf, while the
        // indicator is off.
        if (auto indicator = unit->Owner().GetInChildren<AvailableShelfIndicator>(true)) indicator->Enabled = true;
    }
}
