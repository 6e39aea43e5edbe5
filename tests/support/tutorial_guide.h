/*
 * Plays the game by polling: PlayUntil keeps calling Advance, which reads the game's current
 * state, picks one action and carries it out through the bot, running frames while it waits. Open
 * screens are answered before the banner's task, and a sale that holds the player comes before any
 * walking. No plan is stored, so an action that came to nothing can be picked again on a later
 * call. What the guide remembers between calls is whether products were checked out since the last
 * payment, which two game events set and clear.
 */
#pragma once

#include "engine/graphics/graphics_module.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/floor/box_container.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/i_store_control.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/floor/trash_can.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/carriable_box.h"
#include "game/player/dualstick_controller.h"
#include "game/player/player.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/shop_ui.h"
#include "game/till/camera_mover.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"
#include "game/widgets/goal_marker.h"
#include "support/bot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace testing_support {

/// Follows the first-play tutorials as a new player does: it reads the task banner, the focus
/// overlay, the finger and the goal marker (and, to aim, where things are) and answers only with
/// touches through the bot. Each `Advance` does the next thing the game asks for; besides the
/// tutorials it closes the level-up card, ends a finished day and starts the next one, and serves
/// the shoppers at the till.
class TutorialGuide {
public:
    /// `step` runs one frame of the game the bot plays.
    TutorialGuide(Bot& bot, std::function<void()> step)
        : _bot(bot)
        , _step(std::move(step)) {
        // Both events are static and keep `this` as the subscriber, so the destructor has to
        // unsubscribe the same two methods; otherwise an event raised later would call into a
        // destroyed guide.
        GameEvents::OnAllProductsCheckedOut.Subscribe(this, &TutorialGuide::CheckedOut);
        GameEvents::OnCustomerPayed.Subscribe(this, &TutorialGuide::Paid);
    }
    ~TutorialGuide() {
        GameEvents::OnAllProductsCheckedOut.Unsubscribe(this, &TutorialGuide::CheckedOut);
        GameEvents::OnCustomerPayed.Unsubscribe(this, &TutorialGuide::Paid);
    }
    // Not copyable because the subscriptions belong to one address: a copy would receive no events
    // and its own `_checkedOut` would stay as it was copied.
    TutorialGuide(const TutorialGuide&) = delete;
    TutorialGuide& operator=(const TutorialGuide&) = delete;

    /// Plays until `done` holds or `seconds` of game time have passed; returns whether it held.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        // The limit is tested between actions, not during them, so a long walk begun just before
        // `end` is finished and the call returns somewhat late.
        const float end = Now() + seconds;
        const bool trace = std::getenv("CM_TUTORIAL_TRACE") != nullptr;
        // Starting at the current time makes the first trace line come out at once; the following
        // ones are at least ten seconds apart.
        float nextTrace = Now();
        while (Now() < end) {
            if (done()) return true;
            if (trace && Now() >= nextTrace) {
                nextTrace = Now() + 10;
                std::printf("%7.1f s    %s\n", static_cast<double>(Now()), Describe().c_str());
            }
            // When there was nothing to do, time still has to move on, or the loop would test the
            // same frame for ever. The short wait also gives the game a chance to change what it
            // asks for.
            if (!Advance()) Wait(0.1f);
        }
        // Asked once more because the last action may have brought the condition about just as the
        // time ran out.
        return done();
    }

    /// Does the next thing the screen asks for; false when there was nothing to do now.
    bool Advance() {
        // Screens come first: the banner's task can stay set while a card or window covers the
        // shop, and a tap meant for the shop would then land on that window.
        if (AnswerScreens()) return true;
        return FollowTheBanner();
    }

    /// The banner's task, or empty.
    [[nodiscard]] static std::string Task() {
        // A banner that is closed or not ready counts as no task. FollowTheBanner then matches
        // none of the task texts and falls through to stocking a carried box or serving the till.
        const TaskWidget* banner = TutorialSteps::Banner();
        return banner && banner->IsTaskOpen() && banner->IsReady() ? banner->TaskMessage() : std::string();
    }

    /// What the guide sees, for a failure message.
    [[nodiscard]] static std::string Describe() {
        // Reads state and runs no frames, so calling it does not change the run. Flags are printed
        // as 0 or 1. Several parts appear only if their object exists: no "target shelf" part, for
        // example, means empty hands or no shelf found.
        std::string out;
        const TaskWidget* banner = TutorialSteps::Banner();
        if (banner)
            out += "banner \"" + banner->TaskMessage() + "\" open " + std::to_string(banner->IsTaskOpen()) + " ready " +
                   std::to_string(banner->IsReady());
        const UITutorial* overlay = TutorialSteps::Overlay();
        out += "; overlay " + std::to_string(overlay && overlay->ActiveSelf());
        if (overlay && overlay->_target) {
            const engine::Rect r = overlay->_target->ScreenRect();
            out += " on " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                   std::to_string(r.height);
        }
        if (const auto* shop = TutorialSteps::Screen<ShopUI>(); shop && shop->ActiveSelf()) {
            out += "; shop open, closes " + std::to_string(shop->BgButton() && shop->BgButton()->IsInteractable()) +
                   ", equipment tab " +
                   std::to_string(shop->EquipmentButton() && shop->EquipmentButton()->IsInteractable());
            if (shop->EquipmentButton()) {
                const engine::Rect r = shop->EquipmentButton()->Owner().Get<engine::RectTransform>()->ScreenRect();
                out += " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                       std::to_string(r.height);
            }
        }
        out += "; a tutorial runs " + std::to_string(ITutorials::AnyActive());
        const engine::Vec3 p = Bot::Position();
        out += "; player at " + std::to_string(p.x) + ", " + std::to_string(p.z);
        out += "; carrying " + std::to_string(Carrying());
        out += "; held by the till " + std::to_string(HeldByTheTill());
        if (const IBoxStorage* storage = SystemLocator::SystemsScope::Get<IBoxStorage>()) {
            out += "; boxes";
            for (const auto& b : storage->GetContainers()) {
                if (b && b->Owner().ActiveInHierarchy())
                    out += " " + std::to_string(static_cast<int>(b->ContainerProductType()));
            }
        }
        // TargetShelf reads Player::Instance without a null test. Asking Carrying first guarantees
        // that there is a player.
        if (Shelf* shelf = Carrying() ? TargetShelf() : nullptr) {
            const ItemStorage* unit = UnitOf(*shelf);
            out += "; target shelf interactable " + std::to_string(shelf->IsInteractable()) + " in interaction " +
                   std::to_string(shelf->IsInInteraction()) + " items " + std::to_string(shelf->ItemsCount()) +
                   " unit entered " + std::to_string(unit && unit->IsPlayerEnter()) + " unit interaction " +
                   std::to_string(unit && unit->IsInInteraction());
        }
        if (const auto* customers = SystemLocator::SystemsScope::Get<CustomerSystem>())
            out += "; shoppers " + std::to_string(customers->CustomersCount());
        if (const auto* till = SystemLocator::SystemsScope::Get<CashDeskSystem>()) {
            if (const CashDeskInteractionTrigger* zone = till->_interactionTrigger.Get()) {
                out += "; at the till " + std::to_string(zone->IsPlayerPlaced()) + " entered " +
                       std::to_string(zone->IsPlayerEnter()) + " interaction " +
                       std::to_string(zone->IsInInteraction()) + " interactable " +
                       std::to_string(zone->IsInteractable()) + " can " + std::to_string(zone->CanBeInteractalbe());
            }
            out += "; paying " + std::to_string(till->IsPaymentInProgress());
            const Customer* first =
                till->CheckoutController() ? till->CheckoutController()->FirstQueCustomer() : nullptr;
            out += "; queued " + std::to_string(first != nullptr);
        }
        return out;
    }

private:
    static constexpr float MARKET_STEP = 0.01f; ///< What one tap of the price screen's + or - changes.

    // The screens a player answers whatever the task.

    bool AnswerScreens() {
        // The order of these tests is the order in which screens are answered. Once one matches,
        // its result is returned and no later screen is looked at in this call.
        if (auto* summary = TutorialSteps::Screen<DayEndUI>(); summary && summary->ActiveSelf()) {
            return TapWhenShown(summary->_nextLevelButton.Get());
        }
        if (auto* levelUp = TutorialSteps::Screen<LevelUpUI>(); levelUp && levelUp->ActiveSelf()) {
            return TapWhenShown(levelUp->_okButton.Get());
        }
        if (auto* price = TutorialSteps::Screen<ItemPriceChangeUI>(); price && price->IsActiveAndEnabled()) {
            return SetMarketPrice(*price);
        }
        // Comes before the shop test below: while the overlay has a target inside the shop window,
        // that target is tapped, not the veil that would close the window. The wait before the tap
        // lets the target settle, and its rectangle is read after that wait.
        if (UITutorial* overlay = TutorialSteps::Overlay(); overlay && overlay->ActiveSelf() && overlay->_target) {
            Wait(0.3f);
            _bot.Tap(overlay->_target->ScreenRect().Center());
            Wait(0.3f);
            return true;
        }
        GameUI* hud = TutorialSteps::Hud();
        if (hud && hud->FollowTheObjectivesAnimator && hud->IsFollowObjectivesActive()) {
            Wait(0.5f);
            return _bot.TapUi(*hud->FollowTheObjectivesAnimator);
        }
        if (auto* shop = TutorialSteps::Screen<ShopUI>(); shop && shop->ActiveSelf()) {
            // Nothing more to buy: the veil below the window closes it.
            const engine::Vec2 screen = engine::GraphicsModule::CurrentScreenSize();
            // Screen points count from the lower left, so this is the middle of the bottom edge.
            // On a 540x1170 screen it is (270, 23.4).
            _bot.Tap({screen.x / 2, screen.y * 0.02f});
            Wait(0.3f);
            return true;
        }
        // With nothing over the HUD, a day that is over is ended.
        if (hud && hud->EndDayButton && hud->EndDayButton->Owner().ActiveInHierarchy() && !PaymentRunning()) {
            // Not reached while a payment is running, so a sale in progress is finished through
            // Serve before the day is ended.
            Wait(0.3f);
            return TapWhenShown(hud->EndDayButton.Get());
        }
        return false;
    }

    bool FollowTheBanner() {
        const std::string task = Task();
        // A sale begun at the till holds the player there (the sticks are off) until it is paid.
        if (HeldByTheTill()) return ShoppersAtTheTill() && Serve();
        // Tasks are recognised by their exact text, capitals included. A banner text changed in
        // the game has to be changed here too, or the task falls through to the general rules at
        // the end.
        if (task == "Take a look around") return LookAround();
        if (task == "Move around a bit") return WalkABit();
        // Must stay above the rule for carried boxes. MakeRoom takes a box into the hands itself,
        // and if the walk to the bin fails, the next call has to carry on to the bin with that
        // box, not put it on a shelf.
        if (task == "Make room in the storage") return MakeRoom();
        if (task == "Open Store" || task == "Open store") return OpenStore();
        // Takes two or more calls: with empty hands a cereal box is fetched, and once it is
        // carried the same task leads to the shelf.
        if (task == "Take container of cereals") return Carrying() ? StockShelf() : TakeBox(ProductType::Cereal);
        if (task == "Pick up the box" || task == "Take container") return Carrying() || TakeBox(ProductType::NoType);
        // A box in the hands goes onto a shelf before anything else.
        if (Carrying()) return StockShelf();
        if (Starts(task, "Put the groceries on the")) return TakeBox(ProductType::NoType);
        // The till's tasks, and between tasks (and after the tutorials) the shoppers waiting there.
        return ShoppersAtTheTill() && Serve();
    }

    // Moves.

    bool LookAround() {
        _bot.Look(140);
        _bot.Look(-140);
        return true;
    }

    bool WalkABit() {
        // The walk's result is not used: stopping short of the point, at a wall for instance,
        // still counts as having done the task.
        const engine::Vec3 ahead = Bot::Position() + Bot::Body().Forward() * 1.2f;
        _bot.WalkTo(ahead, 0.3f, 2);
        return true;
    }

    /// Walks up to a box in the storage (of `type`, or any) and taps it into the hands.
    bool TakeBox(ProductType type) {
        if (Carrying()) return false;
        const IBoxStorage* storage = SystemLocator::SystemsScope::Get<IBoxStorage>();
        if (!storage) return false;
        BoxContainer* box = nullptr;
        // Takes the first match in the storage's own order, not the nearest box. Empty entries and
        // inactive boxes are passed over; NoType matches every product.
        for (const auto& b : storage->GetContainers()) {
            if (b && b->Owner().ActiveInHierarchy() &&
                (type == ProductType::NoType || b->ContainerProductType() == type)) {
                box = b.Get();
                break;
            }
        }
        if (!box) return false;
        const engine::Vec3 at = box->GetTransform().Position();
        if (!_bot.WalkPath(at, 1.3f)) return false;
        _bot.LookAt(at);
        Wait(0.2f);
        _bot.TapAt(at + engine::Vec3(0, 0.15f, 0));
        // Waits for the flight into the hands to end as well, so the next action starts with the
        // box in place. Carrying is tested first because it also proves that Player::Instance is
        // set. The wait gives up after two seconds and the method still returns true, which means
        // the tap was made, not that the box is held.
        WaitUntil([] { return Carrying() && !Player::Instance->IsContainerInFlight(); }, 2);
        return true;
    }

    /// Stocks the shelf the game points at (or any that takes the box) from the box in the hands.
    bool StockShelf() {
        // Call only while carrying, since TargetShelf relies on there being a player. A shelf that
        // belongs to no known unit, or a unit without a move point, ends the attempt.
        Shelf* shelf = TargetShelf();
        ItemStorage* unit = shelf ? UnitOf(*shelf) : nullptr;
        if (!unit || !unit->GetMovePoint()) return false;
        // A player already in the unit's zone is not walked again, so repeated calls on the same
        // shelf go straight to the holding.
        if (!unit->IsPlayerEnter()) {
            if (!_bot.WalkPath(unit->GetMovePoint()->GetTransform().Position(), 0.3f)) return false;
            _bot.Face(unit->GetTransform().Position(), 3);
            Wait(0.3f);
        }
        const engine::Vec3 at = shelf->GetTransform().Position() + engine::Vec3(0, 0.15f, 0);
        // One hold may not empty the box, so up to four are made. The loop ends early once the
        // hands are empty, or when the price screen opens, which AnswerScreens has to deal with on
        // a later call.
        for (int attempt = 0; attempt < 4 && Carrying() && !PriceScreenShown(); ++attempt) {
            if (!_bot.OnScreen(at)) _bot.LookAt(at);
            _bot.HoldAt(at, 60 * 3);
        }
        Wait(0.8f);
        return true;
    }

    bool OpenStore() {
        SignBoard* sign = TutorialSteps::Sign();
        // A sign that already shows open is left alone, since a second tap could turn it back; the
        // banner may still show the task for a while.
        if (!sign || sign->IsOpen()) return false;
        const engine::Transform& board = sign->GetTransform();
        // The sign's zone lies inside the door, in front of the board.
        const engine::Vec3 inside = board.TransformPoint(engine::Vec3(0, -1.0f, -1.8f));
        // The offset is given in the board's own space, so it follows the way the board is turned.
        // Its height is then replaced by 0 to give a point on the floor to walk to.
        if (!_bot.WalkPath({inside.x, 0, inside.z}, 0.4f)) return false;
        _bot.LookAt(board.Position());
        Wait(0.3f);
        _bot.TapAt(board.Position());
        Wait(0.3f);
        return true;
    }

    /// Takes a box from the storage and drops it into the bin.
    bool MakeRoom() {
        // A box already in the hands is used as it is; otherwise one of any type is fetched first.
        if (!Carrying() && !TakeBox(ProductType::NoType)) return false;
        TrashCan* bin = TutorialSteps::InLevel<TrashCan>();
        if (!bin) return false;
        const engine::Vec3 at = bin->GetTransform().Position();
        if (!_bot.WalkPath(at, 1.2f)) return false;
        _bot.Face(at, 3);
        Wait(0.3f);
        _bot.TapAt(at + engine::Vec3(0, 0.5f, 0));
        WaitUntil([] { return !Carrying(); }, 2);
        return true;
    }

    // The till.

    bool Serve() {
        // Does one step of a sale and returns; the next call finds its place again from the till's
        // state. The order runs from the latest stage back: change or card amount, a payment under
        // way, standing at the till, products on the belt, and last taking the customer's note or
        // card.
        CashDeskSystem* till = SystemLocator::SystemsScope::Get<CashDeskSystem>();
        if (!till || !till->_interactionTrigger) return false;
        if (MiniGamesSelector* games = till->MiniGamesSelector()) {
            // The keys are pressed where the view shows them once it has come to rest.
            const bool paying = (games->Register() && games->Register()->AcceptsCash()) ||
                                (games->GetTerminal() && games->GetTerminal()->AcceptsInput());
            if (paying && till->CameraMover() && till->CameraMover()->IsMoving()) {
                Wait(0.1f);
                return true;
            }
            if (CashRegister* reg = games->Register(); reg && reg->AcceptsCash()) return GiveChange(*reg);
            if (Terminal* terminal = games->GetTerminal(); terminal && terminal->AcceptsInput())
                return TypeAmount(*terminal);
        }
        // A payment is running but neither the register nor the terminal takes input yet.
        // Returning true after the wait keeps the steps below from tapping the belt or the
        // customer meanwhile.
        if (till->IsPaymentInProgress()) {
            Wait(0.2f);
            return true;
        }
        CashDeskInteractionTrigger& zone = *till->_interactionTrigger;
        // Standing on the till point is what counts; after a sale the till puts the player there.
        const engine::Transform* point = zone.MovePoint();
        // Either sign is enough. A player 0.2 from the point counts as being there even if the
        // zone does not say so, which avoids walking and tapping the zone again between sales.
        const bool atTheTill =
            zone.IsPlayerPlaced() || (point && glm::distance(point->Position(), Bot::Position()) < 0.3f);
        if (!atTheTill) return StandAtTheTill(zone);
        CheckoutController* checkout = till->CheckoutController();
        Customer* customer = checkout ? checkout->FirstQueCustomer() : nullptr;
        ProductsOnBelt* belt = till->Belt();
        if (!customer || !belt) return false;
        if (!belt->IsEmpty()) {
            // Products still flying to the belt would be missed by a tap now, so this reports
            // nothing to do and the caller tries again after a short wait.
            if (belt->ProductsInFlight() > 0) return false;
            Wait(0.3f);
            // A receiver that is missing or is not a box collider gives null here, and the belt's
            // own position is tapped instead.
            const auto* receiver = dynamic_cast<const engine::BoxCollider*>(belt->_tapReceiver.Get());
            return TapInView(receiver ? Centre(*receiver) : belt->GetTransform().Position());
        }
        // An empty belt alone proves nothing, as it is also empty before products are laid on it.
        // The flag tells the two cases apart.
        if (!_checkedOut) return false;
        CustomerPaymentInHand* payment = customer->CustomerPaymentInHand();
        if (!payment) return false;
        Wait(0.4f);
        // Any part of the note or card that the till's view shows takes the tap.
        if (const auto box = payment->Owner().Get<engine::BoxCollider>()) {
            const engine::Aabb b = box->WorldBounds();
            // Tries up to nine spots at half depth, the middle first, and taps the first one on
            // screen. For bounds running from 2 to 3 in x, the columns tried are 2.5, 2.8 and 2.2.
            // If none is in view, the last line turns to the payment.
            for (float x : {0.5f, 0.8f, 0.2f})
                for (float y : {0.5f, 0.8f, 0.2f}) {
                    const engine::Vec3 spot = glm::mix(b.min, b.max, engine::Vec3(x, y, 0.5f));
                    if (_bot.OnScreen(spot)) return _bot.TapAt(spot);
                }
        }
        return TapInView(payment->GetTransform().Position());
    }

    bool StandAtTheTill(CashDeskInteractionTrigger& zone) {
        const engine::Transform* point = zone.MovePoint();
        const auto receiver = zone.Owner().Get<engine::BoxCollider>();
        if (!point || !receiver) return false;
        if (!_bot.WalkPath(point->Position(), 0.5f)) return false;
        _bot.LookAt(Centre(*receiver));
        Wait(0.3f);
        _bot.TapAt(Centre(*receiver));
        // Running out of time is not reported: the next Serve tests the player's place again and
        // repeats this if need be.
        WaitUntil([&zone] { return zone.IsPlayerPlaced(); }, 2);
        return true;
    }

    /// Counts the change out of the drawer, largest first, and confirms it.
    bool GiveChange(CashRegister& reg) {
        const auto buttons = reg.Owner().GetAllInChildren<CashButton>();
        // Worked out in whole cents, rounded because a float difference can lie just below a cent
        // and would lose it if cut off. It is read afresh on each call, so a tap that did not
        // register is simply made again.
        const int left = static_cast<int>(std::lround((reg.Change() - reg.Giving()) * 100));
        const CashButton* best = nullptr;
        for (const auto& b : buttons) {
            const float n = b->Nomianal();
            const bool money = n > 0 && n != CashButton::CONFIRM;
            // Picks the largest value that still fits, one button per call. With 1.70 left and
            // buttons for 1, 0.50 and 0.20, three calls tap those in turn, and the fourth finds 0
            // left and confirms. The confirm key is kept out because its value is a marker, not
            // money.
            if (money && std::lround(n * 100) <= left && (!best || n > best->Nomianal())) best = b.Get();
        }
        if (left <= 0) {
            for (const auto& b : buttons) {
                if (b->Nomianal() == CashButton::CONFIRM) best = b.Get();
            }
        }
        // Reached without a button when money is left but no button is small enough, or when the
        // confirm key is not found.
        if (!best) return false;
        _bot.TapAt(best->GetTransform().Position());
        Wait(0.15f);
        return true;
    }

    /// Types the amount on the terminal's keys and confirms it.
    bool TypeAmount(Terminal& terminal) {
        const auto keys = terminal.Owner().GetAllInChildren<TerminalButton>();
        const auto press = [&](int value) {
            for (const auto& k : keys) {
                if (k->Value() == value) _bot.TapAt(k->GetTransform().Position());
            }
        };
        // Clearing first means a repeated call starts the amount over and does not add to digits
        // already typed.
        press(Terminal::CLEAR);
        char text[32];
        // Two decimals are always written, so 12.5 becomes "12.50" and is typed as 1, 2, comma, 5,
        // 0, then confirm.
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(terminal.CurrentNeeded()));
        for (const char* c = text; *c; ++c)
            press(*c == '.' ? Terminal::COMMA : *c - '0');
        press(Terminal::CONFIRM);
        Wait(0.3f);
        return true;
    }

    // The price screen: the price goes to the market price, then it is applied.

    bool SetMarketPrice(ItemPriceChangeUI& price) {
        Wait(0.3f);
        const float gap = price.MarketPriceValue() - price.ChosenPrice();
        // Half a step is the tolerance, because prices are floats and may not meet exactly. A gap
        // of 0.03 takes three calls with one tap each, leaving about 0.02, 0.01 and 0; the fourth
        // call applies the price.
        if (std::abs(gap) > MARKET_STEP / 2) {
            engine::Button* button = gap > 0 ? price._add.Get() : price._subtract.Get();
            return button && _bot.TapUi(*button);
        }
        engine::Button* apply = price.ApplyButton();
        if (!apply || !apply->IsInteractable()) return false;
        _bot.TapUi(*apply);
        Wait(0.3f);
        return true;
    }

    // What the game points at.

    /// The shelf the goal marker or the finger points at, else one that takes the carried box.
    static Shelf* TargetShelf() {
        // The marker wins over the finger. A target that is not a shelf is skipped, and a shelf
        // that is pointed at is returned without asking whether it has room for the box.
        for (engine::Transform* pointed : {GoalTarget(), FingerTarget()}) {
            if (pointed) {
                if (auto shelf = pointed->Owner().Get<Shelf>()) return shelf.Get();
            }
        }
        // Needs a player, so callers check Carrying first. A carried container that is not a
        // BoxContainer gives null.
        const auto* box = dynamic_cast<const BoxContainer*>(Player::Instance->CurrentContainer());
        const ProductPoints* points = SystemLocator::SystemsScope::Get<ProductPoints>();
        if (!box || !points) return nullptr;
        for (const auto& unit : points->GetItemStorages(true)) {
            for (const auto& shelf : unit->Shelves()) {
                if (shelf && shelf->IsInteractable() && shelf->HasFreePlacesForType(box->ContainerProductType()))
                    return shelf.Get();
            }
        }
        return nullptr;
    }
    static engine::Transform* GoalTarget() {
        // The cast gives null both when no marker is set and when the instance is of another type,
        // so either way there is no target.
        const auto* marker = dynamic_cast<const GoalMarker*>(IGoalMarker::Instance);
        return marker ? marker->Target() : nullptr;
    }
    static engine::Transform* FingerTarget() {
        const UIFinger* finger = TutorialSteps::Finger();
        return finger && finger->IsTracking() ? finger->Target() : nullptr;
    }
    static ItemStorage* UnitOf(const Shelf& shelf) {
        const ProductPoints* points = SystemLocator::SystemsScope::Get<ProductPoints>();
        if (!points) return nullptr;
        for (const auto& unit : points->Points()) {
            if (unit && unit->Contains(shelf)) return unit.Get();
        }
        return nullptr;
    }

    // Small things.

    static bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }
    static bool PriceScreenShown() {
        const auto* price = TutorialSteps::Screen<ItemPriceChangeUI>();
        return price && price->ActiveSelf();
    }
    static bool HeldByTheTill() {
        // Judged by the stick controller being switched off, so anything else that disables it
        // also reads as held. With no player or no controller the answer is no.
        const auto sticks = Player::Instance ? Player::Instance->Get<DualstickController>() : nullptr;
        return sticks && !sticks->Enabled();
    }
    static bool ShoppersAtTheTill() {
        // A running payment counts even if the queue has no first customer, so the sale is still
        // seen through to its end.
        if (PaymentRunning()) return true;
        const CashDeskSystem* till = SystemLocator::SystemsScope::Get<CashDeskSystem>();
        const CheckoutController* checkout = till ? till->CheckoutController() : nullptr;
        return checkout && checkout->FirstQueCustomer() != nullptr;
    }
    static bool PaymentRunning() {
        // Asked from AnswerScreens, whatever the state of the systems, so the scope is checked
        // before the till is looked up.
        const CashDeskSystem* till =
            SystemLocator::SystemsScope::IsInitialied() ? SystemLocator::SystemsScope::Get<CashDeskSystem>() : nullptr;
        return till && till->IsPaymentInProgress();
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // plain prefix test.
    static bool Starts(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
    static engine::Vec3 Centre(const engine::BoxCollider& box) {
        // The collider's centre is in local space; transforming it gives the right world point
        // even when the object is turned or scaled.
        return box.GetTransform().TransformPoint(box.Center());
    }
    // Unscaled time keeps running when the game slows or stops its own clock, so waits on a screen
    // that pauses the shop still come to an end.
    static float Now() { return engine::Application::Get().GetTime().unscaledTime; }

    /// Taps a point of the shop, turning to it first when it is out of view.
    bool TapInView(engine::Vec3 at) {
        if (!_bot.OnScreen(at)) _bot.LookAt(at);
        return _bot.TapAt(at);
    }

    bool TapWhenShown(engine::Button* button) {
        if (!button || !button->Owner().ActiveInHierarchy()) return false;
        Wait(0.5f);
        // Tested after the wait, so a button that becomes usable while its card is appearing is
        // still pressed.
        if (!button->IsInteractable()) return false;
        _bot.TapUi(*button);
        Wait(0.5f);
        return true;
    }
    void Wait(float seconds) {
        // Runs whole frames, so it may overrun by part of one; at 60 frames a second, 0.1 takes
        // about six. The step function must advance the engine's time, or this never returns.
        const float end = Now() + seconds;
        while (Now() < end)
            _step();
    }
    void WaitUntil(const std::function<bool()>& done, float seconds) {
        const float end = Now() + seconds;
        // The condition is tested before the first frame, so one that already holds costs no time.
        // Callers are not told whether it held or the time ran out.
        while (Now() < end && !done())
            _step();
    }

    void CheckedOut() { _checkedOut = true; }
    // Cleared on payment so that the next customer's empty belt is not taken for one already
    // checked out.
    void Paid() { _checkedOut = false; }

    // Held by reference: the bot must outlive the guide.
    Bot& _bot;
    std::function<void()> _step;
    bool _checkedOut = false;
};

} // namespace testing_support
