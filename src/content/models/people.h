#pragma once

#include "content/models/model.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace content {

/// Metres above the neck, in the head's own space, to the middle of the head, where the eyes are.
inline constexpr float HeadMiddle = .195f;

/// The rigid parts of a person, each drawn by its own mesh and moved by its own transform.
/// A part's origin is the joint it turns about; in the rest pose every part hangs straight
/// (a limb runs down its own -y), and the person faces -z.
enum class Bone {
    Hips,     ///< At hip height above the root; carries the pelvis, trousers or skirt.
    Torso,    ///< Turns at the hips; carries the chest, collar and belt.
    Head,     ///< Turns at the neck; carries the face, hair and hat.
    ArmL,     ///< The person's left upper arm (+x), at the shoulder.
    ForearmL, ///< At the left elbow.
    HandL,    ///< At the left wrist.
    ArmR,     ///< The person's right upper arm (-x).
    ForearmR,
    HandR,
    LegL, ///< The left thigh, at the hip joint.
    ShinL,
    FootL, ///< At the left ankle; the sole lies 0.07 m below it.
    LegR,
    ShinR,
    FootR,
};

inline constexpr std::size_t BoneCount = 15;

/// The name of a bone's object in a person's tree ("Hips", "ArmL"...), the path a clip's curves
/// use after its parents' names.
[[nodiscard]] std::string_view BoneName(Bone bone);
/// The path from the person's root to the bone ("Hips/Torso/ArmL/ForearmL").
[[nodiscard]] std::string BonePath(Bone bone);
/// The bone a bone hangs from; the hips hang from the root.
[[nodiscard]] Bone BoneParent(Bone bone);

/// The measures of a body, metres, that the clips are built for.
struct Proportions {
    float hipHeight = 0; ///< Hip joint above the floor when standing.
    float thigh = 0;     ///< Hip joint to knee.
    float shin = 0;      ///< Knee to ankle.
    float hipWidth = 0;  ///< Each hip joint's distance from the middle.
    float upperArm = 0;  ///< Shoulder to elbow.
    float forearm = 0;   ///< Elbow to wrist.
    float torso = 0;     ///< Hips to the base of the neck.
};

/// One part: its bone, where it sits in its parent's space in the rest pose, and its mesh
/// in its own space.
struct PersonPart {
    Bone bone = Bone::Hips;
    Place rest;
    Model model;
};

/// A place on a person: a bone and a place in that bone's space.
struct BonePlace {
    Bone bone = Bone::Hips;
    Place place;
};

/// A built person: fourteen of them shop here. The parts are in bone order.
///
/// Places:
/// - "hand.right", "hand.left": the middle of the closed hand, in the hand's space (the fingers
///   point down its -y, the knuckles face -z in the rest pose). A product, a note or a card is held there.
/// - "head.top": just over the hair or hat, in the head's space, where an emotion bubble stands.
struct Person {
    std::string name;
    Proportions body;
    std::array<PersonPart, BoneCount> parts;
    Model shadow; ///< The soft ground patch under the person, drawn by the root.
    std::map<std::string, BonePlace, std::less<>> places;

    [[nodiscard]] const PersonPart& Part(Bone bone) const { return parts[static_cast<std::size_t>(bone)]; }
    [[nodiscard]] const BonePlace& At(std::string_view name) const;
    /// The bone's transform in the person's space, in the rest pose.
    [[nodiscard]] engine::Mat4 RestTransform(Bone bone) const;
    /// A place in the person's space, in the rest pose.
    [[nodiscard]] engine::Vec3 RestPosition(std::string_view place) const;
    [[nodiscard]] std::size_t TriangleCount() const;
};

inline constexpr int PersonCount = 14;

/// The people by number, 0 to 13: Rosa, Amara, Edith, Mei, Samira, Pia, Lucia (women and girls)
/// then Theo, Walter, Bruno, Kenji, Finn, Ravi, Otis (men and boys).
[[nodiscard]] Person BuildPerson(int index);
[[nodiscard]] std::string_view PersonName(int index);

/// How a held thing sits in a hand, in the hand's space: the shopping bag hanging from the left
/// hand by its handles, and a note or card standing out of the right fist with its face to -z.
[[nodiscard]] Place BagInHand();
[[nodiscard]] Place PaymentInHand();

/// Builds the person as a tree of objects under `parent` at `place`: a root object (named after the
/// person) drawing the ground shadow, and below it one object per bone named by `BoneName`, each with
/// its mesh renderer, posed at rest. Empty objects mark the places: "GripL" and "GripR" under the
/// hands and "HeadTop" under the head. Returns the root, where an animator goes.
engine::SceneObject& PutPerson(engine::Transform& parent, const Person& person, const Place& place = {});

} // namespace content
