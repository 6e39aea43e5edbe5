#pragma once

#include "engine/core/math.h"
#include "engine/graphics/mesh_kit.h"

#include <optional>

namespace content {

enum class HairStyle { Crop, Pony, Afro, Bun, Bob, Long, Scarf, Pigtails, Bald, Side, Quiff, Spiky };
enum class Hat { None, Beret, Sun, Cap, Beanie, Flat };
enum class Mouth { Smile, Open, Grin };

/// What one person looks like: skin, hair, clothes and build. The people's table fills these in;
/// the builders of the body and the head read them.
struct PersonLook {
    const char* name = "";
    engine::Color skin;
    engine::Color hair;
    HairStyle style = HairStyle::Crop;
    engine::Color top;
    engine::Color shoe;
    std::optional<engine::Color> legs;  ///< Trousers or tights; bare legs when unset.
    std::optional<engine::Color> skirt; ///< A skirt or dress over the hips.
    int skirtLength = 0;                ///< 0 knee, 1 calf, 2 ankle.
    std::optional<engine::Color> stripe;
    std::optional<engine::Color> inner; ///< A shirt or blouse showing down the front.
    std::optional<engine::Color> bib;   ///< Dungarees: bib and braces.
    std::optional<engine::Color> braces;
    std::optional<engine::Color> belt;
    std::optional<engine::Color> collar;
    std::optional<engine::Color> tie;
    std::optional<engine::Color> bow;
    std::optional<engine::Color> glasses;
    std::optional<engine::Color> brow;
    Hat hat = Hat::None;
    engine::Color hatColor;
    Mouth mouth = Mouth::Smile;
    float height = 1; ///< Scales the legs (squared) and the torso.
    float width = 1;  ///< Scales the girth.
    bool female = false;
    bool shortSleeves = false;
    bool shorts = false;
    bool freckles = false;
    bool old = false;
    bool beard = false;
    bool moustache = false;
    bool hood = false;
    bool earrings = false;
    bool belly = false;
};

/// Adds the head centred on the builder's origin, face to -z: skin, face, hair and hat.
void BuildHead(engine::MeshBuilder& m, const PersonLook& look);

} // namespace content

namespace content {

/// How far the paying hand turns forward and up in the hand-up pose (arm, forearm and hand
/// together, degrees about x), so that the held payment stands upright facing the till.
inline constexpr float PayingHandTurn = 100;

} // namespace content
