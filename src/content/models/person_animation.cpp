#include "content/models/person_animation.h"

#include "content/models/person_look.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace content {

using engine::ClipProperty;
using engine::Vec3;

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Rad = 180 / Pi;

/// Of a walk cycle, the share each foot spends on the floor: over half, so both feet are down
/// for a moment at each step.
constexpr float Stance = .6f;

/// The bones' turns (Euler degrees) and the hips' offset from their rest height, at one moment.
struct Pose {
    std::array<Vec3, BoneCount> turn{};
    Vec3 hips{0};

    Vec3& operator[](Bone b) { return turn[static_cast<std::size_t>(b)]; }
    const Vec3& operator[](Bone b) const { return turn[static_cast<std::size_t>(b)]; }
};

/// Standing at ease: arms a little away from the body, elbows soft.
Pose Rest() {
    Pose p;
    p[Bone::ArmL] = {0, 0, 10};
    p[Bone::ArmR] = {0, 0, -10};
    p[Bone::ForearmL] = {8, 0, 0};
    p[Bone::ForearmR] = {8, 0, 0};
    return p;
}

/// The right hand held out across the counter to the cashier, the payment standing up in it at
/// the height of the chin, where the cashier sees it well clear of the belt and of its touch box;
/// a short body (a child) lifts its arm higher to get it there, and holds it further out to the
/// side, beside its face rather than in front of it.
Pose HandRaised(const Proportions& body) {
    constexpr float TallShoulder = 1.0f; ///< Metres: a shoulder this high lifts the arm no further.
    constexpr float LiftPerMetre = 200;  ///< Degrees more for each metre the shoulder is lower.
    constexpr float OutPerLift = .6f;    ///< Degrees out to the side for each degree more of lift.
    constexpr float Elbow = 12;          ///< Degrees the forearm bends up from the arm.
    const float shoulder = body.hipHeight + body.torso;
    const float lift = std::clamp((TallShoulder - shoulder) * LiftPerMetre, 0.0f, 50.0f);
    const float arm = 104 + lift;
    Pose p = Rest();
    p[Bone::ArmR] = {arm, 0, -12 - lift * OutPerLift};
    p[Bone::ForearmR] = {Elbow, 0, 0};
    p[Bone::HandR] = {PayingHandTurn - arm - Elbow, 0, 0};
    p[Bone::Torso] = {-8, -8, 0};
    p[Bone::Head] = {1, 4, 3};
    return p;
}

using Keys = std::vector<std::pair<float, Pose>>;

/// A curve through the values at the times, with Catmull-Rom slopes; a looping curve's slopes
/// wrap round so that its end meets its start smoothly, a one-off's ends are flat.
engine::Curve Smooth(const std::vector<float>& t, const std::vector<float>& v, bool loop, float length) {
    std::vector<engine::Keyframe> keys;
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < n) {
            slope = (v[i + 1] - v[i - 1]) / (t[i + 1] - t[i - 1]);
        } else if (loop && n > 2) {
            // The first and last keys are the same moment of the loop.
            slope = (v[1] - v[n - 2]) / (t[1] + (length - t[n - 2]));
        }
        keys.push_back({t[i], v[i], slope, slope});
    }
    return engine::Curve(std::move(keys));
}

engine::ClipPtr MakeClip(Motion motion, const Proportions& body, const Keys& keys, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(std::string(MotionName(motion)),
                                                        loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    const float length = keys.back().first;
    clip->SetLength(length);
    std::vector<float> times;
    for (const auto& k : keys)
        times.push_back(k.first);
    auto channel = [&](auto get) {
        std::vector<float> v;
        for (const auto& k : keys)
            v.push_back(get(k.second));
        return Smooth(times, v, loop, length);
    };
    for (std::size_t b = 0; b < BoneCount; ++b) {
        const std::string path = BonePath(static_cast<Bone>(b));
        clip->SetVectorCurves(path, ClipProperty::EulerX, channel([b](const Pose& p) { return p.turn[b].x; }),
                              channel([b](const Pose& p) { return p.turn[b].y; }),
                              channel([b](const Pose& p) { return p.turn[b].z; }));
    }
    clip->SetVectorCurves(BonePath(Bone::Hips), ClipProperty::PositionX,
                          channel([](const Pose& p) { return p.hips.x; }),
                          channel([&](const Pose& p) { return body.hipHeight + p.hips.y; }),
                          channel([](const Pose& p) { return p.hips.z; }));
    return clip;
}

/// How low the hips ride while walking, below standing, and how much they rise and fall.
float WalkDrop(const Proportions& b) { return .08f * b.hipHeight; }
float WalkBob(const Proportions& b) { return .02f * b.hipHeight; }

/// How far a planted foot travels back under the hips: as far as the leg reaches at the hips'
/// lowest, with a little to spare.
float StanceTravel(const Proportions& b) {
    const float leg = (b.thigh + b.shin) * .995f;
    const float down = b.thigh + b.shin - WalkDrop(b) - WalkBob(b);
    return 2 * .97f * std::sqrt(leg * leg - down * down);
}

/// The leg's turns that put the ankle `forward` metres ahead of the hip joint and `down` below it.
struct LegAngles {
    float thigh, shin, foot;
};

LegAngles SolveLeg(const Proportions& b, float forward, float down) {
    const float a = b.thigh;
    const float c = b.shin;
    const float r = std::clamp(std::sqrt(forward * forward + down * down), std::abs(a - c) + 1e-4f, (a + c) * .9999f);
    const float line = std::atan2(forward, down);
    const float atHip = std::acos(std::clamp((a * a + r * r - c * c) / (2 * a * r), -1.0f, 1.0f));
    const float atAnkle = std::acos(std::clamp((c * c + r * r - a * a) / (2 * c * r), -1.0f, 1.0f));
    const float thigh = line + atHip;
    const float shinWorld = line - atAnkle;
    return {thigh * Rad, (shinWorld - thigh) * Rad, -shinWorld * Rad};
}

Keys WalkKeys(const Proportions& b) {
    constexpr int Samples = 32;
    const float period = WalkCycleSeconds(b);
    const float travel = StanceTravel(b);
    const float lift = .1f * b.hipHeight;
    const float drop = WalkDrop(b);
    const float bob = WalkBob(b);
    Keys keys;
    for (int i = 0; i <= Samples; ++i) {
        const float phase = static_cast<float>(i) / Samples;
        Pose p = Rest();
        // The hips are lowest while both feet are down, just after each foot lands.
        const float hipOffset = -drop - bob * std::cos(4 * Pi * (phase - Stance / 2 + .25f));
        p.hips = {.012f * std::sin(2 * Pi * phase), hipOffset, 0};
        const float hip = b.hipHeight + hipOffset;
        for (int leg = 0; leg < 2; ++leg) {
            const float own = std::fmod(phase + (leg == 0 ? 0 : .5f), 1.0f);
            float forward;
            float ankle = .07f;
            float toe = 0;
            if (own < Stance) {
                // Planted: the foot runs back under the hips at the walking speed.
                forward = travel / 2 - travel * own / Stance;
            } else {
                // Swinging through: it leaves and lands still moving back with the floor, so the
                // path has no corner at either end.
                const float s = (own - Stance) / (1 - Stance);
                const float along = -travel * (1 - Stance) / Stance;
                const float s2 = s * s;
                const float s3 = s2 * s;
                forward = -travel / 2 * (2 * s3 - 3 * s2 + 1) + along * (s3 - 2 * s2 + s) +
                          travel / 2 * (-2 * s3 + 3 * s2) + along * (s3 - s2);
                ankle += lift * std::sin(Pi * s);
                toe = -14 * std::sin(Pi * s);
            }
            const LegAngles a = SolveLeg(b, forward, hip - ankle);
            const Bone thigh = leg == 0 ? Bone::LegL : Bone::LegR;
            const Bone shin = leg == 0 ? Bone::ShinL : Bone::ShinR;
            const Bone foot = leg == 0 ? Bone::FootL : Bone::FootR;
            p[thigh] = {a.thigh, 0, 0};
            p[shin] = {a.shin, 0, 0};
            p[foot] = {a.foot + toe, 0, 0};
        }
        // Arms swing against the legs; the shoulders turn a little against the hips.
        const float swing = std::cos(2 * Pi * phase);
        p[Bone::ArmL] = {-20 * swing, 0, 8};
        p[Bone::ArmR] = {20 * swing, 0, -8};
        p[Bone::ForearmL] = {18 - 8 * swing, 0, 0};
        p[Bone::ForearmR] = {18 + 8 * swing, 0, 0};
        p[Bone::Torso] = {-4, -5 * swing, 1.5f * std::sin(2 * Pi * phase)};
        p[Bone::Head] = {2, 4 * swing, -1.5f * std::sin(2 * Pi * phase)};
        keys.emplace_back(phase * period, p);
    }
    return keys;
}

Keys IdleKeys() {
    Pose a = Rest();
    Pose b = Rest();
    b[Bone::Torso] = {-1.5f, 0, 0};
    b[Bone::Head] = {1.5f, 0, 2};
    b[Bone::ArmL] = {2, 0, 12};
    b[Bone::ArmR] = {2, 0, -12};
    b.hips = {0, -.004f, 0};
    return {{0, a}, {1.6f, b}, {3.2f, a}};
}

Keys IdleLookKeys() {
    auto look = [](float yaw, float sway) {
        Pose p = Rest();
        p[Bone::Head] = {-2, yaw, yaw * -.1f};
        p[Bone::Torso] = {0, yaw * .15f, -sway * 60};
        p.hips = {sway, -.006f, 0};
        p[Bone::ArmL] = {0, 0, 10 + sway * 80};
        p[Bone::ArmR] = {0, 0, -10 + sway * 80};
        return p;
    };
    // A glance to either side, small enough that a shopper paying at the till still faces the
    // cashier.
    return {{0, look(-9, -.015f)}, {1.1f, look(11, .015f)}, {2.1f, look(11, .015f)}, {3.2f, look(-9, -.015f)}};
}

Keys ChooseKeys() {
    auto think = [](float yaw, float nod) {
        Pose p = Rest();
        p[Bone::ArmR] = {30, 0, -4};
        p[Bone::ForearmR] = {118, 0, 0};
        p[Bone::HandR] = {-20, 0, 0};
        p[Bone::ArmL] = {4, 0, 9};
        p[Bone::ForearmL] = {14, 0, 0};
        p[Bone::Torso] = {-3, yaw * .2f, 0};
        p[Bone::Head] = {nod, yaw, yaw * -.15f};
        return p;
    };
    return {{0, Rest()},           {.45f, think(16, -8)}, {1.1f, think(-18, -4)}, {1.7f, think(-14, -12)},
            {2.2f, think(12, -6)}, {2.8f, Rest()}};
}

Keys TakeKeys() {
    Pose reach = Rest();
    reach[Bone::ArmR] = {82, 10, -6};
    reach[Bone::ForearmR] = {12, 0, 0};
    reach[Bone::HandR] = {-12, 0, 0};
    reach[Bone::Torso] = {-10, -10, 0};
    reach[Bone::Head] = {-4, 4, 0};
    reach[Bone::LegR] = {4, 0, 0};
    reach.hips = {0, -.01f, -.02f};
    Pose hold = Rest();
    hold[Bone::ArmR] = {30, 0, -8};
    hold[Bone::ForearmR] = {85, 0, 0};
    hold[Bone::Torso] = {-2, -4, 0};
    hold[Bone::Head] = {-10, -6, 0};
    return {{0, Rest()}, {.5f, reach}, {.75f, reach}, {1.25f, hold}, {1.55f, hold}, {2.0f, Rest()}};
}

Keys HandUpKeys(const Proportions& body) { return {{0, Rest()}, {.55f, HandRaised(body)}}; }

Keys HandDownKeys(const Proportions& body) { return {{0, HandRaised(body)}, {.5f, Rest()}}; }

/// The top of a cheer: both arms flung up, one knee lifted, off the ground.
Pose CheerUp() {
    Pose up = Rest();
    up.hips = {0, .07f, 0};
    up[Bone::ArmL] = {8, 0, 128};
    up[Bone::ForearmL] = {0, 0, 28};
    up[Bone::ArmR] = {8, 0, -128};
    up[Bone::ForearmR] = {0, 0, -28};
    up[Bone::LegR] = {28, 0, 0};
    up[Bone::ShinR] = {-55, 0, 0};
    up[Bone::FootR] = {10, 0, 0};
    up[Bone::Torso] = {4, 0, -3};
    up[Bone::Head] = {8, 0, -5};
    return up;
}

Keys CheerKeys() {
    Pose crouch = Rest();
    crouch.hips = {0, -.04f, 0};
    crouch[Bone::LegL] = {14, 0, 0};
    crouch[Bone::ShinL] = {-28, 0, 0};
    crouch[Bone::FootL] = {14, 0, 0};
    crouch[Bone::LegR] = {14, 0, 0};
    crouch[Bone::ShinR] = {-28, 0, 0};
    crouch[Bone::FootR] = {14, 0, 0};
    crouch[Bone::ArmL] = {-15, 0, 20};
    crouch[Bone::ArmR] = {-15, 0, -20};
    crouch[Bone::Torso] = {-5, 0, 0};
    const Pose up = CheerUp();
    Pose land = up;
    land.hips = {0, -.02f, 0};
    land[Bone::LegR] = {8, 0, 0};
    land[Bone::ShinR] = {-14, 0, 0};
    land[Bone::FootR] = {6, 0, 0};
    return {{0, Rest()}, {.2f, crouch}, {.45f, up}, {.65f, land}, {.85f, up}, {1.05f, land}, {1.5f, Rest()}};
}

Keys WaveKeys() {
    auto wave = [](float out, float bounce) {
        Pose p = Rest();
        p[Bone::ArmR] = {10, 0, -96};
        p[Bone::ForearmR] = {0, 0, -58 - out};
        p[Bone::HandR] = {0, 0, -out * .5f};
        p[Bone::ArmL] = {-6, 0, 22};
        p[Bone::ForearmL] = {35, 0, 0};
        p[Bone::Torso] = {0, -4, 3};
        p[Bone::Head] = {3, -6, -6};
        p.hips = {0, bounce, 0};
        return p;
    };
    return {{0, Rest()},           {.3f, wave(0, .012f)},   {.5f, wave(28, -.005f)},
            {.7f, wave(0, .012f)}, {.9f, wave(28, -.005f)}, {1.1f, wave(0, .012f)},
            {1.6f, Rest()}};
}

} // namespace

std::string_view MotionName(Motion motion) {
    switch (motion) {
    case Motion::Idle:
        return "Idle";
    case Motion::IdleLook:
        return "IdleLook";
    case Motion::Walk:
        return "Walk";
    case Motion::Choose:
        return "Choose";
    case Motion::Take:
        return "Take";
    case Motion::HandUp:
        return "HandUp";
    case Motion::HandDown:
        return "HandDown";
    case Motion::Joy1:
        return "Joy1";
    case Motion::Joy2:
        return "Joy2";
    }
    return "Idle";
}

float WalkCycleDistance(const Proportions& body) { return StanceTravel(body) / Stance; }

float WalkCycleSeconds(const Proportions& body) { return WalkCycleDistance(body) / WalkSpeed; }

void PoseCheering(engine::Transform& person, const Proportions& body) {
    const Pose up = CheerUp();
    for (std::size_t b = 0; b < BoneCount; ++b) {
        if (engine::Transform* bone = person.Find(BonePath(static_cast<Bone>(b))))
            bone->SetLocalEulerAngles(up.turn[b]);
    }
    if (engine::Transform* hips = person.Find(BonePath(Bone::Hips)))
        hips->SetLocalPosition({up.hips.x, body.hipHeight + up.hips.y, up.hips.z});
}

engine::ClipPtr PersonClip(const Proportions& body, Motion motion) {
    switch (motion) {
    case Motion::Idle:
        return MakeClip(motion, body, IdleKeys(), true);
    case Motion::IdleLook:
        return MakeClip(motion, body, IdleLookKeys(), true);
    case Motion::Walk:
        return MakeClip(motion, body, WalkKeys(body), true);
    case Motion::Choose:
        return MakeClip(motion, body, ChooseKeys(), false);
    case Motion::Take:
        return MakeClip(motion, body, TakeKeys(), false);
    case Motion::HandUp:
        return MakeClip(motion, body, HandUpKeys(body), false);
    case Motion::HandDown:
        return MakeClip(motion, body, HandDownKeys(body), false);
    case Motion::Joy1:
        return MakeClip(motion, body, CheerKeys(), false);
    case Motion::Joy2:
        return MakeClip(motion, body, WaveKeys(), false);
    }
    return nullptr;
}

std::shared_ptr<const engine::AnimatorController> PersonController(const Proportions& body) {
    using engine::ConditionMode;
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("Speed");
    c->AddFloat("IdleBlend");
    for (const char* trigger : {"Choose", "Take", "HandUp", "HandDown"})
        c->AddTrigger(trigger);
    c->AddState("Idle").Blend("IdleBlend",
                              {{PersonClip(body, Motion::Idle), 0}, {PersonClip(body, Motion::IdleLook), 1}});
    c->AddState("Walk", PersonClip(body, Motion::Walk)).speedParameter = "Speed";
    for (Motion m : {Motion::Choose, Motion::Take, Motion::HandUp, Motion::HandDown, Motion::Joy1, Motion::Joy2})
        c->AddState(std::string(MotionName(m)), PersonClip(body, m));
    c->SetDefaultState("Idle");

    c->AddTransition("Idle", "Walk").When("Speed", ConditionMode::Greater, .1f).Duration(.2f);
    c->AddTransition("Walk", "Idle").When("Speed", ConditionMode::Less, .1f).Duration(.25f);
    for (const char* trigger : {"Choose", "Take", "HandUp"})
        c->AddAnyStateTransition(trigger).When(trigger).Duration(.2f);
    c->AddTransition("HandUp", "HandDown").When("HandDown").Duration(.1f);
    for (const char* done : {"Choose", "Take", "HandDown", "Joy1", "Joy2"}) {
        c->AddTransition(done, "Idle").ExitTime(1).Duration(.25f);
        c->AddTransition(done, "Walk").When("Speed", ConditionMode::Greater, .1f).Duration(.2f);
    }
    return c;
}

std::shared_ptr<const engine::AnimatorController> PersonController(int index) {
    static std::mutex lock;
    static std::map<int, std::shared_ptr<const engine::AnimatorController>> made;
    const std::scoped_lock hold(lock);
    auto& c = made[index];
    if (!c) c = PersonController(BuildPerson(index).body);
    return c;
}

} // namespace content
