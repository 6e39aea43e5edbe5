/*
 * Builds a complete checkout in code so that tests can play it through taps: player and camera,
 * belt, cash register, card terminal, shoppers and products. The constructor sets up storage,
 * catalogue and economy first, then the scene, then the event counters. A typical test calls
 * CheckOut, then TakePayment, then TapCash or TypeOnTerminal, and reads `raised`, `paid`,
 * `checkedOutTotals`, the wallet or the screen texts. The objects belong to the scene; the fixture
 * keeps plain pointers to them. Catalogue, storages and game events are shared static state, so
 * the destructor clears them for the next test.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/customers/customer.h"
#include "game/customers/customer_bag.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/economy/economics_system.h"
#include "game/economy/i_wallet.h"
#include "game/floor/container_product.h"
#include "game/floor/move_point.h"
#include "game/floor/tap_interactor.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/input_service.h"
#include "game/framework/storage/storages.h"
#include "game/player/player.h"
#include "game/till/camera_mover.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/products_positioner.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <map>
#include <string>

namespace till_testing {

using engine::SceneObject;
using engine::Vec3;

// A wallet with no balance: every purchase succeeds and costs nothing, and each payment that
// arrives is only written down, in order, so tests can compare the amounts.
struct TestWallet final : IWallet {
    std::vector<float> added;
    [[nodiscard]] bool CanBuy(float) const override { return true; }
    bool TryBuy(float, CurrencySource) override { return true; }
    void AddAnimatedCoins(float coins, CurrencySource) override { added.push_back(coins); }
};

/// A small till on the real engine, laid out flat in front of the player's camera: the belt low
/// in the middle, the register's buttons to the left and the terminal's keys to the right, all
/// within reach of a tap. Every viewpoint is the camera's own pose, so taps land where they aim.
class TillRig : public testing_support::Rig {
protected:
    /// The sale prices of the fixture's products, as the catalogue starts them.
    static constexpr float APPLE = 2.10f;
    static constexpr float BANANA = 5.00f;
    static constexpr float MELON = 110.0f;

    // The order matters: the catalogue is set before the economy is made, the economy exists
    // before MakeDesk passes it on, and Listen comes after MakeDesk because it uses `checkout`.
    // The last Step gives all of it one frame before the test body runs.
    TillRig() {
        // The file store and the preferences share one store in memory, so nothing is left on disk
        // and a test can look at what was written through `files`.
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        auto products = std::make_unique<Drovi::Configs::ProductsConfig>();
        for (auto [type, cost] : {std::pair{ProductType::Apple, APPLE}, std::pair{ProductType::Banana, BANANA},
                                  std::pair{ProductType::Melon, MELON}}) {
            Drovi::Configs::Product p;
            p.Type = type;
            p.cost = cost;
            p.extraCharge = 2;
            p.productsCapacity = 10;
            products->Products.push_back(p);
        }
        Drovi::Configs::Configs::Set(std::move(products));
        economics = std::make_unique<EconomicsSystem>(nullptr, nullptr,
                                                      std::vector<std::pair<ProductType, GameStorage::PriceDTO>>{});
        // The economy gets a plain pointer to the fixture's wallet, which therefore has to live
        // longer than the economy.
        economics->SetWallet(&wallet);

        SceneObject::Create("input").Add<InputService>();
        MakePlayer();
        MakeDesk();
        // Taps are limited to the Interactive layer, so an object on another layer can neither be
        // tapped nor block a tap here. The belt, the buttons and the keys are put on that layer.
        SceneObject::Create("interactors")
            .Add<TapInteractor>()
            .Configure(engine::Layers::Bit(engine::Layers::Interactive), 10);
        Listen();
        Step();
    }
    // Unlisten comes first: the handlers point to this fixture, and none may be called once its
    // members are gone.
    ~TillRig() override {
        Unlisten();
        Drovi::Storages::Storages::Reset();
        Drovi::Configs::Configs::Reset();
    }

    // Uses the main camera as it stands at the moment of the call and drops the depth, so a point
    // behind the camera gets no warning.
    engine::Vec2 ScreenOf(Vec3 world) const {
        const Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void TapAt(const engine::Transform& t) { Tap(ScreenOf(t.Position())); }
    void TapBelt() { TapAt(belt->GetTransform()); }
    /// Presses a register button by its nominal.
    void TapCash(float nominal) { TapAt(cashButtons.at(nominal)->GetTransform()); }
    // `at` throws for a value without a key, so a wrong number stops the test and does not pass as
    // a tap that hit nothing.
    void TapKey(int value) { TapAt(keys.at(value)->GetTransform()); }
    // The decimal sign is the comma: "12,5" presses 1, 2, COMMA and 5. A point gives '.' - '0' =
    // -2, which has no key and throws. The confirm key is not pressed; the test has to do that
    // with TapKey.
    void TypeOnTerminal(const std::string& text) {
        for (char c : text)
            TapKey(c == ',' ? Terminal::COMMA : c - '0');
    }

    /// A shopper at the front of the queue who pays by `payType`, with its bag and its payment.
    Customer& MakeCustomer(CustomerPayType payType) {
        SceneObject& o = SceneObject::Create("customer");
        o.GetTransform().SetPosition({0, 0, 4});
        // The bag and the payment are children before Customer is added, because nothing here
        // hands them over by reference.
        SceneObject::Create("bag", &o.GetTransform()).Add<CustomerBag>();
        SceneObject::Create("payment", &o.GetTransform()).Add<CustomerPaymentInHand>();
        auto& customer = o.Add<Customer>();
        customer.SetPayType(payType);
        return customer;
    }
    // Returned inactive and away from the belt, at x = 3. The collider gives the product its
    // length of 0.2 along z, the direction in which the belt is laid out.
    ContainerProduct& MakeProduct(ProductType type) {
        SceneObject& o = SceneObject::Create("product");
        o.GetTransform().SetPosition({3, 0, 3});
        o.Add<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.2f});
        SceneObject::Create("model", &o.GetTransform());
        auto& product = o.Add<ContainerProduct>();
        product.SetItemType(type);
        o.SetActive(false);
        return product;
    }
    /// The player has walked to the till point: the belt takes taps.
    void PlacePlayer() { zone->OnPlayerPlaced.Invoke(); }
    /// Queues a shopper, puts its products on the belt and checks them all out by tapping.
    Customer& CheckOut(CustomerPayType payType, const std::vector<ProductType>& basket) {
        // The shopper has to be queued before the products are loaded, and the player placed
        // before the first tap, as the belt does not take taps earlier.
        Customer& customer = MakeCustomer(payType);
        checkout->AddCustomerToQueue(customer);
        std::vector<engine::Ref<ContainerProduct>> products;
        for (ProductType type : basket)
            products.emplace_back(&MakeProduct(type));
        belt->LoadProducts(products);
        PlacePlayer();
        // Waits 0.3 s for each product and 0.3 s more before tapping: a basket of three gets 1.2
        // s. If the belt is made slower, this wait has to grow with it.
        StepSeconds(0.3f * static_cast<float>(basket.size()) + 0.3f);
        for (std::size_t i = 0; i < basket.size(); ++i) {
            // One tap is made for each product, always on the middle of the belt and not on the
            // product, with 0.3 s between taps. On return the shopper has not paid yet;
            // TakePayment is the next step.
            TapBelt();
            StepSeconds(0.3f);
        }
        return customer;
    }
    /// The shopper hands over the cash or the card.
    void TakePayment(Customer& customer) { customer.CustomerPaymentInHand()->TapInteract(); }
    // Follows the reference directly, so it is meant for the texts that MakeDesk has assigned.
    std::string ScreenText(const engine::Ref<engine::Text>& text) const { return text->GetText(); }

    std::shared_ptr<testing_support::MemoryFiles> files;
    TestWallet wallet;
    // Declared after `wallet`: members are destroyed in reverse order, so the economy goes first
    // and its wallet pointer stays valid until then.
    std::unique_ptr<EconomicsSystem> economics;
    CashDeskSystem* desk = nullptr;
    CheckoutController* checkout = nullptr;
    ProductsOnBelt* belt = nullptr;
    CashRegister* cashRegister = nullptr;
    Terminal* terminal = nullptr;
    CashDeskInteractionTrigger* zone = nullptr;
    // Keyed by the exact float in the table of MakeDesk. TapCash(0.05f) finds its button, but a
    // sum that comes out slightly off 0.05 throws. The clear, undo and confirm buttons are found
    // the same way, by their constants.
    std::map<float, CashButton*> cashButtons;
    std::map<int, TerminalButton*> keys;
    SceneObject* checkedOut = nullptr;
    /// How often each till event and callback was raised.
    std::map<std::string, int> raised;
    // The coins of each OnCustomerPayed, in the order they were raised; `checkedOutTotals` does
    // the same for the total of OnCustomerCheckedOut.
    std::vector<float> paid;
    std::vector<float> checkedOutTotals;

private:
    // The eye ends up at (0, 1.6, -1), from the body at z = -1 and the pivot 1.6 above it.
    // MakeDesk uses the same pose for the till view and the same floor point for the move point,
    // so change them together or taps will miss.
    void MakePlayer() {
        SceneObject& body = SceneObject::Create("player");
        body.SetTag("Player");
        body.GetTransform().SetPosition({0, 0, -1});
        auto& player = body.Add<Player>();
        SceneObject& pivot = SceneObject::Create("pivot", &body.GetTransform());
        pivot.GetTransform().SetLocalPosition({0, 1.6f, 0});
        SceneObject& eye = SceneObject::Create("eye", &pivot.GetTransform());
        eye.SetTag("MainCamera");
        eye.Add<engine::Camera>();
        player.CameraPlace = &pivot.GetTransform();
        player.Camera = &eye.GetTransform();
    }

    // The text only has to hold its string for ScreenText, so its parent may be an ordinary object
    // outside any canvas.
    static engine::Text& MakeText(engine::Transform& parent) {
        return engine::CreateUiObject("text", &parent).Owner().Add<engine::Text>();
    }

    // `at` is a world position, whatever the parent. The box is 0.12 wide and high, and the
    // callers place buttons 0.22 and 0.25 apart, so neighbours do not overlap and a tap on a
    // centre hits just one.
    SceneObject& Button(const std::string& name, engine::Transform& parent, Vec3 at) {
        SceneObject& o = SceneObject::Create(name, &parent);
        o.SetLayer(engine::Layers::Interactive);
        o.GetTransform().SetPosition(at);
        o.Add<engine::BoxCollider>().SetSize({0.12f, 0.12f, 0.05f});
        return o;
    }

    void MakeDesk() {
        SceneObject& root = SceneObject::Create("desk");
        // Nothing below may start before its references are set, so the whole desk is built
        // inactive and switched on in the last line.
        root.SetActive(false);
        desk = &root.Add<CashDeskSystem>();
        engine::Transform& t = root.GetTransform();

        SceneObject& checkoutObject = SceneObject::Create("checkout", &t);
        checkout = &checkoutObject.Add<CheckoutController>();
        SceneObject& place = SceneObject::Create("customer place", &checkoutObject.GetTransform());
        place.GetTransform().SetPosition({0, 0, 4});
        checkout->CustomerPlace = &place.GetTransform();
        checkedOut = &SceneObject::Create("checked out", &t);
        checkedOut->GetTransform().SetPosition({2, 0, 3});
        checkout->CheckedOutPlace = &checkedOut->GetTransform();

        SceneObject& beltObject = SceneObject::Create("belt", &t);
        beltObject.SetLayer(engine::Layers::Interactive);
        // The tap on the belt has to pass below the buttons. From the eye at height 1.6 and z = -1
        // to this point, the ray is at 1.6 - 2.2 / 3.5 = 0.97 when it reaches the buttons at z =
        // 1.2; their lowest edge is at 1.25 - 0.06 = 1.19.
        beltObject.GetTransform().SetPosition({0, 0.6f, 2.5f});
        belt = &beltObject.Add<ProductsOnBelt>();
        belt->_tapReceiver = &beltObject.Add<engine::BoxCollider>();
        // `_tapReceiver` is held as a general collider; the cast is valid because the line above
        // has just put a BoxCollider there.
        static_cast<engine::BoxCollider&>(*belt->_tapReceiver).SetSize({0.4f, 0.1f, 1.6f});
        SceneObject& moving = SceneObject::Create("moving", &beltObject.GetTransform());
        // The anchor hangs on the moving part and travels with it, while the positioner stays on
        // the fixed belt object and only refers to the anchor.
        SceneObject& anchor = SceneObject::Create("anchor", &moving.GetTransform());
        anchor.GetTransform().SetLocalPosition({0, 0, 0.6f});
        auto& positioner = SceneObject::Create("positioner", &beltObject.GetTransform()).Add<ProductsPositioner>();
        positioner._anchorPosition = &anchor.GetTransform();
        positioner.additionalOffset = 0.05f;
        belt->_belt = &moving.GetTransform();
        // The belt and the checkout get the same place for products that are done, so the two
        // cannot disagree; tests reach it through `checkedOut`.
        belt->_checkedOutProducts = &checkedOut->GetTransform();
        checkout->UnloadPlace = &beltObject.GetTransform();

        SceneObject& registerObject = SceneObject::Create("register", &t);
        cashRegister = &registerObject.Add<CashRegister>();
        // Starts at 1, so entry 0 of the screens stays empty. Each other entry gets an object of
        // its own, so a test can tell which screen is on.
        for (std::size_t i = 1; i < cashRegister->screens.size(); ++i)
            cashRegister->screens[i] = &SceneObject::Create("screen", &registerObject.GetTransform());
        cashRegister->checkoutProductText = &MakeText(registerObject.GetTransform());
        cashRegister->checkoutProductCountText = &MakeText(registerObject.GetTransform());
        cashRegister->checkoutTotalText = &MakeText(registerObject.GetTransform());
        cashRegister->cashReceivedText = &MakeText(registerObject.GetTransform());
        cashRegister->cashTotalText = &MakeText(registerObject.GetTransform());
        cashRegister->cashChangeText = &MakeText(registerObject.GetTransform());
        cashRegister->cashGivingText = &MakeText(registerObject.GetTransform());
        cashRegister->cardTotalText = &MakeText(registerObject.GetTransform());
        cashRegister->counterColors = {engine::Color::Black, engine::Color::White};
        SceneObject& drawer = SceneObject::Create("drawer", &registerObject.GetTransform());
        drawer.GetTransform().SetPosition({-2, 0, 3});
        cashRegister->_cashPlace = &drawer.GetTransform();
        const engine::Template<engine::Component> cash(
            "cash", [](SceneObject& o) { SceneObject::Create("mesh", &o.GetTransform()); });
        // The last three are commands that use the same `_nominal` field as the money. All twelve
        // values have to differ, or a later button would replace an earlier one in `cashButtons`.
        const float nominals[] = {
            1, 5, 10, 20, 0.01f, 0.05f, 0.1f, 0.25f, 0.5f, CashButton::CLEAR, CashButton::UNDO, CashButton::CONFIRM};
        for (int i = 0; i < 12; ++i) {
            // Four to a row, rows going up: button 5 is in column 1, row 1, at x = -0.58 and y =
            // 1.5. The right edge of the panel is at -0.14 + 0.06 = -0.08.
            const Vec3 at(-0.8f + static_cast<float>(i % 4) * 0.22f, 1.25f + static_cast<float>(i / 4) * 0.25f, 1.2f);
            auto& button = Button("cash", registerObject.GetTransform(), at).Add<CashButton>();
            button._nominal = nominals[i];
            button._cashRegister = cashRegister;
            button.CashObject = cash;
            cashButtons[nominals[i]] = &button;
        }

        SceneObject& terminalObject = SceneObject::Create("terminal", &t);
        terminal = &terminalObject.Add<Terminal>();
        terminal->_register = cashRegister;
        terminal->_neededValue = &MakeText(terminalObject.GetTransform());
        terminal->_inputValue = &MakeText(terminalObject.GetTransform());
        // Needed and total value share one text, so reading either gives what was written last to
        // any of the two.
        terminal->_totalValue = terminal->_neededValue;
        terminal->_inputColors = {engine::Color::Black, engine::Color::White};
        // The keys run from 0 to CONFIRM without a gap, and each key's value is also its place in
        // the grid. The left edge of the panel is at 0.15 - 0.06 = 0.09, clear of the cash
        // buttons.
        for (int v = 0; v <= Terminal::CONFIRM; ++v) {
            const Vec3 at(0.15f + static_cast<float>(v % 4) * 0.22f, 1.25f + static_cast<float>(v / 4) * 0.25f, 1.2f);
            auto& key = Button("key", terminalObject.GetTransform(), at).Add<TerminalButton>();
            key._value = v;
            keys[v] = &key;
        }

        auto& selector = SceneObject::Create("mini games", &t).Add<MiniGamesSelector>();
        selector._register = cashRegister;
        selector._terminal = terminal;

        SceneObject& zoneObject = SceneObject::Create("zone", &t);
        zone = &zoneObject.Add<CashDeskInteractionTrigger>();
        auto& mover = zoneObject.Add<CameraMover>();
        SceneObject& point = SceneObject::Create("till point", &zoneObject.GetTransform());
        point.GetTransform().SetPosition({0, 0, -1});
        zone->_movePoint = &point.Add<MovePoint>();
        SceneObject& view = SceneObject::Create("view", &zoneObject.GetTransform());
        view.GetTransform().SetPosition({0, 1.6f, -1});
        // All four views are one transform at the player's eye, so whatever view the desk asks
        // for, the picture stays the same and ScreenOf stays right.
        mover._defaultCamera = mover._cashCamera = mover._beltCamera = mover._customerCamera = &view.GetTransform();

        desk->_checkoutController = checkout;
        desk->_cameraMover = &mover;
        desk->_interactionTrigger = zone;
        desk->_miniGamesSelector = &selector;
        // The economy is handed over while the desk is still inactive, so it is there when the
        // components start.
        desk->Construct(economics.get());
        root.SetActive(true);
    }

    // Subscribes a handler without arguments, whatever the event passes, and stores the matching
    // removal. `name` is copied into both lambdas because the parameter is gone when they run; the
    // event is kept by reference and has to outlive the fixture, as the static GameEvents do.
    template <class... A> void Count(Drovi::Events::DEvent<A...>& event, std::string name) {
        event.Subscribe(this, Key(name), [this, name] { ++raised[name]; });
        _listened.push_back([&event, this, name] { event.Unsubscribe(this, Key(name)); });
    }
    // The same name gives the same hash throughout a run, so the removal finds the entry that
    // Subscribe made with this owner and key.
    static std::uintptr_t Key(const std::string& name) { return std::hash<std::string>{}(name); }

    void Listen() {
        Count(GameEvents::OnBeltItemClicked, "OnBeltItemClicked");
        Count(GameEvents::OnFirstBeltItemClicked, "OnFirstBeltItemClicked");
        Count(GameEvents::OnAllProductsCheckedOut, "OnAllProductsCheckedOut");
        Count(GameEvents::OnPaymentMinigameStart, "OnPaymentMinigameStart");
        Count(GameEvents::OnPaymentMinigameEnd, "OnPaymentMinigameEnd");
        Count(GameEvents::OnPaymentBegin, "OnPaymentBegin");
        Count(GameEvents::OnCashButtonClicked, "OnCashButtonClicked");
        Count(GameEvents::OnTerminalButtonClicked, "OnTerminalButtonClicked");
        // These two need the amounts and not just a count, so they subscribe with the arguments
        // and have to be removed by hand in Unlisten, with the keys 1 and 2.
        GameEvents::OnCustomerPayed.SubscribeFull(this, 1, [this](float coins) { paid.push_back(coins); });
        GameEvents::OnCustomerCheckedOut.SubscribeFull(
            this, 2, [this](CustomerPayType, float total) { checkedOutTotals.push_back(total); });
        // These belong to the checkout object of this fixture and not to the static events. The
        // plural counts the finished basket, the singular below each product; a test must not mix
        // up the two names in `raised`.
        checkout->OnProductsCheckedOut.Add({this, 3, [this] { ++raised["OnProductsCheckedOut"]; }});
        checkout->OnProductCheckedOut.Add({this, 4, [this](ProductType) { ++raised["OnProductCheckedOut"]; }});
        checkout->OnProductsPayed.Add({this, 5, [this] { ++raised["OnProductsPayed"]; }});
    }
    // Whatever Listen adds to a static event has to be taken back here: through `_listened` for
    // Count, by owner and key for the other two.
    void Unlisten() {
        for (auto& undo : _listened)
            undo();
        GameEvents::OnCustomerPayed.UnsubscribeFull(this, 1);
        GameEvents::OnCustomerCheckedOut.UnsubscribeFull(this, 2);
    }

    std::vector<std::function<void()>> _listened;
};

} // namespace till_testing
