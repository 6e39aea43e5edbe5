#include "content/play/play_rig.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "game/day/working_day_system.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_spawn_place.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/floor/trash_can.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/player/player.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

using namespace play_testing;
using engine::Vec2;
using engine::Vec3;
using SystemLocator::SystemsScope;

namespace {

/// A standing point in an object's own frame (metres; its front faces -z) and the view taken
/// there: turned squarely to the object, looking as far down as the game levels the eye to, or
/// looking at the touch point itself.
struct Standing {
    Vec3 at;
    bool lookAtTarget = false;
};

std::string Describe(const Standing& s) {
    return engine::Format("standing at {0:F2}, {1:F2}{2}", s.at.x, s.at.z, s.lookAtTarget ? ", looking at it" : "");
}

/// The shop on its first day, every tutorial done: the first fruit stand empty and unlocked, the
/// store closed at nine in the morning and boxes of bananas waiting on the pallet. The player walks
/// up to each object as a person does, turns to it and touches it where the picture shows it.
class Reach : public PlayRig {
protected:
    static constexpr float LEVEL_PITCH = Player::LOOK_AT_PITCH;

    static BoxStorage& Storage() { return *dynamic_cast<BoxStorage*>(SystemsScope::Get<IBoxStorage>()); }
    static bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }
    static bool Settled() { return Carrying() && !Player::Instance->IsContainerInFlight(); }

    void StartOnTheFirstDay(int boxes) {
        engine::Preferences prefs(files);
        prefs.SetInt(Drovi::Storages::Storages::DATA_VERSION_KEY, Drovi::Storages::Storages::DATA_VERSION);
        prefs.Save();
        std::string saved;
        for (int i = 0; i < boxes; ++i)
            saved += std::string(i ? "," : "") + R"({"ProductType":1,"Amount":12})";
        files->files["GameStorage.json"] =
            R"({"IsInitialLaunch":false,"Level":1,"Coins":10,"LevelClockTime":32400,)"
            R"("ProductPointsStates":[{"ShelfType":1,"ShelfStates":[{"ProductType":0,"Amount":0},)"
            R"({"ProductType":0,"Amount":0},{"ProductType":0,"Amount":0}]}],)"
            R"("PurchasedBoxesData":[)" +
            saved + R"(],"CompletedTutorialsIndexes":[0,1,2,3,4]})";
        StartInTheShop();
    }

    /// Puts the player at a standing point given in `object`'s frame, turned squarely to `target`,
    /// with the eye levelled as the game levels it, or looking straight at `target`.
    void StandAt(const engine::Transform& object, const Standing& s, Vec3 target) {
        const Vec3 at = object.TransformPoint(s.at);
        engine::Transform& body = Player::Instance->GetTransform();
        body.SetPosition({at.x, 0, at.z});
        const Vec3 to = target - body.Position();
        body.SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
        const Vec3 eye = Player::Instance->CameraPlace->Position();
        const float pitch =
            s.lookAtTarget ? glm::degrees(std::atan2(eye.y - target.y, std::hypot(to.x, to.z))) : LEVEL_PITCH;
        Player::Instance->CameraPlace->SetLocalEulerAngles({pitch, 0, 0});
        StepSeconds(0.4f);
    }

    /// The screen rectangle the carried box covers, if one is carried.
    [[nodiscard]] static std::optional<std::pair<Vec2, Vec2>> BoxOnScreen() {
        if (!Carrying()) return std::nullopt;
        const engine::Camera* eye = engine::Camera::Main();
        const auto box = Player::Instance->CurrentContainer();
        const engine::Aabb bounds = box->BoxComponent().Owner().Get<engine::BoxCollider>()->WorldBounds();
        Vec2 low(1e9f), high(-1e9f);
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.y : bounds.min.y,
                              (i & 4) ? bounds.max.z : bounds.min.z);
            const Vec3 p = eye->WorldToScreenPoint(corner);
            low = glm::min(low, Vec2(p.x, p.y));
            high = glm::max(high, Vec2(p.x, p.y));
        }
        return std::make_pair(low, high);
    }

    /// Where the picture shows `target` to the player: on the screen and not under the carried box.
    [[nodiscard]] std::optional<Vec2> Shown(Vec3 target) {
        const auto at = bot().OnScreen(target);
        if (!at) return std::nullopt;
        if (const auto box = BoxOnScreen();
            box && at->x > box->first.x && at->x < box->second.x && at->y > box->first.y && at->y < box->second.y)
            return std::nullopt;
        return at;
    }

    /// The middle of what takes the touch, where the finger points.
    static Vec3 TouchPoint(const engine::Component& object) {
        const auto collider = object.Owner().Get<engine::Collider>();
        return collider ? collider->WorldBounds().Center() : object.GetTransform().Position();
    }

    /// Taps the sign where the picture shows `board` and expects the tap to turn it.
    void TapTurns(const SignBoard& sign, Vec3 board) {
        const auto at = Shown(board);
        ASSERT_TRUE(at) << "the picture shows the sign";
        const bool open = sign.IsOpen();
        bot().Tap(*at);
        StepSeconds(0.3f);
        EXPECT_NE(sign.IsOpen(), open) << "the tap turns the sign";
    }

    void TakeABox() {
        BoxContainer& box = *Storage().GetContainers().back();
        const Vec3 at = box.GetTransform().Position();
        ASSERT_TRUE(bot().WalkTo(at, 1.3f));
        ASSERT_TRUE(bot().LookAt(at));
        ASSERT_TRUE(bot().TapAt(TouchPoint(box)));
        ASSERT_TRUE(RunUntil(Settled, 2));
    }
};

} // namespace

TEST_F(Reach, TheSignInTheDoorTakesItsTapFromWhereItIsReadSquarelyAhead) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstDay(0));
    auto& sign = Find<SignBoard>("Shop/Sign board");
    const engine::Transform& door = sign.GetTransform();
    // In the sign's frame, the shop lies towards -z and the floor 1.92 m below the nail.
    // The narrow view shows it near and readable from as far as a tap reaches, and the wide one
    // from well aside, on the way from the till.
    for (const Standing& s :
         {Standing{{0, -1.92f, -1.0f}}, Standing{{0, -1.92f, -1.5f}}, Standing{{0, -1.92f, -2.2f}},
          Standing{{0.5f, -1.92f, -1.5f}}, Standing{{-0.5f, -1.92f, -1.8f}, true}, Standing{{0, -1.92f, -3.6f}},
          Standing{{0.4f, -1.92f, -4.5f}}, Standing{{2.3f, -1.92f, -2.2f}, true},
          Standing{{-2.3f, -1.92f, -2.2f}, true}, Standing{{1.8f, -1.92f, -3.4f}}}) {
        SCOPED_TRACE(Describe(s));
        const Vec3 board = TouchPoint(sign);
        ASSERT_NO_FATAL_FAILURE(StandAt(door, s, board));
        ASSERT_NO_FATAL_FAILURE(TapTurns(sign, board));
    }
}

TEST_F(Reach, WhereverTheSignShowsItsOutlineATapTurnsIt) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstDay(0));
    auto& sign = Find<SignBoard>("Shop/Sign board");
    const engine::Transform& door = sign.GetTransform();
    // Stepping back into the shop from the doormat, squarely and aside: the outline is the
    // promise that a tap there lands.
    int outlined = 0;
    for (const float aside : {0.0f, 1.2f}) {
        for (float back = 1.0f; back < 6.0f; back += 0.1f) {
            const Standing s{{aside, -1.92f, -back}};
            SCOPED_TRACE(Describe(s));
            const Vec3 board = TouchPoint(sign);
            ASSERT_NO_FATAL_FAILURE(StandAt(door, s, board));
            if (!sign.IsInInteraction()) continue;
            ++outlined;
            ASSERT_NO_FATAL_FAILURE(TapTurns(sign, board));
        }
    }
    EXPECT_GT(outlined, 40);
}

TEST_F(Reach, ABoxOnThePalletIsTakenAndPutBackFromWhereThePictureShowsItNear) {
    // One box, on the first place, behind a free one, as a new player's first box stands.
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstDay(1));
    const engine::Transform& pallet = Storage().GetTransform();
    // In the pallet's frame, the shop lies towards +z.
    for (const Standing& s : {Standing{{0, 0, 1.2f}, true}, Standing{{0, 0, 2.2f}, true}, Standing{{0, 0, 3.0f}},
                              Standing{{1.2f, 0, 2.0f}, true}, Standing{{-1.2f, 0, 2.6f}}}) {
        SCOPED_TRACE(Describe(s));
        BoxContainer& box = *Storage().GetContainers().back();
        ASSERT_NO_FATAL_FAILURE(StandAt(pallet, s, TouchPoint(box)));
        const auto at = Shown(TouchPoint(box));
        ASSERT_TRUE(at) << "the picture shows the box";
        bot().Tap(*at);
        ASSERT_TRUE(RunUntil(Settled, 2)) << "the tap takes the box";
        // And back onto the place it came from, now free.
        ContainerSpawnPlace* free = nullptr;
        for (const auto& place : Storage().SpawnPlaces()) {
            if (!place->IsBusy()) free = place.Get();
        }
        ASSERT_NE(free, nullptr);
        ASSERT_NO_FATAL_FAILURE(StandAt(pallet, {s.at, true}, TouchPoint(*free)));
        const auto place = Shown(TouchPoint(*free));
        ASSERT_TRUE(place) << "the picture shows the free place";
        bot().Tap(*place);
        EXPECT_TRUE(RunUntil([] { return !Carrying(); }, 2)) << "the tap puts the box back";
    }
}

TEST_F(Reach, TheBinTakesTheCarriedBoxFromWhereThePictureShowsItNear) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstDay(4));
    auto& bin = Find<TrashCan>("Shop/Bin");
    const engine::Transform& t = bin.GetTransform();
    // In the bin's frame, the shop lies towards -z.
    for (const Standing& s : {Standing{{0, 0, -1.2f}, true}, Standing{{0, 0, -2.0f}, true},
                              Standing{{0, 0, -2.6f}, true}, Standing{{0.8f, 0, -1.8f}, true}}) {
        SCOPED_TRACE(Describe(s));
        ASSERT_NO_FATAL_FAILURE(TakeABox());
        ASSERT_NO_FATAL_FAILURE(StandAt(t, s, TouchPoint(bin)));
        const auto at = Shown(TouchPoint(bin));
        ASSERT_TRUE(at) << "the picture shows the bin";
        bot().Tap(*at);
        EXPECT_TRUE(RunUntil([] { return !Carrying(); }, 2)) << "the tap drops the box into the bin";
    }
}

TEST_F(Reach, AStandIsStockedFromWhereverItFillsTheViewAndItsShelfShowsAboveTheBox) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstDay(1));
    auto& stand = Find<ItemStorage>("Shop/Units/unit.fruits.0");
    const engine::Transform& t = stand.GetTransform();
    Shelf& middle = *stand.Shelves().at(1);
    ASSERT_NO_FATAL_FAILURE(TakeABox());
    // In the stand's frame, its front faces -z, 0.45 m from its middle; it is 1.35 m wide. From square
    // on, from either end and from aside, where its front is seen at a slant.
    for (const Standing& s :
         {Standing{{0, 0, -3.2f}}, Standing{{0, 0, -2.5f}}, Standing{{0.5f, 0, -2.2f}}, Standing{{-0.5f, 0, -2.2f}},
          Standing{{1.9f, 0, -1.6f}}, Standing{{-1.9f, 0, -1.6f}}, Standing{{0, 0, -1.5f}},
          Standing{{0, 0, -1.5f}, true}, Standing{{0.6f, 0, -1.1f}, true}, Standing{{-0.6f, 0, -1.1f}, true}}) {
        SCOPED_TRACE(Describe(s));
        ASSERT_NO_FATAL_FAILURE(StandAt(t, s, TouchPoint(middle)));
        const auto at = Shown(TouchPoint(middle));
        ASSERT_TRUE(at) << "the picture shows the middle shelf";
        const int before = middle.ItemsCount();
        ASSERT_TRUE(bot().HoldAt(TouchPoint(middle), 8));
        EXPECT_GT(middle.ItemsCount(), before) << "the hold stocks the shelf";
        StepSeconds(0.6f); // the stocked item walks the player to the stand point
    }
}
