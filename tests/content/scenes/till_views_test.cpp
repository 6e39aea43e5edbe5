#include "content/models/people.h"
#include "content/models/person_animation.h"
#include "content/on_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/customers/ai/customer_ai_state_machine.h"
#include "game/customers/ai/pay_for_products_state.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/floor/container_product.h"
#include "game/floor/interaction_ray.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/customers_config.h"
#include "game/player/player.h"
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
#include "support/bot.h"
#include "support/memory_files.h"
#include "support/shop_pictures.h"
#include "support/till_touches.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <string>

using namespace engine;
using on_screen::ScreenBox;
using SystemLocator::SystemsScope;
using namespace Core::CustomersSystem::AI;

namespace {

/// The till of a shop some days in, on a screen of one shape, where two shoppers are served by
/// touch, one in cash and one by card. Each view the till gives is drawn and kept, and must show
/// what the player works with there: the shopper's face whole, the goods on the belt, the payment
/// held out, the register or the terminal whole, nothing cut at an edge.
class TillViews : public testing_support::ShopPictures, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        screen = GetParam();
        auto files = std::make_shared<testing_support::MemoryFiles>();
        const nlohmann::json shelves = {{"ShelfType", 1},
                                        {"ShelfStates",
                                         {{{"ProductType", 1}, {"Amount", 8}},
                                          {{"ProductType", 2}, {"Amount", 8}},
                                          {{"ProductType", 8}, {"Amount", 8}}}}};
        const nlohmann::json record = {{"IsInitialLaunch", false},
                                       {"Level", 3},
                                       {"LastStartedLevel", 3},
                                       {"PlayerLevel", 2},
                                       {"Coins", 40},
                                       {"IsStoreOpen", true},
                                       {"IsTimeStarted", true},
                                       {"LevelClockTime", 15 * 3600},
                                       {"CompletedTutorialsIndexes", {0, 1, 2, 3, 4}},
                                       {"ProductPointsStates", {shelves, shelves, shelves}}};
        files->files["preferences.json"] = R"({"Storages_data_version":3,"priceDataVersion":2})";
        files->files["GameStorage.json"] = record.dump();
        ASSERT_NO_FATAL_FAILURE(StartTheShop(files, screen));
        StepSeconds(2);
        graphics.SetDevice(nullptr);
        auto* shoppers = Drovi::Configs::Configs::Get<CustomersConfig>();
        shoppers->MinSpawnCooldown = 1;
        shoppers->MaxSpawnCooldown = 2;
        desk = SystemsScope::Get<CashDeskSystem>();
        ASSERT_NE(desk, nullptr);
    }

    /// Draws two frames and keeps the last, named for the view and the screen.
    void Shoot(const std::string& view) {
        graphics.SetDevice(gl);
        Step(2);
        Keep(Format("till_{0}_{1:F0}x{2:F0}.png", view, screen.x, screen.y));
        graphics.SetDevice(nullptr);
    }

    /// A phone held upright, whose width is what a view of the till must fit.
    [[nodiscard]] bool Tall() const { return screen.y > screen.x * 1.7f; }
    /// A phone held upright at the shape the lens is widest for, where a view's device fills the
    /// screen from side to side or stands at its foot, with no empty band of counter under it.
    [[nodiscard]] bool Upright() const { return screen.y >= screen.x * 2.1f; }
    [[nodiscard]] Customer* Front() const { return desk->CheckoutController()->FirstQueCustomer(); }
    [[nodiscard]] static bool Paying(const Customer& c) {
        const auto* machine = dynamic_cast<const CustomerAIStateMachine*>(c.AIStateMachine());
        return machine && machine->ActiveState() == machine->Get<PayForProductsState>();
    }

    /// The head of the shopper, hair and hat with it.
    [[nodiscard]] static ScreenBox Face(Customer& shopper) {
        Animator* animator = shopper.CustomerAnimator()->Animator();
        const Transform* head = animator ? animator->Bone("Head") : nullptr;
        return head ? on_screen::Drawn(head->Owner()) : ScreenBox{};
    }

    /// Notes what the view must show.
    void Expect(const std::string& view, const std::string& what, const ScreenBox& box) {
        EXPECT_TRUE(box.Inside(screen)) << view << ": " << what << " at " << box.Text();
    }
    /// Notes what may show in the view or stay out of it, but not be cut at its edge.
    void ExpectWholeOrOut(const std::string& view, const std::string& what, const ScreenBox& box) {
        const bool out = box.max.x <= 0 || box.min.x >= screen.x || box.max.y <= 0 || box.min.y >= screen.y;
        EXPECT_TRUE(out || box.Inside(screen)) << view << ": " << what << " cut at the edge, at " << box.Text();
    }

    /// The shopper's face shows whole, and so would that of anyone of the fourteen people, from the
    /// smallest child to the tallest man in a hat, standing where the shopper stands.
    /// Given the screen height of the top of the device in front of the shopper, each chin stands
    /// above it as well, so that every face shows whole over the device.
    void ExpectFace(const std::string& view, Customer& shopper, std::optional<float> over = std::nullopt) {
        Expect(view, "the shopper's face", Face(shopper));
        Animator* animator = shopper.CustomerAnimator()->Animator();
        ASSERT_NE(animator, nullptr);
        const Transform& model = animator->GetTransform();
        for (int i = 0; i < content::PersonCount; ++i) {
            SceneObject& standIn =
                content::PutPerson(*model.Parent(), content::BuildPerson(i),
                                   {model.LocalPosition(), model.LocalEulerAngles(), model.LocalScale().x});
            const Transform* head = standIn.Add<Animator>(content::PersonController(i)).Bone("Head");
            ASSERT_NE(head, nullptr);
            const std::string who(content::PersonName(i));
            Expect(view, who + "'s face", on_screen::Drawn(head->Owner()));
            if (over) {
                // The head turns at the chin.
                const Vec3 at = head->Position();
                const ScreenBox chin = on_screen::Of(at, at);
                EXPECT_GT(chin.min.y, *over) << view << ": " << who << "'s chin behind the device";
            }
            DestroyImmediate(standIn);
        }
    }

    /// What a tap where the view shows `world` lands on, as the game's own tap finds it.
    [[nodiscard]] static const SceneObject* TapTarget(Vec3 world) {
        const Vec3 at = Camera::Main()->WorldToScreenPoint(world);
        return InteractionRayTarget(Vec2(at.x, at.y), INTERACTION_REACH, InteractionMask());
    }

    /// A tap on the middle of each of `keys`, as the view shows it, lands on that key and no other.
    template <class Key> void ExpectEachTakesItsTap(const std::string& view, const std::vector<Ref<Key>>& keys) {
        ASSERT_NE(Camera::Main(), nullptr);
        for (const Ref<Key>& key : keys) {
            const SceneObject* target = TapTarget(key->GetTransform().Position());
            EXPECT_EQ(target, &key->Owner()) << view << ": a tap on " << key->Owner().Name() << " lands on "
                                             << (target ? target->Name() : std::string("nothing"));
        }
    }

    /// A tap anywhere on the payment the shopper holds out, as the view shows it, takes it: nothing
    /// untouchable in front of it, such as the belt's touch box, takes the tap instead.
    void ExpectThePaymentTakesEveryTap(const std::string& view, const CustomerPaymentInHand& payment) {
        ASSERT_NE(Camera::Main(), nullptr);
        const auto box = payment.Owner().GetInChildren<Collider>();
        ASSERT_TRUE(box) << "the payment takes taps on a collider";
        const Aabb b = box->WorldBounds();
        for (float x : {0.25f, 0.5f, 0.75f})
            for (float y : {0.25f, 0.5f, 0.75f}) {
                const Vec3 point = glm::mix(b.min, b.max, Vec3(x, y, 0.5f));
                const SceneObject* target = TapTarget(point);
                EXPECT_EQ(target, &payment.Owner())
                    << view << ": a tap on the payment at " << x << ", " << y << " lands on "
                    << (target ? target->Name() : std::string("nothing"));
            }
    }

    /// The scanned goods at the belt's far end and the register beside the belt stand whole in the
    /// belt's view, or out of it.
    void ExpectBesideTheBelt(const std::string& view) {
        for (const auto& product :
             desk->CheckoutController()->CheckedOutPlace->Owner().GetAllInChildren<ContainerProduct>(false)) {
            ExpectWholeOrOut(view, "a scanned product", on_screen::Silhouette(product->Owner()));
        }
        ExpectWholeOrOut(view, "the register", on_screen::Silhouette(desk->MiniGamesSelector()->Register()->Owner()));
    }

    /// From inside the till's zone, a tap on the counter walks the player to the till point.
    void StandAtTheTill() {
        const Vec3 point = desk->_interactionTrigger->MovePoint()->Position();
        const Vec3 till = desk->CheckoutController()->GetTransform().Position();
        Transform& body = Player::Instance->GetTransform();
        const Vec3 from = point + (point - till) * 0.3f;
        body.SetPosition(from);
        body.SetEulerAngles({0, glm::degrees(std::atan2(till.x - from.x, till.z - from.z)), 0});
        StepSeconds(0.3f);
        const Vec3 counter = till + Vec3(0, 0.9f, 0);
        ASSERT_TRUE(bot.TapAt(counter));
        ASSERT_TRUE(RunUntil([&] { return desk->_interactionTrigger->IsPlayerPlaced(); }, 3));
        StepSeconds(0.5f);
    }

    /// Checks the basket out by taps on the belt's front product, with pictures from the till
    /// point and from the belt's view, and then of the payment held out.
    void CheckOut(Customer& shopper, const std::string& pay) {
        ProductsOnBelt& belt = *desk->Belt();
        ASSERT_TRUE(RunUntil([&] { return !belt.IsEmpty() && belt.ProductsInFlight() == 0; }, 20));
        StepSeconds(1.5f);
        const auto goods = [&](const std::string& view) {
            const auto products = belt.Owner().GetAllInChildren<ContainerProduct>(false);
            ASSERT_FALSE(products.empty());
            Expect(view, "the front product", on_screen::Drawn(products.front()->Owner()));
        };
        // The first shopper is met at the till point at the pitch of the walk there; the next at
        // the pitch the player is freed with after a sale.
        const std::string point = pay == "cash" ? "point" : "freed";
        Shoot(point);
        ExpectFace(point, shopper);
        goods(point);
        // On a phone held upright the belt runs along the screen's foot, with no band of bare
        // counter under it.
        if (Upright() && point == "point") {
            const auto products = belt.Owner().GetAllInChildren<ContainerProduct>(false);
            ASSERT_FALSE(products.empty());
            const ScreenBox front = on_screen::Drawn(products.front()->Owner());
            EXPECT_LT(front.min.y, screen.y * 0.2f) << "the goods over the counter: " << front.Text();
        }
        for (int taps = 0; taps < 12 && !Paying(shopper); ++taps) {
            const auto products = belt.Owner().GetAllInChildren<ContainerProduct>(false);
            if (products.empty()) {
                StepSeconds(0.3f);
                continue;
            }
            // Freed at the end of a sale, the player looks up; a player looks down at the belt again.
            const Vec3 front = products.front()->GetTransform().Position();
            if (!bot.OnScreen(front)) {
                ASSERT_TRUE(bot.LookAt(front));
            }
            ASSERT_TRUE(bot.TapAt(front));
            StepSeconds(0.45f);
            if (taps == 0 && pay == "cash") {
                Shoot("belt");
                ExpectFace("belt", shopper);
                goods("belt");
                ExpectBesideTheBelt("belt");
                // Past the shopper the queue and the shop: a head four places back along the queue.
                const Vec3 behind = desk->CheckoutController()->CustomerPos() + Vec3(0, 1.2f, -2);
                Expect("belt", "the queue's fourth head", on_screen::Of(behind, behind));
            }
        }
        ASSERT_TRUE(RunUntil([&] { return Paying(shopper); }, 3));
        StepSeconds(0.8f);
        const std::string view = "belt_" + pay;
        Shoot(view);
        ExpectFace(view, shopper);
        ExpectBesideTheBelt(view);
        CustomerPaymentInHand& payment = *shopper.CustomerPaymentInHand();
        Expect(view, "the " + pay, on_screen::Drawn(payment.Owner()));
        ExpectThePaymentTakesEveryTap(view, payment);
        ASSERT_TRUE(bot.TapAt(payment.GetTransform().Position()));
        StepSeconds(0.5f);
    }

    Vec2 screen{0};
    testing_support::Bot bot{input, [this] { Step(); }, GetParam()};
    CashDeskSystem* desk = nullptr;
};

TEST_P(TillViews, EachViewOfTheTillShowsTheShopperTheGoodsAndWhatIsTappedThere) {
    ASSERT_NO_FATAL_FAILURE(StandAtTheTill());
    MiniGamesSelector& games = *desk->MiniGamesSelector();
    std::map<int, Vec3> keysTypedOn;
    for (const std::string pay : {"cash", "card"}) {
        ASSERT_TRUE(RunUntil([&] { return Front() && desk->Belt() && !desk->Belt()->IsEmpty(); }, 120)) << pay;
        Customer& shopper = *Front();
        shopper.SetPayType(pay == "cash" ? CustomerPayType::Cash : CustomerPayType::Card);
        ASSERT_NO_FATAL_FAILURE(CheckOut(shopper, pay));
        if (pay == "cash") {
            CashRegister& cashRegister = *games.Register();
            ASSERT_TRUE(cashRegister.AcceptsCash());
            Shoot("cash");
            const ScreenBox kit = on_screen::Silhouette(cashRegister.Owner());
            Expect("cash", "the register", kit);
            // Each face whole over the register's screen.
            ExpectFace("cash", shopper, kit.max.y);
            // The shopper at the back of the queue stands whole beside the register, or out of the view.
            if (Customer* last = desk->CheckoutController()->LastQueCustomer(); last && last != &shopper) {
                ExpectWholeOrOut("cash", "the back of the queue",
                                 on_screen::Silhouette(last->CustomerAnimator()->Animator()->Owner()));
            }
            // Square in the middle, and on a phone held upright as wide as the screen allows.
            EXPECT_NEAR(kit.Centre().x, screen.x / 2, screen.x * 0.04f) << kit.Text();
            ExpectEachTakesItsTap("cash", cashRegister.Owner().GetAllInChildren<CashButton>());
            if (Tall()) {
                EXPECT_GT(kit.max.x - kit.min.x, screen.x * 0.72f) << "the register's width: " << kit.Text();
            }
            if (Upright()) {
                EXPECT_GT(kit.max.x - kit.min.x, screen.x * 0.88f) << "the register's width: " << kit.Text();
                EXPECT_LT(kit.min.y, screen.y * 0.04f) << "the counter under the drawer: " << kit.Text();
            }
            ASSERT_TRUE(testing_support::TapTheChange(bot, cashRegister));
            StepSeconds(0.6f);
            ASSERT_TRUE(bot.TapAt(testing_support::RegisterKeys(cashRegister).confirm));
        } else {
            Terminal& terminal = *games.GetTerminal();
            ASSERT_TRUE(terminal.AcceptsInput());
            ExpectEachTakesItsTap("card", terminal.Owner().GetAllInChildren<TerminalButton>());
            ASSERT_TRUE(testing_support::TypeTheAmount(bot, terminal));
            StepSeconds(0.3f);
            Shoot("card");
            // The scanned goods wait on the belt until the card is paid.
            const auto scanned =
                desk->CheckoutController()->CheckedOutPlace->Owner().GetAllInChildren<ContainerProduct>(false);
            ASSERT_FALSE(scanned.empty());
            for (const auto& product : scanned) {
                const ScreenBox drawn = on_screen::Drawn(product->Owner());
                Expect("card", "a scanned product", drawn);
                EXPECT_GT(drawn.max.y - drawn.min.y, screen.y * 0.03f) << "a scanned product shows at its size";
            }
            const ScreenBox kit = on_screen::Silhouette(terminal.Owner());
            Expect("card", "the terminal", kit);
            // On a wide screen the register stands cut at the edge of the terminal's view, which keeps
            // the pitch the player takes at the till point.
            if (screen.y > screen.x) {
                ExpectWholeOrOut("card", "the register", on_screen::Silhouette(games.Register()->Owner()));
            }
            if (Tall()) {
                EXPECT_GT(kit.max.x - kit.min.x, screen.x * 0.35f) << "the terminal's width: " << kit.Text();
            }
            if (Upright()) {
                EXPECT_GT(kit.max.x - kit.min.x, screen.x * 0.45f) << "the terminal's width: " << kit.Text();
                EXPECT_LT(kit.min.y, screen.y * 0.1f) << "the counter under the terminal: " << kit.Text();
            }
            // Low and in the middle, under the shopper's face.
            EXPECT_NEAR(kit.Centre().x, screen.x / 2, screen.x * 0.1f);
            EXPECT_LT(kit.max.y, screen.y / 2);
            EXPECT_GT(Face(shopper).min.y, kit.max.y);
            ExpectFace("card", shopper, kit.max.y);
            keysTypedOn = testing_support::TerminalKeys(terminal);
            ASSERT_TRUE(bot.TapAt(keysTypedOn.at(Terminal::CONFIRM)));
        }
        ASSERT_TRUE(RunUntil([&] { return Front() != &shopper; }, 6)) << pay << " settled";
        StepSeconds(1);
    }
    // Closed after the payment, the terminal stays as it was typed on, at its size, for the next.
    for (const auto& [value, at] : testing_support::TerminalKeys(*games.GetTerminal())) {
        EXPECT_LT(glm::distance(at, keysTypedOn.at(value)), 0.002f) << "key " << value << " after the payment";
    }
}

TEST_P(TillViews, FacingEitherHalfOfTheCounterFromInFrontATapOnItWalksThePlayerToTheTill) {
    // Squarely in front of one half of the counter, from the shoppers' side or the cashier's, the
    // counter fills the view; its middle lies some 27 to 33 degrees aside.
    const Transform& till = desk->GetTransform();
    const CashDeskInteractionTrigger& zone = *desk->_interactionTrigger;
    Transform& body = Player::Instance->GetTransform();
    struct Spot {
        float x, z;
    };
    for (const Spot s : {Spot{.75f, 1.5f}, Spot{-.75f, 1.5f}, Spot{-.85f, -1.3f}}) {
        const std::string where = Format("from {0:F2}, {1:F2}", s.x, s.z);
        const Vec3 from = till.TransformPoint({s.x, 0, s.z});
        const Vec3 ahead = till.TransformPoint({s.x, 0.9f, s.z > 0 ? 0.35f : -0.35f});
        body.SetPosition(from);
        body.SetEulerAngles({0, glm::degrees(std::atan2(ahead.x - from.x, ahead.z - from.z)), 0});
        StepSeconds(0.3f);
        ASSERT_TRUE(bot.TapAt(ahead)) << where;
        EXPECT_TRUE(RunUntil([&] { return zone.IsPlayerPlaced(); }, 3)) << where;
        // Off the till point again, a step back from the counter.
        body.SetPosition(till.TransformPoint({s.x, 0, s.z * 1.5f}));
        StepSeconds(0.5f);
        ASSERT_FALSE(zone.IsPlayerPlaced()) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TillViews,
                         testing::Values(Vec2(540, 1170), Vec2(540, 960), Vec2(900, 1200), Vec2(1280, 720)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return Format("{0:F0}x{1:F0}", info.param.x, info.param.y);
                         });

} // namespace
