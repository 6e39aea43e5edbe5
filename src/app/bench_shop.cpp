/*
 * Brings a running game to its fullest state for measurement, mostly by pressing the game's own
 * buttons and running frames in between. PrepareSave writes a rich, advanced record before the
 * start; once Playable holds, Fill buys, stocks and opens the shop, and Crowd runs frames until
 * enough people are there. After that KeepCrowded is called before each frame, and the pose
 * functions move the player between views. The caller supplies the frame step, so the same path
 * serves runs with and without a window. Game objects are looked up afresh in each call; only the
 * host, the step and the spawn cooldown are kept.
 */
#include "app/bench_shop.h"

#include "app/game_host.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/customers/customer_system.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/input_service.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/player/player.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/screens/transition_controller.h"
#include "game/screens/transition_ui.h"
#include "game/screens/ui_controller.h"

#include <array>
#include <cmath>

namespace app {

using Drovi::Configs::Configs;
using Drovi::Storages::Storages;
using SystemLocator::SystemsScope;

namespace {

constexpr int FramesPerSecond = 60;
constexpr int ShopperSpacing = FramesPerSecond; ///< Frames between two shoppers brought in, so they do not walk as one.
constexpr int CrowdTimeout = 150 * FramesPerSecond; ///< Passers-by come every 2 to 10 s.
constexpr int UnitKinds = 3;
constexpr std::array<ShelfType, UnitKinds> Kinds = {ShelfType::Fruits, ShelfType::Staple, ShelfType::Freezer};
constexpr float GridStep = 1.25f;  ///< Metres between two sampled places.
constexpr float Clearance = 0.35f; ///< Metres of free room the player's body needs.
constexpr float EyeHeight = 1.6f;  ///< Metres.
constexpr int MaxAmount = 1000;    ///< More products than any shelf has places for.

engine::Scene* Level() {
    engine::Application* app = engine::Application::Current();
    return app ? app->Scenes().GetByBuildIndex(EngineConstants::START_LEVEL_INDEX) : nullptr;
}

// Covers a missing button too, so callers can pass on what a row returns without testing it.
bool Usable(const engine::Button* button) { return button && button->IsInteractable(); }

} // namespace

void BenchShop::PrepareSave(engine::Application& /*app*/) {
    // The first access runs the data-version check, so the record is not wiped after it is written.
    GameStorage& record = Storages::Get<GameStorage>();
    GameStorage::GameStorageData& data = record.Data;
    const auto* progression = Configs::Get<ProgressionConfig>();
    // One level below the highest, but at least 1, because top - 1 is used as an index below. With
    // a highest level of 10, top is 9 and the experience comes from entry 8. Without a progression
    // config the level is 1 and the experience is left alone.
    const int top = progression ? std::max(1, progression->MaxLevel() - 1) : 1;
    data.IsInitialLaunch = false;
    data.PlayerLevel = top;
    // A level spans from the entry before it to its own entry; the top level's start.
    if (progression && top >= 1) {
        data.CurrentExp = progression->LevelUpDatas[static_cast<std::size_t>(top - 1)].ExpToNextLevel;
    }
    // Pays for the buying that follows: BuyUnits and BuyBoxes go on until there is no room left.
    data.Coins = 100000;
    data.CompletedTutorialsIndexes = {0, 1, 2, 3, 4};
    Storages::Save<GameStorage>();
}

// The step is stored and called by later methods, so whatever it refers to must live as long as
// this object.
BenchShop::BenchShop(GameHost& host, std::function<void()> step)
    : _host(host)
    , _step(std::move(step)) {}

void BenchShop::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _step();
}

bool BenchShop::Playable() {
    const ISceneService* scenes = SceneService::Instance;
    const IInputService* input = InputService::Instance;
    IUIController* ui = UIController::Instance;
    // Asked from the first frame on, when these may not exist yet; that counts as not playable.
    // Below, the && chain looks up GameUI only once the level is current and input is enabled.
    if (!scenes || !input || !ui) return false;
    return scenes->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX && input->Enabled() &&
           ui->Get<GameUI>().ActiveSelf();
}

float BenchShop::LoadingCover() {
    IUIController* ui = UIController::Instance;
    const auto* transition = ui ? dynamic_cast<const TransitionController*>(ui->Transition()) : nullptr;
    // No cover counts as fully clear. RunUntilPlayable compares this value before and after a
    // frame to tell fade frames from the rest.
    if (!transition || !transition->TransitionImage) return 0;
    return transition->TransitionImage->GetColor().a;
}

int BenchShop::ShopperCount() {
    const CustomerSystem* customers = SystemsScope::Get<CustomerSystem>();
    return customers ? customers->CustomersCount() : 0;
}

int BenchShop::PasserByCount() {
    const CustomerSystem* customers = SystemsScope::Get<CustomerSystem>();
    return customers ? static_cast<int>(customers->PasserBy().size()) : 0;
}

bool BenchShop::Fill(std::string& error) {
    // The day's opening fade first: the shop takes no touches under it.
    Step(FramesPerSecond);
    TransitionUI& fade = UIController::Instance->Get<TransitionUI>();
    // Waits for the fade to finish, but no more than 600 further frames, and then carries on
    // either way.
    for (int i = 0; i < 10 * FramesPerSecond && fade.IsFading(); ++i)
        Step();
    // The order matters: shelves can be stocked only once their units are bought, and BuyBoxes
    // uses the shop window that BuyUnits opened and closes it at the end. The first step to fail
    // stops the chain and leaves its reason in error.
    return BuyUnits(error) && BuyBoxes(error) && StockShelves(error) && OpenStore(error);
}

bool BenchShop::BuyUnits(std::string& error) {
    ShopUI& shop = UIController::Instance->Get<ShopUI>();
    shop.Open();
    if (shop.EquipmentButton()) shop.EquipmentButton()->Press();
    Step(FramesPerSecond / 2);
    auto* points = SystemsScope::Get<ProductPoints>();
    if (!points || !shop.ShelvesUI()) {
        error = "the level has no shelf units to buy";
        return false;
    }
    for (ShelfType kind : Kinds) {
        // Each press should use up a place, so the loop ends when the kind has none left. A row
        // that is missing or cannot be pressed ends it with an error instead of looping for ever.
        // The row is fetched again each time round, after the frames that follow a purchase.
        while (points->HasPlaceFor(kind)) {
            const ShopListElement* row = shop.ShelvesUI()->GetElementByType(kind);
            if (!row || !Usable(row->GetBuyButton())) {
                error = "the equipment page does not sell another " + std::string(ToString(kind)) + " unit";
                return false;
            }
            row->GetBuyButton()->Press();
            Step(2);
        }
    }
    return true;
}

bool BenchShop::BuyBoxes(std::string& error) {
    ShopUI& shop = UIController::Instance->Get<ShopUI>();
    if (shop.GroceriesButton()) shop.GroceriesButton()->Press();
    Step(FramesPerSecond / 2);
    IBoxStorage* boxes = SystemsScope::Get<IBoxStorage>();
    const auto* products = Configs::Get<Drovi::Configs::ProductsConfig>();
    if (!boxes || !products || products->Products.empty() || !shop.GroceriesUI()) {
        error = "the level has no box storage or no groceries to buy";
        return false;
    }
    // Goes round the product list, one press a turn, until the storage is full. A product that
    // cannot be bought is passed over but still uses up a turn, so the limit of four rounds, 80
    // turns for 20 products, ends the loop if nothing more is sold.
    for (std::size_t i = 0; boxes->HasFreeSpaces(); ++i) {
        if (i >= 4 * products->Products.size()) {
            error = "the grocery page stopped selling boxes before the storage was full";
            return false;
        }
        const ProductType product = products->Products[i % products->Products.size()].Type;
        const ShopListElement* row = shop.GroceriesUI()->GetElementByType(product);
        if (row && Usable(row->GetBuyButton())) row->GetBuyButton()->Press();
        Step(2);
    }
    shop.Close();
    Step(FramesPerSecond / 2);
    return true;
}

bool BenchShop::StockShelves(std::string& error) {
    const auto* points = SystemsScope::Get<ProductPoints>();
    const auto* products = Configs::Get<Drovi::Configs::ProductsConfig>();
    if (!points || !products) {
        error = "the level has no shelf units";
        return false;
    }
    // Each empty shelf takes the next product that fits it, so every product is on show.
    std::size_t next = 0;
    for (const auto& unit : points->GetItemStorages(true)) {
        for (const auto& shelf : unit->Shelves()) {
            // Shelves that already hold something are left as they are.
            if (!shelf || !shelf->IsEmptyShelf()) continue;
            // At most one full round of the products is tried for each shelf, while next carries
            // on from shelf to shelf. With products A, B and C, the first shelf takes A and the
            // second starts at B; if B does not fit there, it tries C.
            for (std::size_t tries = 0; tries < products->Products.size(); ++tries, ++next) {
                const ProductType product = products->Products[next % products->Products.size()].Type;
                if (!shelf->HasFreePlacesForType(product)) continue;
                shelf->ApplyData({product, MaxAmount});
                // The break skips the loop's own increment, so next is moved on here; otherwise
                // the following shelf would start with the same product again.
                ++next;
                break;
            }
            // Also catches a shelf that none of the products fitted, since it is still empty at
            // this point.
            if (shelf->HasFreePlaces()) {
                error = "a shelf of " + unit->Owner().Name() + " cannot be filled";
                return false;
            }
        }
    }
    Step(2);
    return true;
}

bool BenchShop::OpenStore(std::string& error) {
    engine::Scene* level = Level();
    const engine::Ref<SignBoard> sign = level ? level->FindComponent<SignBoard>() : nullptr;
    if (!sign) {
        error = "the level has no sign board";
        return false;
    }
    // Opens the shop through the sign's own tap handler, the last step of Fill.
    sign->TapInteract();
    Step(FramesPerSecond / 2);
    return true;
}

void BenchShop::KeepCrowded() {
    // The cooldown counts calls, not time, so this belongs once before each frame. After a spawn
    // 60 calls only count down, and the next one may spawn again.
    if (_spawnCooldown > 0) {
        --_spawnCooldown;
        return;
    }
    CustomerSystem* customers = SystemsScope::Get<CustomerSystem>();
    const CustomersConfig* config = Configs::Get<CustomersConfig>();
    // With enough shoppers the cooldown stays at zero, so one who leaves is replaced at the next
    // call.
    if (!customers || !config || customers->CustomersCount() >= Shoppers) return;
    customers->SpawnMarketCustomer(*config);
    _spawnCooldown = ShopperSpacing;
}

bool BenchShop::Crowd(std::string& error) {
    for (int frame = 0; frame < CrowdTimeout; ++frame) {
        // Passers-by are only waited for, as nothing here brings them in; shoppers are added by
        // KeepCrowded. Both counts must be reached at the same moment, within 9000 frames.
        if (ShopperCount() >= Shoppers && PasserByCount() >= PassersBy) return true;
        KeepCrowded();
        Step();
    }
    error = "the shop did not fill with " + std::to_string(Shoppers) + " shoppers and " + std::to_string(PassersBy) +
            " passers-by in time (" + std::to_string(ShopperCount()) + " and " + std::to_string(PasserByCount()) + ")";
    return false;
}

void BenchShop::Pose(const ViewPose& pose) {
    Player* player = Player::Instance.Get();
    if (!player) return;
    engine::Transform& body = player->GetTransform();
    body.SetPosition(pose.position);
    // The turn goes to the body and the tilt to the camera's mount, so the body stays upright when
    // the view looks down.
    body.SetEulerAngles({0, pose.yaw, 0});
    if (player->CameraPlace) player->CameraPlace->SetLocalEulerAngles({pose.pitch, 0, 0});
}

ViewPose BenchShop::CurrentPose() {
    const Player* player = Player::Instance.Get();
    if (!player) return {};
    ViewPose pose;
    pose.position = player->GetTransform().Position();
    pose.yaw = player->GetTransform().EulerAngles().y;
    if (player->CameraPlace) {
        pose.pitch = player->CameraPlace->LocalEulerAngles().x;
        // Brings angles above 180 into the signed form, so a slight look upwards reads as -10 and
        // not as 350.
        if (pose.pitch > 180) pose.pitch -= 360;
    }
    return pose;
}

std::vector<ViewPose> BenchShop::CandidatePoses() {
    std::vector<ViewPose> poses;
    const Player* player = Player::Instance.Get();
    engine::Application* app = engine::Application::Current();
    auto* physics = app ? app->Module<engine::PhysicsWorld>() : nullptr;
    if (!player || !physics) return poses;
    // All places share the height at which the player stands now, so call this when the player is
    // on the floor.
    const float floorY = player->GetTransform().Position().y;
    // The room is 10 m wide (x) and 12 m deep (z), centred on the origin.
    std::vector<engine::Ref<engine::Collider>> hits;
    // The extra 0.01 in the limits allows for rounding in the float steps. The loops visit 8 by 9
    // places, 72 in all, which at 16 views each makes at most 1152 poses.
    for (float x = -4.5f; x <= 4.51f; x += GridStep) {
        for (float z = -5.5f; z <= 5.51f; z += GridStep) {
            const engine::Vec3 feet(x, floorY, z);
            // The lower centre is 0.40 m up and the radius 0.35 m, so the capsule ends 0.05 m
            // above the floor and does not count the floor as an obstacle.
            physics->OverlapCapsule(feet + engine::Vec3(0, Clearance + 0.05f, 0), feet + engine::Vec3(0, EyeHeight, 0),
                                    Clearance, hits, engine::Layers::All, engine::QueryTriggers::Ignore);
            // The player's own colliders are ignored, or the place where the player stands would
            // always seem taken.
            bool blocked = false;
            for (const auto& c : hits)
                blocked = blocked || (c && !c->GetTransform().IsChildOf(player->GetTransform()));
            if (blocked) continue;
            // Eight directions, each looking level and 25 degrees tilted, give the 16 views of a
            // free place.
            for (int yaw = 0; yaw < 360; yaw += 45) {
                for (float pitch : {0.0f, 25.0f})
                    poses.push_back({feet, static_cast<float>(yaw), pitch});
            }
        }
    }
    return poses;
}

} // namespace app
