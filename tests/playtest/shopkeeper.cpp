/*
 * Plays the shop as a careful player would, by walking, looking and tapping through the game's
 * bot. Act makes at most one move per call: it tries the moves in a fixed order, and a move that
 * returns false hands the turn to the next. Moves share the game process, the counters in _stats,
 * the tutorial guide and the list of products already priced. Waiting means stepping the game, so
 * the shop, its shoppers and its screens can change between two lines of one method. For that
 * reason moves check the screens again before a tap and judge success by the game's state
 * afterwards, such as coins, goods or empty hands.
 */
#include "playtest/shopkeeper.h"

#include "support/tutorial_guide.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/debug/button_panel_item_ui.h"
#include "game/debug/buttons_controller.h"
#include "game/debug/buttons_panel_ui.h"
#include "game/economy/economics_system.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_product.h"
#include "game/floor/container_spawn_place.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/item_storage.h"
#include "game/floor/move_point.h"
#include "game/floor/price_view.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/floor/trash_can.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/player/dualstick_controller.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/buy_shop_ui.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/screens/ui_controller.h"
#include "game/screens/wallet_ui.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_tutorial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using SystemLocator::SystemsScope;

namespace playtest {

namespace {

// Dereferences the instance unchecked, so a caller must know that the screens exist.
// DaySummaryShown tests the instance first, because the bot calls it through worldCovered at
// moments this code does not choose.
IUIController& Ui() { return *UIController::Instance; }
float Coins() { return Drovi::Storages::Storages::Get<GameStorage>().Data.Coins; }
// A null button counts as unusable, so callers can pass a pointer from Get() without testing it
// first.
bool Usable(const engine::Button* button) {
    return button && button->Owner().ActiveInHierarchy() && button->IsInteractable();
}
bool Shown(const engine::Component& screen) { return screen.Owner().ActiveInHierarchy(); }
bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }
// Null has two meanings here: the hands are empty, or they hold a container whose box component is
// not a BoxContainer.
BoxContainer* CarriedBox() {
    if (!Carrying()) return nullptr;
    return dynamic_cast<BoxContainer*>(&Player::Instance->CurrentContainer()->BoxComponent());
}
// The cast also turns a missing service into null, so one test by the caller covers both cases.
BoxStorage* Storage() { return dynamic_cast<BoxStorage*>(SystemsScope::Get<IBoxStorage>()); }
CashDeskSystem* Till() { return SystemsScope::Get<CashDeskSystem>(); }
WorkingDaySystem* Day() { return SystemsScope::Get<WorkingDaySystem>(); }
engine::Vec3 TapPoint(const engine::Collider& collider) { return collider.WorldBounds().Center(); }

/// The shopper standing at the till, when one is there.
Customer* ShopperAtTheTill() {
    CashDeskSystem* till = Till();
    CheckoutController* checkout = till ? till->CheckoutController() : nullptr;
    Customer* front = checkout ? checkout->FirstQueCustomer() : nullptr;
    if (!front) return nullptr;
    // Distance is measured on the floor, leaving height out. A shopper 0.3 and 0.4 away along x
    // and z is 0.5 off and counts as standing there; at 0.5 and 0.4 it is about 0.64 off and still
    // counts as on the way.
    const engine::Vec3 at = front->GetTransform().Position() - checkout->CustomerPos();
    return std::hypot(at.x, at.z) < 0.6f ? front : nullptr;
}

} // namespace

// The shot callback may be empty, in which case Shot does nothing. The seed fixes the price steps
// that SetPrice draws, so a run can be repeated.
Shopkeeper::Shopkeeper(GameProcess& game, std::uint64_t seed, std::function<void(const std::string&)> shot)
    : _game(game)
    , _random(seed)
    , _shot(std::move(shot)) {}

// Defined here, where TutorialGuide is a complete type, as the unique_ptr that holds the guide
// needs in order to delete it.
Shopkeeper::~Shopkeeper() = default;

// The guide works on the bot it was built with, so it is dropped with the old level. Act builds a
// new one the next time a tutorial is active.
void Shopkeeper::LevelReloaded() {
    _guide.reset();
    _guideBot = nullptr;
}

// The move is counted whether or not tracing is on; the flag controls just the printed line.
void Shopkeeper::Failed(const char* where) {
    ++_stats.failedMoves;
    if (trace) std::fprintf(stderr, "%8.1f  failed: %s\n", _game.GameSeconds(), where);
}

void Shopkeeper::Shot(const std::string& name) {
    // One picture per name for the life of this object, so moves can ask for a shot each time they
    // pass the same point. Without a callback the name is not recorded either.
    if (!_shot || std::find(_shotsTaken.begin(), _shotsTaken.end(), name) != _shotsTaken.end()) return;
    _shotsTaken.push_back(name);
    _shot(name);
}

// Returns what was done, or an empty text when the turn went by in waiting. The order is the
// priority: screens that would swallow taps go first, then a waiting shopper, then opening,
// stocking and spending, and ending the day comes last. `doing` is set before each attempt, so it
// names the move in progress while that move steps the game.
std::string Shopkeeper::Act() {
    // Once the day's summary covers the shop, the fingers keep off it: a turn or a tap meant for
    // the shop would land on the summary's button and start the next day unasked.
    _game.Bot().worldCovered = [] { return DaySummaryShown(); };
    if (BackToOwnView()) return "looked through the player's own eyes again";
    if (ITutorials::AnyActive()) {
        // A new player does what the tutorial's banner and finger ask, and nothing else.
        if (!_guide || _guideBot != &_game.Bot()) {
            // The old guide is destroyed before the new one is constructed. With the assignment
            // alone both would exist for a moment.
            _guide.reset();
            _guide = std::make_unique<testing_support::TutorialGuide>(_game.Bot(), [this] { _game.Step(); });
            _guideBot = &_game.Bot();
        }
        doing = "following the tutorial";
        // Read before the guide advances, so the returned text names the task as it stood when the
        // move began.
        const std::string task = testing_support::TutorialGuide::Task();
        if (ServeTill()) return "served a shopper";
        if (_guide->Advance()) return "followed the tutorial" + (task.empty() ? std::string() : ": " + task);
        // Between its steps the shop still needs goods on the shelves.
        if (Restock()) return "restocked";
        if (BuyGoods()) return "bought goods";
        // Game time moves on just when the game is stepped, so an idle turn has to step it or the
        // next call would find the same moment again.
        _game.StepSeconds(0.2f);
        return {};
    }
    doing = "closing screens";
    if (CloseScreens()) return "closed a screen";
    doing = "serving";
    if (ServeTill()) return "served a shopper";
    doing = "opening";
    if (OpenStore()) return "opened the store";
    doing = "restocking";
    if (Restock()) return "restocked";
    doing = "buying goods";
    if (BuyGoods()) return "bought goods";
    doing = "buying a unit";
    if (BuyUnit()) return "bought a unit";
    doing = "ending the day";
    if (EndDay()) return "ended the day";
    doing = "waiting";
    _game.StepSeconds(0.5f);
    return {};
}

// --- Screens -------------------------------------------------------------------------------------

bool Shopkeeper::OnTop(const engine::Button& button) {
    // Asks the UI what a touch at the middle of the button would hit. The graphic found must sit
    // on the same object as the button; anything else there, such as a window's edge or another
    // screen, means a tap would go elsewhere.
    const auto* ui = engine::Application::Get().Module<engine::UiModule>();
    const auto rect = button.Owner().Get<engine::RectTransform>();
    if (!ui || !rect) return false;
    const engine::Graphic* hit = ui->Raycast(rect->ScreenRect().Center());
    return hit && hit->Owner().Get<engine::Button>().Get() == &button;
}

bool Shopkeeper::DaySummaryShown() {
    // The order of the tests matters: the instance before Ui(), which dereferences it, and the
    // screen before its button. A summary that is up but whose button cannot be pressed yet does
    // not count as shown.
    return UIController::Instance && Shown(Ui().Get<DayEndUI>()) && Usable(Ui().Get<DayEndUI>()._nextLevelButton.Get());
}

// Act does not call this: leaving the summary is a separate step for the owner of this object.
// True means the next day's shop is playable.
bool Shopkeeper::StartNextDay() {
    Shot("day-end");
    auto& levelUp = Ui().Get<LevelUpUI>();
    // The level-up screen is dismissed first when it is up, and the pause lets it go before the
    // summary's button is tapped.
    if (Shown(levelUp) && Usable(levelUp._okButton.Get())) _game.Bot().TapUi(*levelUp._okButton);
    _game.StepSeconds(0.3f);
    if (!_game.Bot().TapUi(*Ui().Get<DayEndUI>()._nextLevelButton)) return false;
    _game.Step();
    // Two waits are needed. Right after the tap the old day's shop still counts as being in the
    // shop, so waiting for the shop alone would succeed at once. First the shop has to go away,
    // then come back.
    if (!_game.RunUntil([] { return !GameProcess::InTheShop(); }, 3)) return false;
    if (!_game.RunUntil([] { return GameProcess::InTheShop(); }, 10)) return false;
    _game.StepSeconds(3); // the day's title fades
    return true;
}

// Closes at most one screen per call, the level-up screen first. Act comes back for the next one
// on its following turn.
bool Shopkeeper::CloseScreens() {
    auto& levelUp = Ui().Get<LevelUpUI>();
    if (Shown(levelUp)) {
        Shot("level-up");
        _game.StepSeconds(0.5f);
        // If the button cannot be pressed or the tap misses, the code goes on to the screens below
        // instead of returning, so a stubborn level-up screen does not by itself end the attempt.
        if (Usable(levelUp._okButton.Get()) && _game.Bot().TapUi(*levelUp._okButton)) {
            _game.StepSeconds(0.5f);
            return true;
        }
    }
    auto& price = Ui().Get<ItemPriceChangeUI>();
    // The day's summary can come up over the price screen: a tap on Apply would land on its button.
    if (Shown(price) && Usable(price.ApplyButton()) && !DaySummaryShown()) {
        _game.Bot().TapUi(*price.ApplyButton());
        _game.StepSeconds(0.5f);
        return true;
    }
    if (Shown(Ui().Get<ShopUI>())) {
        CloseShopWindow();
        return true;
    }
    return false;
}

bool Shopkeeper::BackToOwnView() {
    // A careless tap on the testers' camera panel leaves the view on the street or above the
    // shop; the player, who sees it, taps "Player" to look through their own eyes again.
    engine::Scene* level = _game.Level();
    engine::SceneObject* cameras = level ? level->Find("Debug cameras") : nullptr;
    const auto switcher = cameras ? cameras->Get<ButtonsController>() : engine::Ref<ButtonsController>();
    // The first camera in the list is taken as the player's own. When it has the live priority
    // there is nothing to undo and the turn goes to the next move. The empty list is tested before
    // front(), which must not be called on one.
    if (!switcher || switcher->_cams.empty() || !switcher->_cams.front() ||
        switcher->_cams.front()->priority == ButtonsController::LIVE_PRIORITY)
        return false;
    const engine::Ref<ButtonsPanelUI>& panel = Ui().Get<GameUI>().ButtonsPanel;
    if (!panel) return false;
    // The button is found by its label, so changing the text "Player" on the panel would leave
    // this search without a match.
    for (const auto& item : panel->Items()) {
        if (!item || !item->_textMesh || item->_textMesh->GetText() != "Player" || !Usable(item->_button.Get()))
            continue;
        _game.Bot().TapUi(*item->_button);
        _game.StepSeconds(0.5f); // the view blends back
        return true;
    }
    return false;
}

// Does nothing when the window is hidden, so the paths that leave the shop can call it without
// knowing whether the window has already closed.
void Shopkeeper::CloseShopWindow() {
    // With no window up the same tap would land on the shop floor.
    if (!Shown(Ui().Get<ShopUI>())) return;
    _game.Bot().Tap({540, 40}); // the veil below the window
    _game.StepSeconds(0.3f);
}

// True means that the window is open, even if the page's own button was missing or unusable. A
// caller that gets true has to close the window again. On false from the first line nothing was
// opened.
bool Shopkeeper::OpenShopPage(bool equipment) {
    GameUI& hud = Ui().Get<GameUI>();
    if (!Usable(hud.ProductsButton.Get()) || !_game.Bot().TapUi(*hud.ProductsButton)) return false;
    _game.StepSeconds(0.3f);
    ShopUI& shop = Ui().Get<ShopUI>();
    if (!Shown(shop)) return false;
    engine::Button* page = equipment ? shop.EquipmentButton() : shop.GroceriesButton();
    if (page && Usable(page)) {
        _game.Bot().TapUi(*page);
        _game.StepSeconds(0.3f);
    }
    return true;
}

// Gets coins through the wallet's add button and the first offer on the page it opens. BuyGoods
// calls it when the shop has no goods left and nothing on offer can be bought.
bool Shopkeeper::EarnCoins() {
    const float before = Coins();
    if (!_game.Bot().TapUi(*Ui().Get<WalletUI>()._addButton)) return false;
    _game.StepSeconds(0.3f);
    ShopListElement& offer = *Ui().Get<ShopUI>().BuyShopUI()->_listElements.at(0);
    // The offer may need a moment before it can be pressed, so the tap waits for it. The window is
    // closed on failure too, or it would cover the shop for the following moves.
    if (!_game.RunUntil([&] { return Usable(offer.GetBuyButton()); }, 2) || !_game.Bot().TapUi(*offer.GetBuyButton())) {
        CloseShopWindow();
        return false;
    }
    // The reward is recognised by the coin count rising above the value read before the first tap,
    // not by the tap itself, and may take a while to arrive.
    const bool paid = _game.RunUntil([&] { return Coins() > before; }, 8);
    _game.StepSeconds(0.5f);
    CloseShopWindow();
    if (paid) ++_stats.rewardsTaken;
    return paid;
}

// --- Walking -------------------------------------------------------------------------------------

bool Shopkeeper::WalkTo(engine::Vec3 target, float stop) {
    // The bot plans its way round the units as a player would look for the aisle, then walks each
    // leg with the stick.
    engine::NavMeshPath path;
    const auto& navigation = engine::Navigation::Get();
    // Both ends are moved to the nearest walkable point within 1.5, since a target such as a box
    // or a unit can lie off the walkable floor.
    const auto from = navigation.SamplePosition(testing_support::Bot::Position(), 1.5f);
    const auto to = navigation.SamplePosition(target, 1.5f);
    std::vector<engine::Vec3> legs;
    if (from && to && navigation.CalculatePath(from->position, to->position, path) && path.corners.size() > 2) {
        // The path's first corner is where the player stands, and its last is the sampled end,
        // which the real target replaces. Corners start, A, B, end give the legs A, B, target.
        // With two corners or no path at all, the walk is a single straight leg to the target.
        legs.assign(path.corners.begin() + 1, path.corners.end() - 1);
    }
    legs.push_back(target);
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const bool last = i + 1 == legs.size();
        // Corners are passed within 0.35, and missing one is not a failure: the walk goes on to
        // the next leg. The last leg alone uses the caller's stop distance and decides the result.
        if (!_game.Bot().WalkTo(legs[i], last ? stop : 0.35f, 15) && last) {
            if (trace) {
                const engine::Vec3 p = testing_support::Bot::Position();
                std::fprintf(stderr, "          walk from %.2f %.2f to %.2f %.2f (%zu legs) stopped at %.2f %.2f\n",
                             legs.front().x, legs.front().z, target.x, target.z, legs.size(), p.x, p.z);
            }
            Failed("WalkTo 199");
            return false;
        }
    }
    return true;
}

// --- The till ------------------------------------------------------------------------------------

bool Shopkeeper::TillCovered() {
    // A tutorial overlay counts just when it has a target, that is, when it points at one thing.
    // An overlay without a target does not keep the player from the till.
    const UITutorial* overlay = TutorialSteps::Overlay();
    if (overlay && overlay->ActiveSelf() && overlay->_target) return true;
    return Shown(Ui().Get<LevelUpUI>()) || Shown(Ui().Get<ShopUI>()) || Shown(Ui().Get<ItemPriceChangeUI>()) ||
           DaySummaryShown();
}

// Serves shoppers one after another until nobody stands at the till. From the serving loop, true
// means at least one payment was settled during this call. The early return after putting a box
// down is also true: that used the turn, and the next call starts serving.
bool Shopkeeper::ServeTill() {
    CashDeskSystem* till = Till();
    if (!till || !till->_interactionTrigger) return false;
    CheckoutController* checkout = till->CheckoutController();
    if (!checkout || checkout->IsQueueEmpty()) return false;
    // A payment under way keeps the till busy even when no shopper stands within reach of the
    // customer point, so either condition is reason enough to go on.
    if (!ShopperAtTheTill() && !till->IsPaymentInProgress()) return false;
    // A screen over the till, or a tutorial's focus on one button, takes the taps: it goes first.
    if (TillCovered()) return false;
    if (Carrying()) {
        // Hands full: the box goes back on the pallet first, or to the bin when empty. With the
        // pallet full it stays in the hands, which the till hides.
        if (!Player::Instance->ContainerHasItems()) return BinEmptyBox();
        BoxStorage* storage = Storage();
        ContainerSpawnPlace* free = nullptr;
        // There is no break, so the last free place in the list is used.
        for (const auto& place : storage->SpawnPlaces())
            if (!place->IsBusy()) free = place.Get();
        if (free) {
            if (!WalkTo(free->Position(), 1.2f) || !_game.Bot().LookAt(free->Position())) return false;
            _game.Bot().TapAt(free->Position() + engine::Vec3(0, 0.1f, 0));
            _game.RunUntil([] { return !Carrying(); }, 2);
            return true;
        }
    }

    CashDeskInteractionTrigger& trigger = *till->_interactionTrigger;
    // A tap on the belt from anywhere hands the view to the till until the shopper has paid.
    const auto sticks =
        Player::Instance ? Player::Instance->Get<DualstickController>() : engine::Ref<DualstickController>();
    // Disabled sticks are the sign that the till holds the view. The walk and the tap on the
    // counter are then skipped, because the player cannot walk.
    const bool tillHasTheView = sticks && !sticks->Enabled();
    if (!trigger.IsPlayerPlaced() && !tillHasTheView) {
        const engine::Transform* point = trigger.MovePoint();
        // Into the zone in front of the till; standing on the till point itself arms nothing.
        const engine::Vec3 stand =
            point ? point->Position() - trigger._movePoint->LookDirection() * 0.5f : engine::Vec3(0);
        if (!point || !WalkTo(stand, 0.25f)) {
            Failed("ServeTill walk");
            return false;
        }
        const engine::Ref<engine::Collider> counter = trigger.TapReceiver();
        if (!counter) return false;
        _game.Bot().LookAt(TapPoint(*counter));
        if (trace) {
            const engine::Vec3 p = testing_support::Bot::Position();
            const auto sign =
                Day() && Day()->SignBoard() ? Day()->SignBoard()->TapReceiver() : engine::Ref<engine::Collider>();
            std::fprintf(stderr, "          tapping the counter from %.2f %.2f yaw %.0f: counter %d sign %d\n", p.x,
                         p.z, testing_support::Bot::Body().EulerAngles().y, counter->IsActiveAndEnabled(),
                         sign ? sign->IsActiveAndEnabled() : -1);
        }
        // The counter takes taps once its collider is enabled, which follows from the player's
        // standing in the zone, so the tap waits for it. Tapping earlier would go through to
        // whatever lies behind.
        if (!_game.RunUntil([&] { return counter->IsActiveAndEnabled(); }, 1) ||
            !_game.Bot().TapAt(TapPoint(*counter))) {
            Failed("ServeTill 237");
            return false;
        }
        if (!_game.RunUntil([&] { return trigger.IsPlayerPlaced(); }, 2)) {
            Failed("ServeTill placed");
            return false;
        }
        _game.StepSeconds(0.5f);
    }

    // At the till: check the basket out, take the payment and settle it, shopper after shopper.
    const int served = _stats.served;
    ProductsOnBelt* belt = till->Belt();
    MiniGamesSelector* games = till->MiniGamesSelector();
    // A round does one thing and then looks at the till afresh, since the state can change with
    // each step. The cap of 400 keeps a till that never finishes from holding the run for ever:
    // rounds that merely wait take 0.25 s each, about 100 s in all.
    for (int round = 0; round < 400; ++round) {
        // The open payment games are tested before the shopper and the belt, because an open
        // register or terminal needs its input before the till can go on.
        if (CashRegister* reg = games ? games->Register() : nullptr; reg && reg->AcceptsCash()) {
            Shot("till-cash");
            if (!PayInCash()) return false;
            continue;
        }
        if (Terminal* terminal = games ? games->GetTerminal() : nullptr; terminal && terminal->AcceptsInput()) {
            Shot("till-card");
            if (!PayByCard()) return false;
            continue;
        }
        Customer* shopper = ShopperAtTheTill();
        // Nobody at the till and no payment under way: the queue has been dealt with, or the next
        // shopper is still walking up and a later call will serve them.
        if (!shopper && !till->IsPaymentInProgress()) break;
        if (TillCovered()) break;
        if (belt && !belt->IsEmpty() && belt->_tapReceiver && belt->_tapReceiver->IsActiveAndEnabled()) {
            Shot("till-belt");
            // A tap on a product the view shows, else on any part of the belt in view.
            std::vector<engine::Vec3> spots;
            // Products come first in the list and the belt's own points after them, and find_if
            // takes the first one in view. The fallback points are thus used just when no product
            // can be seen.
            for (const auto& product : belt->Owner().GetAllInChildren<ContainerProduct>())
                spots.push_back(product->GetTransform().Position());
            const engine::Aabb bounds = belt->_tapReceiver->WorldBounds();
            // Points along the diagonal of the belt's box, at nine tenths of its height. For a
            // belt running from x = 0 to x = 2 they fall at x = 1, 0.5, 1.5, 0.2 and 1.8: the
            // middle first, the ends last.
            for (float t : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
                spots.push_back(glm::mix(bounds.min, bounds.max, engine::Vec3(t, 0.9f, t)));
            const auto inView = [&](engine::Vec3 p) { return _game.Bot().OnScreen(p).has_value(); };
            auto seen = std::find_if(spots.begin(), spots.end(), inView);
            // Freed by the till on its point and turned away from the belt, the player turns back
            // to it; while the till holds the view, the view is the till's.
            if (seen == spots.end() && sticks && sticks->Enabled()) {
                _game.Bot().LookAt(bounds.Center());
                seen = std::find_if(spots.begin(), spots.end(), inView);
            }
            if (seen == spots.end() || !_game.Bot().TapAt(*seen)) Failed("ServeTill belt off screen");
            _game.StepSeconds(0.2f);
            continue;
        }
        // The payment is looked for after the belt is empty and the last product has landed. An
        // empty belt alone is not enough, as products can still be in flight from it.
        if (shopper && belt && belt->IsEmpty() && belt->ProductsInFlight() == 0) {
            if (::CustomerPaymentInHand* payment = shopper->CustomerPaymentInHand();
                payment && payment->Owner().ActiveInHierarchy()) {
                // Any part of the note or card that shows takes the tap.
                const auto box = payment->Owner().Get<engine::BoxCollider>();
                // The payment's own position is tried first, then nine points across its box at
                // mid depth, starting from the centre. Part of the box may be outside the view, so
                // the first point on screen is used.
                std::vector<engine::Vec3> spots{payment->GetTransform().Position()};
                if (box) {
                    const engine::Aabb b = box->WorldBounds();
                    for (float x : {0.5f, 0.8f, 0.2f})
                        for (float y : {0.5f, 0.8f, 0.2f})
                            spots.push_back(glm::mix(b.min, b.max, engine::Vec3(x, y, 0.5f)));
                }
                const auto seen = std::find_if(spots.begin(), spots.end(),
                                               [&](engine::Vec3 p) { return _game.Bot().OnScreen(p).has_value(); });
                if (seen == spots.end() || !_game.Bot().TapAt(*seen)) {
                    Failed("ServeTill payment off screen");
                    Shot("payment-off-screen");
                    _game.StepSeconds(0.5f);
                }
                // Gives the till time to open the register or the terminal, which the next round
                // then finds at the top of the loop.
                _game.StepSeconds(0.4f);
                continue;
            }
        }
        if (trace && round % 40 == 39) {
            const auto* payment = shopper ? shopper->CustomerPaymentInHand() : nullptr;
            std::fprintf(
                stderr, "          at the till: shopper %d, belt %s (%d in flight), tap %d, payment %d, paying %d\n",
                shopper != nullptr, belt && belt->IsEmpty() ? "empty" : "loaded", belt ? belt->ProductsInFlight() : -1,
                belt && belt->_tapReceiver ? belt->_tapReceiver->IsActiveAndEnabled() : -1,
                payment ? payment->Owner().ActiveInHierarchy() : -1, till->IsPaymentInProgress());
        }
        _game.StepSeconds(0.25f);
    }
    // Lets the last payment finish before the turn is handed back, so the next move does not begin
    // while the till is still busy.
    _game.RunUntil([&] { return !till->IsPaymentInProgress(); }, 4);
    return served < _stats.served;
}

// Called once the register accepts cash, so the till, its games and the register are known to
// exist. Success is counted here, not in ServeTill, which sees it through _stats.served.
bool Shopkeeper::PayInCash() {
    CashRegister& reg = *Till()->MiniGamesSelector()->Register();
    // Cash still in the air is allowed to land before the amounts are read. The same wait comes
    // again before the confirm button, so that the change is complete when it is confirmed.
    _game.RunUntil([&] { return reg.CashInFlight() == 0; }, 2);
    _game.StepSeconds(0.6f); // the view turns to the drawer
    std::vector<engine::Ref<CashButton>> buttons = reg.Owner().GetAllInChildren<CashButton>();
    std::vector<CashButton*> cash;
    CashButton* confirm = nullptr;
    for (const auto& b : buttons) {
        // The confirm button shares its type with the cash buttons and is told apart by its value.
        // Other buttons with a value of zero or less are left out.
        if (b->Nomianal() == CashButton::CONFIRM)
            confirm = b.Get();
        else if (b->Nomianal() > 0)
            cash.push_back(b.Get());
    }
    std::sort(cash.begin(), cash.end(), [](auto* a, auto* b) { return a->Nomianal() > b->Nomianal(); });
    // Count the change out largest first, as read off the register's screen.
    int left = static_cast<int>(std::lround((reg.Change() - reg.Giving()) * 100));
    for (CashButton* b : cash) {
        const int value = static_cast<int>(std::lround(b->Nomianal() * 100));
        while (left >= value) {
            // The remainder is tracked here and not read back from the register, so a tap that
            // cannot be made ends the payment: the count would no longer match the drawer.
            if (!_game.Bot().TapAt(b->GetTransform().Position())) {
                Failed("PayInCash 298");
                return false;
            }
            left -= value;
            _game.StepSeconds(0.15f);
        }
    }
    _game.RunUntil([&] { return reg.CashInFlight() == 0; }, 2);
    if (!confirm || !_game.Bot().TapAt(confirm->GetTransform().Position())) {
        Failed("PayInCash 307");
        return false;
    }
    _game.StepSeconds(0.3f);
    // A register that still accepts cash after the confirm button has refused the amount. A note
    // is kept for the summary along with the failed move.
    if (reg.AcceptsCash()) {
        Failed("PayInCash 312");
        _stats.notes.push_back("the register did not take the change");
        return false;
    }
    ++_stats.served;
    ++_stats.cash;
    _game.RunUntil([&] { return !Till()->IsPaymentInProgress(); }, 4);
    return true;
}

// Called once the terminal accepts input, so the pointers on the way to it are known to be set.
bool Shopkeeper::PayByCard() {
    Terminal& terminal = *Till()->MiniGamesSelector()->GetTerminal();
    _game.StepSeconds(0.6f);
    std::vector<engine::Ref<TerminalButton>> keys = terminal.Owner().GetAllInChildren<TerminalButton>();
    // Finds a key by its value. Digits and the special keys share this lookup, and null means that
    // the terminal has no such key.
    auto key = [&](int value) -> TerminalButton* {
        for (const auto& k : keys)
            if (k->Value() == value) return k.Get();
        return nullptr;
    };
    // The pause after each tap lets the terminal take the key before the next one, and before its
    // state is read after the confirm key.
    auto press = [&](int value) {
        TerminalButton* k = key(value);
        if (!k || !_game.Bot().TapAt(k->GetTransform().Position())) return false;
        _game.StepSeconds(0.3f);
        return true;
    };
    // Types the amount shown on the terminal, a key at a time.
    if (!terminal.InputText().empty() && !press(Terminal::CLEAR)) return false;
    const std::string needed = terminal._neededValue ? terminal._neededValue->GetText() : std::string();
    for (char c : needed) {
        // For "12,50" the keys are 1, 2, comma, 5, 0. Any other character, such as a space or a
        // currency sign, has no key and is passed over as done.
        const bool ok = c == ',' ? press(Terminal::COMMA) : (c >= '0' && c <= '9' ? press(c - '0') : true);
        if (!ok) {
            Failed("PayByCard 343");
            return false;
        }
    }
    // The order of the two tests matters: the confirm key is pressed first, and then a terminal
    // that still accepts input has not taken the amount.
    if (!press(Terminal::CONFIRM) || terminal.AcceptsInput()) {
        Failed("PayByCard 348");
        _stats.notes.push_back("the terminal did not take " + needed);
        return false;
    }
    ++_stats.served;
    ++_stats.card;
    _game.RunUntil([&] { return !Till()->IsPaymentInProgress(); }, 4);
    return true;
}

// --- Stocking ------------------------------------------------------------------------------------

std::vector<ItemStorage*> Shopkeeper::Units() const {
    std::vector<ItemStorage*> units;
    // With no ProductPoints in the scope the list is empty. ShelfFor then finds no shelf and
    // FreeRoomFor gives 0, so the stocking moves stand aside.
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        for (const auto& unit : points->GetItemStorages(true))
            units.push_back(unit.Get());
    }
    return units;
}

// `unit` is written just when a shelf is found, so the caller should use it after testing the
// result.
Shelf* Shopkeeper::ShelfFor(ProductType product, ItemStorage*& unit) const {
    Shelf* best = nullptr;
    for (ItemStorage* u : Units()) {
        for (const auto& shelf : u->Shelves()) {
            if (!shelf->HasFreePlacesForType(product)) continue;
            // A shelf already holding the product comes before an empty one.
            if (!best || (shelf->Type() == product && best->Type() != product)) {
                best = shelf.Get();
                unit = u;
            }
        }
    }
    return best;
}

int Shopkeeper::FreeRoomFor(ProductType product) const {
    int room = 0;
    for (ItemStorage* u : Units())
        for (const auto& shelf : u->Shelves())
            if (shelf->HasFreePlacesForType(product)) room += shelf->PlacesCount() - shelf->ItemsCount();
    return room;
}

int Shopkeeper::GoodsOnTheShelves() {
    int goods = 0;
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        for (const auto& unit : points->Points())
            for (const auto& shelf : unit->Shelves())
                goods += shelf->ItemsCount();
    }
    return goods;
}

// Counts shelves, boxes, deliveries still waiting for a place and the box in the hands. Moving
// goods from a box to a shelf leaves the total as it was, which is what lets BuyGoods read a rise
// as a purchase.
int Shopkeeper::GoodsInTheShop() {
    int goods = GoodsOnTheShelves();
    if (BoxStorage* storage = Storage()) {
        for (const auto& box : storage->GetContainers())
            if (box) goods += box->ProductsCount();
        for (const auto& waiting : storage->WaitingBoxes())
            goods += waiting.Amount;
        const BoxContainer* carried = CarriedBox();
        const auto& boxes = storage->GetContainers();
        // The carried box may still be listed by the storage. It is added just when the list does
        // not have it, or its goods would be counted twice.
        if (carried && std::none_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.Get() == carried; }))
            goods += carried->ProductsCount();
    }
    return goods;
}

bool Shopkeeper::TakeBox(BoxContainer& box) {
    const engine::Vec3 at = box.GetTransform().Position();
    if (!WalkTo(at, 1.3f) || !_game.Bot().LookAt(at)) return false;
    _game.StepSeconds(0.2f);
    // Aims a little above the box's position, and the walk before it stops 1.3 away, so that the
    // box stays in front of the player and can be looked at.
    if (!_game.Bot().TapAt(at + engine::Vec3(0, 0.15f, 0))) return false;
    // The box counts as taken when it has arrived in the hands, not when it leaves the floor: a
    // move made while it is in flight would come too early.
    if (!_game.RunUntil([] { return Carrying() && !Player::Instance->IsContainerInFlight(); }, 2)) {
        Failed("TakeBox 414");
        return false;
    }
    return true;
}

// Expects an empty box in the hands. The bin is looked up by its place in the scene, so renaming
// or moving that object makes this return false without counting a failed move.
bool Shopkeeper::BinEmptyBox() {
    auto* bin = _game.Level()->Find("Shop/Bin");
    if (!bin) return false;
    const engine::Vec3 at = bin->GetTransform().Position();
    if (!WalkTo(at, 1.2f) || !_game.Bot().Face(at, 3)) return false;
    _game.StepSeconds(0.3f);
    // The tap's own result is not used. Empty hands within the time limit are the proof that the
    // bin took the box.
    _game.Bot().TapAt(at + engine::Vec3(0, 0.5f, 0));
    if (!_game.RunUntil([] { return !Carrying(); }, 2)) {
        Failed("BinEmptyBox 428");
        return false;
    }
    _game.StepSeconds(0.3f);
    return true;
}

// Works on the box already in the hands, whether Restock has just picked it up or an earlier turn
// left it there. With no shelf for the product it returns false and keeps the box, so that other
// moves can have the turn.
bool Shopkeeper::StockFromHands() {
    BoxContainer* box = CarriedBox();
    if (!box) return false;
    if (box->ProductsCount() == 0) return BinEmptyBox();
    ItemStorage* unit = nullptr;
    Shelf* shelf = ShelfFor(box->ContainerProductType(), unit);
    if (!shelf) return false;
    if (!WalkTo(unit->GetMovePoint()->GetTransform().Position(), 0.3f) ||
        !_game.Bot().Face(unit->GetTransform().Position(), 3)) {
        return false;
    }
    _game.StepSeconds(0.3f);
    // A shelf stocked full ends its part of the interaction; one that a shopper has taken from
    // since takes goods again once the player turns away from the unit and back, as a player does.
    if (unit->IsPlayerEnter() && !shelf->IsInInteraction()) {
        const engine::Vec3 here = testing_support::Bot::Position();
        // The point directly behind the player as seen from the unit: standing at z = 2 with the
        // unit at z = 5, it is 2 + (2 - 5) = -1. Facing it and then the unit again makes the
        // player leave the interaction and enter it anew.
        _game.Bot().Face(here + (here - unit->GetTransform().Position()), 10);
        _game.StepSeconds(0.3f);
        _game.Bot().Face(unit->GetTransform().Position(), 3);
        _game.StepSeconds(0.3f);
    }
    // The count before the hold is the measure of success, because a hold can be carried out and
    // still put nothing on the shelf.
    const int before = shelf->ItemsCount();
    // The hold area's middle first, then lower: seen from the stand point, the tag of the shelf above
    // can hide the middle, and a press that lands on a tag opens its price screen on release.
    const auto area = shelf->Owner().Get<engine::BoxCollider>();
    bool seen = false;
    for (const float height : {0.5f, 0.25f, 0.08f}) {
        const engine::Aabb b = area ? area->WorldBounds() : engine::Aabb{};
        const engine::Vec3 onShelf = area ? glm::mix(b.min, b.max, engine::Vec3(0.5f, height, 0.5f))
                                          : shelf->GetTransform().Position() + engine::Vec3(0, 0.15f, 0);
        _game.Bot().LookAt(onShelf);
        seen = _game.Bot().HoldAt(onShelf, 60 * 8);
        // Stops at the first height that moves goods. A shelf without a box collider has a single
        // aiming point, so trying it again at other heights would change nothing.
        if (shelf->ItemsCount() != before || !area) break;
        // If the press opened the price screen after all, the screen is closed here, or it would
        // take the next press in place of the shelf.
        auto& price = Ui().Get<ItemPriceChangeUI>();
        if (Shown(price) && Usable(price.ApplyButton()) && !DaySummaryShown()) {
            _game.Bot().TapUi(*price.ApplyButton());
            _game.StepSeconds(0.5f);
        }
    }
    if (shelf->ItemsCount() == before) {
        if (trace)
            std::fprintf(stderr, "          %s shelf %s (%d/%d) seen %d in front %d\n", unit->Owner().Name().c_str(),
                         shelf->Owner().Name().c_str(), shelf->ItemsCount(), shelf->PlacesCount(), seen,
                         unit->IsPlayerEnter());
        Failed("StockFromHands 450");
        return false;
    }
    ++_stats.boxesStocked;
    Shot("stocked");
    const ProductType product = shelf->Type();
    // A product is priced the first time it is stocked. SetPrice adds it to the list just on
    // success, so an interrupted attempt is made again with the next stocking.
    if (std::find(_priced.begin(), _priced.end(), product) == _priced.end()) SetPrice(*shelf);
    return true;
}

bool Shopkeeper::SetPrice(Shelf& shelf) {
    auto& price = Ui().Get<ItemPriceChangeUI>();
    // The pause gives the price screen a chance to come up by itself after stocking. If it has
    // not, the shelf's price tag is tapped to open it.
    _game.StepSeconds(0.5f);
    if (!Shown(price)) {
        if (!shelf.GetPriceView() || !_game.Bot().TapAt(shelf.GetPriceView()->GetTransform().Position())) return false;
        if (!_game.RunUntil([&] { return Shown(price); }, 1)) return false;
    }
    _game.StepSeconds(0.5f);
    Shot("price");
    // The market price shown on the screen, then a step or two either side now and then, as a
    // player tries a price.
    const float market = price.MarketPriceValue();
    // Each tap only while the day's summary is not up over the screen, where it would land.
    for (int i = 0; i < 400 && price.ChosenPrice() + 0.001f < market && Usable(price._add.Get()) && !DaySummaryShown();
         ++i)
        _game.Bot().TapUi(*price._add);
    for (int i = 0;
         i < 400 && price.ChosenPrice() > market + 0.001f && Usable(price._subtract.Get()) && !DaySummaryShown(); ++i)
        _game.Bot().TapUi(*price._subtract);
    // The remainder 0 to 4 becomes -2 to 2, so the final price lies up to two steps either side.
    // At 0 the loop below makes no tap, whichever button was chosen.
    const int steps = static_cast<int>(_random() % 5) - 2;
    engine::Button* step = steps > 0 ? price._add.Get() : price._subtract.Get();
    for (int i = 0; i < std::abs(steps) && step && !DaySummaryShown(); ++i)
        _game.Bot().TapUi(*step);
    if (DaySummaryShown() || !Usable(price.ApplyButton()) || !_game.Bot().TapUi(*price.ApplyButton())) return false;
    _game.StepSeconds(0.5f);
    _priced.push_back(shelf.Type());
    ++_stats.pricesSet;
    return true;
}

// Handles one box per call. A box already in the hands goes first, since another cannot be picked
// up until it is gone.
bool Shopkeeper::Restock() {
    if (Carrying()) return StockFromHands();
    BoxStorage* storage = Storage();
    if (!storage) return false;
    for (const auto& box : storage->GetContainers()) {
        if (!box || box->ProductsCount() == 0) continue;
        ItemStorage* unit = nullptr;
        // Boxes that no shelf has room for are left on the pallet. The unit found here is not
        // kept, because StockFromHands searches again once the walk to the box is over and the
        // shelves may have changed.
        if (!ShelfFor(box->ContainerProductType(), unit)) continue;
        // Both ways out return at once, so the loop does not go on over a list that picking up the
        // box may have changed.
        if (!TakeBox(*box)) return false;
        return StockFromHands();
    }
    // An empty box left lying about goes to the bin.
    for (const auto& box : storage->GetContainers()) {
        if (box && box->ProductsCount() == 0) return TakeBox(*box) && BinEmptyBox();
    }
    return false;
}

bool Shopkeeper::BuyGoods() {
    BoxStorage* storage = Storage();
    EconomicsSystem* economics = SystemsScope::Get<EconomicsSystem>();
    // Without a free place for the box nothing is bought, even if the shelves have room.
    if (!storage || !economics || !storage->HasFreeSpaces()) return false;
    // The product with the most room on the shelves that no box on the pallet will fill already.
    std::vector<ProductType> wanted;
    for (ProductType product : AllProducts) {
        int coming = 0;
        for (const auto& box : storage->GetContainers())
            if (box && box->ContainerProductType() == product) coming += box->ProductsCount();
        // Goods already in boxes are set against the room on the shelves: with 12 free places and
        // 12 items waiting the product is not wanted, with 8 waiting it is.
        if (FreeRoomFor(product) > coming) wanted.push_back(product);
    }
    if (wanted.empty()) return false;
    if (!OpenShopPage(false)) return false;
    ShopUI& shop = Ui().Get<ShopUI>();
    Shot("shop");
    std::vector<std::pair<int, ProductType>> choices;
    for (ProductType product : wanted) {
        // Only a row the player sees: one below the window's edge is not there to tap.
        ShopListElement* row = shop.GroceriesUI()->GetElementByType(product);
        if (row && Usable(row->GetBuyButton()) && OnTop(*row->GetBuyButton()) &&
            economics->GetBoxCost(product) <= Coins())
            choices.emplace_back(FreeRoomFor(product), product);
    }
    // None of the wanted products can be seen and paid for. The window is closed before EarnCoins,
    // which starts from the wallet's button on the main view.
    if (choices.empty()) {
        CloseShopWindow();
        // Nothing to sell and no coins to buy with: the store page's reward keeps the shop going.
        const bool stocked = GoodsInTheShop() > 0;
        return !stocked && EarnCoins();
    }
    // Most room first. The sort is stable, so products with equal room keep the order of
    // AllProducts and the same state leads to the same choice.
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const ProductType product = choices.front().second;
    const int goodsBefore = GoodsInTheShop();
    ShopListElement* row = shop.GroceriesUI()->GetElementByType(product);
    _game.Bot().TapUi(*row->GetBuyButton());
    _game.Step();
    // The purchase is read from the goods in the shop after a single step. Boxes waiting for a
    // place are part of that count, so a delivery does not have to be on the pallet to be seen.
    const int added = GoodsInTheShop() - goodsBefore;
    CloseShopWindow();
    if (added <= 0) {
        Failed("BuyGoods 536");
        return false;
    }
    _goodsBought += added;
    ++_stats.boxesBought;
    return true;
}

bool Shopkeeper::BuyUnit() {
    // Units are bought once the shelves are stocked and with coins to spare for their boxes.
    if (Storage() && !Storage()->GetContainers().empty()) return false;
    // A fixed reserve, tested before the shop is opened, so a player short of coins does not open
    // and close the window on each turn.
    if (Coins() < 60) return false;
    if (!OpenShopPage(true)) return false;
    ShopUI& shop = Ui().Get<ShopUI>();
    for (ShelfType type : {ShelfType::Staple, ShelfType::Freezer, ShelfType::Fruits}) {
        ShopListElement* row = shop.ShelvesUI()->GetElementByType(type);
        if (!row || !Usable(row->GetBuyButton())) continue;
        // Read anew for each row, as the fall in coins after the tap is what shows that the unit
        // was bought. If they have not fallen, the next type is tried.
        const float before = Coins();
        _game.Bot().TapUi(*row->GetBuyButton());
        _game.StepSeconds(0.3f);
        if (Coins() < before) {
            ++_stats.unitsBought;
            CloseShopWindow();
            Shot("new-unit");
            return true;
        }
    }
    CloseShopWindow();
    return false;
}

// --- The day -------------------------------------------------------------------------------------

bool Shopkeeper::OpenStore() {
    WorkingDaySystem* day = Day();
    // Nothing to do when the store is open already or the day is over. Neither is a failed move,
    // so Act just goes on to the next one.
    if (!day || day->IsStoreOpen() || day->IsWorkingDayEnded() || !day->SignBoard()) return false;
    // Goods first: a store opened with bare shelves sends its shoppers away.
    if (GoodsInTheShop() == 0) return false;
    SignBoard& sign = *day->SignBoard();
    const engine::Ref<engine::Collider> face = sign.TapReceiver();
    // Into the sign's zone, under the door, then look up at it.
    engine::Vec3 at = sign.GetTransform().Position();
    for (const auto& zone : sign.Owner().GetAllInChildren<engine::BoxCollider>())
        if (zone->IsTrigger()) at = zone->WorldBounds().Center();
    at.y = 0;
    if (!WalkTo(at, 0.5f)) {
        Failed("OpenStore walk");
        return false;
    }
    _game.Bot().LookAt(face ? TapPoint(*face) : sign.GetTransform().Position());
    _game.StepSeconds(0.3f);
    // The sign takes taps once its collider is enabled, which can come a moment after the player
    // steps into the zone.
    if (!face || !_game.RunUntil([&] { return face->IsActiveAndEnabled(); }, 1) ||
        !_game.Bot().TapAt(TapPoint(*face))) {
        Failed("OpenStore 582");
        return false;
    }
    _game.StepSeconds(0.5f);
    Shot("opened");
    // The result is the state of the store and not that of the tap, so a tap that changed nothing
    // is not reported as an opening.
    return day->IsStoreOpen();
}

// The button becomes usable when the game allows the day to end, and until then this move stands
// aside. Tapping it is as far as the move goes: the summary that follows is left to StartNextDay.
bool Shopkeeper::EndDay() {
    GameUI& hud = Ui().Get<GameUI>();
    if (!Usable(hud.EndDayButton.Get())) return false;
    Shot("dusk");
    _game.Bot().TapUi(*hud.EndDayButton);
    _game.StepSeconds(0.5f);
    return true;
}

} // namespace playtest
