/*
 * Builds the shop's people and checks their geometry, their walk and their animator states, then
 * takes pictures of them for the gallery. Stand puts a person under a holder object and gives it
 * an animator, and the tests move that animator forward by hand and read the bones' world
 * positions after each step. The tests that loop over people destroy the holder before the next
 * one is made. The gallery tests go through Pose instead, which freezes a state at a chosen time
 * and records the holder with the fixture. Model sizes are in metres, and the people face -z,
 * which is why the cameras stand at negative z.
 */
#include "content/models/emotion_bubble.h"
#include "content/models/gallery_shots.h"
#include "content/models/groceries.h"
#include "content/models/people.h"
#include "content/models/person_animation.h"
#include "content/models/shop_props.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <set>
#include <string>

using namespace engine;
using namespace content;

namespace {

// An exclusive limit: a person with exactly this many triangles already fails the check.
constexpr std::size_t TriangleBudget = 3000;

/// A person standing in the scene with its animator.
struct Posed {
    // The person is placed under this object, so destroying it takes the root, the bones and
    // whatever hangs from a grip.
    SceneObject* holder = nullptr;
    SceneObject* root = nullptr;
    Animator* animator = nullptr;

    // The bone pointer is dereferenced at once, so the name has to be one the animator knows.
    // Attachment points such as "GripR" and "HeadTop" are found in the same way as limbs.
    [[nodiscard]] Transform& Find(std::string_view name) const { return *animator->Bone(name); }
};

// `index` picks the controller and `person` supplies the body, so both must describe the same
// person. `yaw` is in degrees and turns the root, while the holder keeps its default place.
Posed Stand(int index, const Person& person, Vec3 at = Vec3(0), float yaw = 0) {
    auto& holder = SceneObject::Create("Holder");
    auto& root = PutPerson(holder.GetTransform(), person, {at, Vec3(0, yaw, 0)});
    auto& animator = root.Add<Animator>(PersonController(index));
    return {&holder, &root, &animator};
}

/// Shows a model held at a place of a posed person.
void Hold(const Posed& p, std::string_view grip, const Model& model, const Place& place) {
    // As a child of the grip, the model follows the hand through later animation steps, and the
    // place is read in the grip's own space.
    auto& o = SceneObject::Create("Held", &p.Find(grip));
    o.GetTransform().SetLocalPosition(place.position);
    o.GetTransform().SetLocalEulerAngles(place.eulerDegrees);
    o.GetTransform().SetLocalScale(Vec3(place.scale));
    o.Add<MeshRenderer>(model.opaque);
}

TEST(People, EveryoneBuildsWithAllPartsPlacesAndWithinBudget) {
    // A repeated name would collapse into one entry, which the size check after the loop then
    // catches.
    std::set<std::string> names;
    // An output stream does not create missing folders, so this has to come before it is opened.
    std::filesystem::create_directories(CM_GALLERY_DIR);
    std::ofstream out(std::string(CM_GALLERY_DIR) + "/people.txt");
    for (int i = 0; i < PersonCount; ++i) {
        const Person p = BuildPerson(i);
        EXPECT_EQ(p.name, PersonName(i));
        names.insert(p.name);
        for (std::size_t b = 0; b < BoneCount; ++b) {
            const PersonPart& part = p.parts[b];
            // The parts array is indexed by bone, so each part has to sit in the slot of its own
            // bone.
            EXPECT_EQ(static_cast<std::size_t>(part.bone), b) << p.name;
            // This stops the test instead of only noting a failure, because the lines below
            // dereference the mesh. Thighs need a mesh too, even one without triangles.
            ASSERT_TRUE(part.model.opaque) << p.name << " " << BoneName(part.bone);
            // A long dress hides the thighs, which then draw nothing.
            if (part.bone != Bone::LegL && part.bone != Bone::LegR) {
                EXPECT_GT(part.model.opaque->TriangleCount(), 20u) << p.name << " " << BoneName(part.bone);
            }
        }
        EXPECT_GT(p.TriangleCount(), 800u) << p.name;
        EXPECT_LT(p.TriangleCount(), TriangleBudget) << p.name;
        // Standing: the soles on the floor, the head top over the head, the hands by the hips.
        for (Bone foot : {Bone::FootL, Bone::FootR}) {
            // The mesh bounds are in the part's own space. The rest transform carries them to
            // where the foot stands, so min.y is the height of the sole, allowed 5 mm either way.
            const Bounds b = TransformBounds(p.Part(foot).model.opaque->GetBounds(), p.RestTransform(foot));
            EXPECT_NEAR(b.min.y, 0, .005f) << p.name;
        }
        const Vec3 top = p.RestPosition("head.top");
        const Vec3 right = p.RestPosition("hand.right");
        const Vec3 left = p.RestPosition("hand.left");
        EXPECT_GT(top.y, 1.1f) << p.name;
        EXPECT_LT(top.y, 1.95f) << p.name;
        EXPECT_LT(right.x, -.15f) << p.name << ": the right hand is on the person's right, -x";
        EXPECT_GT(left.x, .15f) << p.name;
        // The rest pose is symmetrical, so the hands may differ in height by no more than a tenth
        // of a millimetre.
        EXPECT_NEAR(right.y, left.y, 1e-4f) << p.name;
        EXPECT_GT(right.y, .3f) << p.name;
        EXPECT_LT(right.y, p.body.hipHeight + .1f) << p.name;
        out << p.name << "\t" << p.TriangleCount() << " triangles\t" << top.y << " m tall\n";
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(PersonCount));
    // Valid indices end at PersonCount - 1, so this is the first one past the end. The cast
    // discards a result that the test has no use for.
    EXPECT_THROW((void)BuildPerson(PersonCount), std::out_of_range);
}

/// The planted foot moves back under the hips at the walking speed, and stays on the floor.
class PeopleWalk : public testing_support::EngineTest {};

TEST_F(PeopleWalk, PlantedFootKeepsPaceWithTheStatedWalkingSpeed) {
    for (int i = 0; i < PersonCount; ++i) {
        const Person person = BuildPerson(i);
        const Posed p = Stand(i, person);
        // Playing the state is not enough: with Speed at 0 the animator would leave Walk for Idle
        // during the samples.
        p.animator->SetFloat("Speed", 1);
        p.animator->Play("Walk");
        const float period = WalkCycleSeconds(person.body);
        EXPECT_GT(period, .35f) << person.name;
        EXPECT_LT(period, 1.2f) << person.name;
        constexpr float Dt = 1.0f / 240;
        std::vector<Vec3> track;
        // Two full cycles are sampled, so at least one whole stance is seen wherever the cycle
        // starts. A period of .6 s gives about 2 * .6 * 240 = 288 samples.
        for (int k = 0; k < static_cast<int>(2 * period / Dt); ++k) {
            p.animator->Advance(Dt);
            track.push_back(p.Find("FootL").Position());
        }
        float floor = 1e9f;
        for (Vec3 f : track)
            floor = std::min(floor, f.y);
        EXPECT_NEAR(floor, .07f, .003f) << person.name << ": the ankle rides 7 cm over the sole, on the floor";
        // Samples where the foot is down (and its neighbours too): there it must run back at the speed.
        float distance = 0;
        float time = 0;
        // The bounds leave out the first and last samples, so k - 1 and k + 1 both exist. Writing
        // k + 1 < size also avoids an unsigned wrap on an empty track.
        for (std::size_t k = 1; k + 1 < track.size(); ++k) {
            auto down = [&](std::size_t j) { return std::abs(track[j].y - .07f) < .0015f; };
            // Asking for three low samples in a row drops the moments of landing and lifting off,
            // when the ankle is near floor height but not yet, or no longer, moving at walking
            // speed.
            const bool planted = down(k - 1) && down(k) && down(k + 1);
            if (!planted) continue;
            // The person walks on the spot facing -z, so a planted foot slides towards +z and the
            // step is positive.
            const float step = track[k + 1].z - track[k].z;
            // One sample may stray by 20% of the speed, while the average over all planted samples
            // below may stray by only 5%.
            EXPECT_NEAR(step / Dt, WalkSpeed, WalkSpeed * .2f) << person.name << " at sample " << k;
            distance += step;
            time += Dt;
        }
        // It also guards the next line, which divides by this time.
        ASSERT_GT(time, period * .6f) << person.name << ": the foot is down for over half the cycle";
        EXPECT_NEAR(distance / time, WalkSpeed, WalkSpeed * .05f) << person.name;
        DestroyImmediate(*p.holder);
    }
}

class PeopleAnimator : public testing_support::EngineTest {};

TEST_F(PeopleAnimator, EveryoneHoldsThePaymentUpOverTheCounterAndClearOfTheFace) {
    // Held out across the counter, the payment stands clear above the belt's rails, and below the
    // eyes or out beside the face, where it hides none of it.
    const float over = TillCounter().At("belt.start").position.y + .07f;
    for (int i = 0; i < PersonCount; ++i) {
        const Person person = BuildPerson(i);
        const Posed p = Stand(i, person);
        p.animator->SetTrigger("HandUp");
        // 180 steps of 1/60 s make three seconds, enough for the arm to finish rising. The raised
        // state then holds, so the exact moment of reading does not matter.
        for (int k = 0; k < 180; ++k)
            p.animator->Advance(1.0f / 60);
        Transform& payment = SceneObject::Create("Payment", &p.Find("GripR")).GetTransform();
        payment.SetLocalPosition(PaymentInHand().position);
        EXPECT_GT(payment.Position().y, over) << person.name;
        // The point is taken through the head bone, so it follows any nod or tilt of the pose.
        const Vec3 eyes = p.Find("Head").TransformPoint({0, HeadMiddle, 0});
        // Either condition is enough. With the eyes at 1.50 m, a payment at 1.40 m is .10 m lower
        // and passes, while one at 1.45 m passes only if it is over .25 m to the side.
        const bool below = eyes.y - payment.Position().y > .08f;
        const bool beside = std::abs(eyes.x - payment.Position().x) > .25f;
        EXPECT_TRUE(below || beside) << person.name << ": the payment at " << payment.Position().y - eyes.y
                                     << " m from the eyes' height and " << payment.Position().x - eyes.x
                                     << " m to their side";
        DestroyImmediate(*p.holder);
    }
}

TEST_F(PeopleAnimator, StatesFollowSpeedAndTriggersAndComeBackToIdle) {
    const Person person = BuildPerson(3);
    const Posed p = Stand(3, person);
    Animator& a = *p.animator;
    // Runs whole frames until the time is reached, so a length is rounded up to a frame: .1 s
    // takes at least six steps.
    auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            a.Advance(1.0f / 60);
    };
    run(.1f);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetFloat("Speed", .8f);
    run(.5f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Walk"));
    a.SetFloat("Speed", 0);
    run(.5f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Idle"));

    // Each of these triggers shares its name with the state it starts, which lets one string serve
    // for both.
    for (const char* trigger : {"Choose", "Take"}) {
        a.SetTrigger(trigger);
        run(.4f);
        EXPECT_TRUE(a.CurrentStateInfo().IsName(trigger)) << trigger;
        run(3.5f);
        EXPECT_TRUE(a.CurrentStateInfo().IsName("Idle")) << trigger << " goes back to standing";
    }

    // The raised hand stays up until it is told to come down.
    a.SetTrigger("HandUp");
    run(3);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("HandUp"));
    // Kept as a value, since the hand moves on and the lowered position is compared with this one
    // further down.
    const Vec3 raised = p.Find("HandR").Position();
    EXPECT_GT(raised.y, p.Find("Torso").Position().y + .2f) << "the hand is up by the chest";
    const Vec3 grip = p.Find("GripR").Position();
    Transform& card = SceneObject::Create("Card", &p.Find("GripR")).GetTransform();
    card.SetLocalPosition(PaymentInHand().position);
    card.SetLocalEulerAngles(PaymentInHand().eulerDegrees);
    // The payment stands up out of the fist and faces forward, towards the till.
    EXPECT_GT(card.Up().y, .85f);
    // The person faces -z. When the card's forward axis points to +z, its printed side at -z looks
    // the same way as the person.
    EXPECT_GT(card.Forward().z, .85f) << "its face (its -z) looks the person's way";
    EXPECT_GT(card.Position().y, grip.y);
    a.SetTrigger("HandDown");
    // Short enough to catch the lowering motion itself; the further second lets it finish and
    // return to Idle.
    run(.3f);
    EXPECT_TRUE(a.IsInState("HandDown"));
    run(1);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Idle"));
    EXPECT_LT(p.Find("HandR").Position().y, raised.y - .2f);

    for (const char* joy : {"Joy1", "Joy2"}) {
        a.Play(joy);
        run(.45f);
        EXPECT_TRUE(a.CurrentStateInfo().IsName(joy));
        run(2.5f);
        EXPECT_TRUE(a.CurrentStateInfo().IsName("Idle")) << joy;
    }

    // Moving off in the middle of a one-off motion walks at once.
    a.SetTrigger("Take");
    // Take was still playing after .4 s in the loop above, so .3 s is in the middle of it and Walk
    // has to interrupt it.
    run(.3f);
    a.SetFloat("Speed", 1);
    run(.4f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Walk"));

    // The cheer leaves the floor.
    a.SetFloat("Speed", 0);
    // Lets the walk fade back to standing first, so the height read next is a true resting height
    // for the hips.
    run(1);
    const float standing = p.Find("Hips").Position().y;
    a.Play("Joy1");
    float highest = 0;
    for (int k = 0; k < 60; ++k) {
        a.Advance(1.0f / 60);
        // The peak is kept frame by frame over one second, because the hips may be down again by
        // the last frame.
        highest = std::max(highest, p.Find("Hips").Position().y);
    }
    EXPECT_GT(highest, standing + .05f);
}

TEST(People, PropsAndBubblesHaveTheirPlaces) {
    const Model card = BankCard();
    const Vec3 size = card.opaque->GetBounds().Size();
    EXPECT_NEAR(size.x, .18f, .01f);
    EXPECT_NEAR(size.y, .118f, .01f);
    EXPECT_LT(card.TriangleCount(), 600u);
    for (Bubble b : AllBubbles) {
        const Model bubble = EmotionBubble(b);
        const Bounds bounds = bubble.opaque->GetBounds();
        // With the origin at the tail's tip, a bubble can be hung on a head top without an offset.
        EXPECT_NEAR(bounds.min.y, 0, .01f) << BubbleName(b) << " stands on the tip of its tail";
        EXPECT_NEAR(bounds.Size().x, .3f, .02f) << BubbleName(b);
        EXPECT_NEAR(bounds.Size().y, .33f, .02f) << BubbleName(b);
        EXPECT_LT(bubble.TriangleCount(), 1500u) << BubbleName(b);
        // The bubble's face is on its -z side, so the icon may lie in front of the foremost point
        // or at most 1 cm behind it.
        EXPECT_LT(bubble.At("icon").position.z, bounds.min.z + .01f) << "the icon is on the face";
    }
}

/// Pictures of the people, offscreen, in the day light.
class PeopleGallery : public models_testing::GalleryShots {
protected:
    /// Stands a person at `at`, posed in `state` at `normalized` time, with what it carries.
    Posed Pose(int index, Vec3 at, float yaw, std::string_view state, float normalized) {
        const Person person = BuildPerson(index);
        Posed p = Stand(index, person, at, yaw);
        // The gallery tests do not destroy their people themselves, so the holder goes into the
        // fixture's list.
        _shown.push_back(p.holder);
        if (state == "Walk") p.animator->SetFloat("Speed", 1);
        p.animator->Play(state, normalized);
        // A step of zero length applies the pose at the chosen time to the bones without moving
        // past it.
        p.animator->Advance(0);
        return p;
    }

    void Shoot(const std::string& name, Vec3 eye, Vec3 target, float fov, Color background, int width, int height) {
        GalleryShots::Shoot(
            name,
            [&](Transform& t) {
                // The position comes first, since the direction to the target depends on where the
                // camera stands.
                t.SetPosition(eye);
                t.LookAt(target);
            },
            fov, 100, background, width, height);
    }
};

/// How each person stands for the line-up, and what they carry.
struct LineUp {
    const char* state;
    // Normalized time within the state, as Pose expects: 0 is its start and 1 its end.
    float time;
    bool bag;
    int held; ///< 0 nothing, 1 a note, 2 a card, 3 an apple, 4 milk.
};

// Row i belongs to person i. Too many rows would not compile, but too few would, leaving a null
// state name for the last people, so a new person needs a row here.
const LineUp Poses[PersonCount] = {{"Walk", .3f, true, 0},   {"Joy1", .3f, false, 0}, {"Idle", 0, true, 0},
                                   {"HandUp", 1, false, 1},  {"Idle", 0, true, 0},    {"Take", .45f, false, 3},
                                   {"Joy2", .38f, true, 0},  {"Walk", .8f, true, 0},  {"Idle", .5f, false, 0},
                                   {"Idle", 0, true, 0},     {"HandUp", 1, false, 2}, {"Joy1", .3f, false, 0},
                                   {"Take", .45f, false, 4}, {"HandUp", 1, false, 1}};

Color Card(std::size_t i) {
    static const char* cards[] = {"#DCE6F8", "#CDEBE0", "#FDE7C4", "#FCE0DA"};
    // The colours repeat after four: person 5 gets 5 % 4 = 1, the second one.
    return Color::Hex(cards[i % 4]);
}

TEST_F(PeopleGallery, LineUpOfEveryone) {
    const Model bag = ShoppingBag();
    const Model note = Banknote(5);
    const Model card = BankCard();
    const Model apple = GroceryModel(Grocery::Apple);
    const Model milk = GroceryModel(Grocery::Milk);
    auto dress = [&](int i, const Posed& p) {
        const LineUp& l = Poses[i];
        if (l.bag) Hold(p, "GripL", bag, BagInHand());
        if (l.held == 1) Hold(p, "GripR", note, PaymentInHand());
        if (l.held == 2) Hold(p, "GripR", card, PaymentInHand());
        // Covers both groceries: 3 gives the apple and anything above it the milk. They share one
        // place, tilted and slightly shrunk to sit in the hand.
        if (l.held >= 3) Hold(p, "GripR", l.held == 3 ? apple : milk, {Vec3(0, -.07f, -.06f), Vec3(-80, 0, 0), .9f});
    };
    // Each on a card of their own, as a product sheet shows them.
    for (int i = 0; i < PersonCount; ++i) {
        const Posed p = Pose(i, Vec3(0), 0, Poses[i].state, Poses[i].time);
        dress(i, p);
        const float yaw = glm::radians(20.0f);
        const Vec3 target(0, .78f, 0);
        // At 20 degrees the offset is about (.34, .28, -.94) * 5.2, which puts the eye near (1.78,
        // 2.24, -4.89): in front, a little to one side and looking down.
        const Vec3 eye = target + Vec3(std::sin(yaw), .28f, -std::cos(yaw)) * 5.2f;
        Shoot("person_" + std::string(PersonName(i)), eye, target, 22, Card(static_cast<std::size_t>(i)), 340, 520);
    }
    // All fourteen in two rows, to compare their sizes.
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 7; ++k) {
            // Row 0 shows people 0 to 6 and row 1 people 7 to 13, so the picture names depend on
            // the order of the people. Across a row, x runs from -2.16 to 2.16.
            const int i = row * 7 + k;
            const Posed p = Pose(i, Vec3((static_cast<float>(k) - 3) * .72f, 0, 0), 0, "Idle", .2f);
            (void)p;
        }
        Shoot(row == 0 ? "people_lineup_women" : "people_lineup_men", Vec3(0, 1.3f, -7.4f), Vec3(0, .8f, 0), 30,
              Color::Hex("#FFF6E3"), 1400, 620);
    }
}

TEST_F(PeopleGallery, EachMotionAtFourMoments) {
    const Model bag = ShoppingBag();
    const Model note = Banknote(10);
    const Model card = BankCard();
    for (Motion m : AllMotions) {
        const std::string state(MotionName(m));
        // These motions reach forward or stride, so they are shown in profile, where the movement
        // is not foreshortened.
        const bool side = m == Motion::Walk || m == Motion::Take;
        for (int k = 0; k < 4; ++k) {
            const int who = m == Motion::HandUp || m == Motion::HandDown ? 10 : m == Motion::Walk ? 0 : 7;
            // The walk repeats, so its moments are 0, .25, .5 and .75. The others are shifted to
            // .12, .37, .62 and .87, which avoids the very start, where little has happened yet.
            const float t = static_cast<float>(k) / 4 + (m == Motion::Walk ? 0 : .12f);
            const Vec3 at((static_cast<float>(k) - 1.5f) * .85f, 0, 0);
            const Posed p = Pose(who, at, side ? -90 : -15, state == "IdleLook" ? "Idle" : state, t);
            // IdleLook is no state of its own but a blend inside Idle. The parameter is set after
            // Pose, so another zero step is needed to bring it into the bones.
            if (state == "IdleLook") {
                p.animator->SetFloat("IdleBlend", 1);
                p.animator->Advance(0);
            }
            if (who == 0 || who == 7) Hold(p, "GripL", bag, BagInHand());
            if (who == 10) Hold(p, "GripR", card, PaymentInHand());
        }
        Shoot("motion_" + state, Vec3(0, 1.25f, -4.6f), Vec3(0, .78f, 0), 30, Color::Hex("#FFE9BE"), 1200, 520);
    }
}

TEST_F(PeopleGallery, BubblesOverHeads) {
    const Model product = GroceryModel(Grocery::Cheese);
    for (std::size_t i = 0; i < AllBubbles.size(); ++i) {
        // Needs one entry for each bubble, as the index is not checked.
        const int who = std::array{0, 3, 9, 5}[i];
        // Centres the four on x = 0, at -1.2, -.4, .4 and 1.2.
        const Vec3 at((static_cast<float>(i) - 1.5f) * .8f, 0, 0);
        const Posed p = Pose(who, at, -10, "Idle", .3f);
        auto& bubble = SceneObject::Create("Bubble", &p.Find("HeadTop"));
        const Model model = EmotionBubble(AllBubbles[i]);
        bubble.Add<MeshRenderer>(model.opaque);
        if (AllBubbles[i] == Bubble::Product) {
            auto& icon = SceneObject::Create("Icon", &bubble.GetTransform());
            const Place at = model.At("icon");
            // Lowered by 7 cm and moved 2 cm towards -z, the viewer's side, so that the product
            // stands in front of the bubble's face instead of sinking into it.
            icon.GetTransform().SetLocalPosition(at.position + Vec3(0, -.07f, -.02f));
            icon.GetTransform().SetLocalScale(Vec3(.75f));
            icon.Add<MeshRenderer>(product.opaque);
        }
    }
    Shoot("people_bubbles", Vec3(0, 1.5f, -6), Vec3(0, 1.0f, 0), 30, Color::Hex("#DCE6F8"), 1100, 600);
}

} // namespace
