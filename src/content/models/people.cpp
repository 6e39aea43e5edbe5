/*
 * Builds the shop's people from a table of looks and puts them into a scene as jointed figures.
 * BuildPerson takes one look, derives the limb lengths from its height and width, and draws a
 * separate mesh for each bone, with its origin at the joint and a rest pose relative to the parent
 * bone. PutPerson turns those parts into nested scene objects, so turning one joint carries
 * everything below it. Parts, names and scene objects are all indexed by the Bone value, so the
 * order of that enum matters throughout.
 */
#include "content/models/people.h"

#include "content/models/model_kit.h"
#include "content/models/person_look.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace content {

namespace {

/// Skin tones, light to dark.
Color Skin(int i) {
    // `i` indexes this table directly and must be 0 to 5.
    static const char* tones[] = {"#FFDCC2", "#F9C8A2", "#E9AE7E", "#CF9060", "#B4764B", "#925C3D"};
    return Hex(tones[i]);
}

// The table is built on the first call and lives as long as the program, which lets Build keep a
// plain reference to a look. The position in the table is the index that PersonName and
// BuildPerson take. Designated initializers must follow the member order of PersonLook, and
// members left out keep their defaults. A look needs either `skirt` or `legs`, because Hips reads
// `legs` when there is no skirt.
const std::array<PersonLook, PersonCount>& Looks() {
    static const std::array<PersonLook, PersonCount> looks = [] {
        const Color white = colors::OffWhite;
        const Color cream = colors::Cream;
        std::array<PersonLook, PersonCount> l{};
        // With a skirt and no `legs`, the legs are drawn bare: LegColor falls back to the skin and
        // LegRadius to the thinner limb.
        l[0] = {.name = "Rosa",
                .skin = Skin(1),
                .hair = Hex("#D2532A"),
                .style = HairStyle::Pony,
                .top = colors::Sunflower,
                .shoe = colors::Tomato,
                .skirt = colors::Teal,
                .mouth = Mouth::Open,
                .female = true,
                .shortSleeves = true,
                .freckles = true};
        l[1] = {.name = "Amara",
                .skin = Skin(5),
                .hair = Hex("#452C33"),
                .style = HairStyle::Afro,
                .top = colors::Tomato,
                .shoe = colors::Sunflower,
                .legs = Hex("#FFF0D4"),
                .belt = colors::Sunflower,
                .mouth = Mouth::Grin,
                .height = 1.04f,
                .female = true,
                .shortSleeves = true,
                .earrings = true};
        // At height .86 the hips stand .56 × .86² = .414 m up, while the torso only shrinks from
        // .5 to .465 m, so short people get short legs rather than an overall reduction.
        l[2] = {.name = "Edith",
                .skin = Skin(0),
                .hair = Hex("#E4E0EE"),
                .style = HairStyle::Bun,
                .top = Hex("#A783DE"),
                .shoe = Hex("#7A4A3A"),
                .skirt = Hex("#5F4C93"),
                .skirtLength = 1,
                .inner = cream,
                .glasses = Hex("#C8456B"),
                .height = .86f,
                .width = 1.16f,
                .female = true,
                .old = true};
        l[3] = {.name = "Mei",
                .skin = Skin(1),
                .hair = Hex("#2C2840"),
                .style = HairStyle::Bob,
                .top = white,
                .shoe = colors::Tomato,
                .legs = Hex("#2F3F72"),
                .stripe = Hex("#3273D8"),
                .hat = Hat::Beret,
                .hatColor = colors::Tomato,
                .height = .96f,
                .width = .92f,
                .female = true};
        // Skirt length 2 makes Thigh draw nothing, and the scarf style leaves out the collar.
        l[4] = {.name = "Samira",
                .skin = Skin(3),
                .hair = Hex("#1FA79B"),
                .style = HairStyle::Scarf,
                .top = Hex("#FF9BA8"),
                .shoe = cream,
                .skirt = Hex("#FF9BA8"),
                .skirtLength = 2,
                .belt = cream,
                .brow = Hex("#3A2830"),
                .female = true};
        // `bib` and `legs` share one colour so that the panel on the torso and the trousers read
        // as a single garment.
        l[5] = {.name = "Pia",
                .skin = Skin(0),
                .hair = Hex("#F6C04E"),
                .style = HairStyle::Pigtails,
                .top = Hex("#FFF1D6"),
                .shoe = Hex("#FF8FA3"),
                .legs = Hex("#4C8FDD"),
                .bib = Hex("#4C8FDD"),
                .mouth = Mouth::Open,
                .height = .82f,
                .width = .88f,
                .female = true,
                .shortSleeves = true};
        l[6] = {.name = "Lucia",
                .skin = Skin(2),
                .hair = Hex("#5F3426"),
                .style = HairStyle::Long,
                .top = Hex("#58B95A"),
                .shoe = Hex("#8A4A2E"),
                .skirt = Hex("#58B95A"),
                .belt = cream,
                .hat = Hat::Sun,
                .hatColor = Hex("#FBDD95"),
                .mouth = Mouth::Open,
                .width = 1.26f,
                .female = true,
                .shortSleeves = true};
        // `hood` brings a pocket and two cords with it and takes the place of the collar.
        l[7] = {.name = "Theo",
                .skin = Skin(4),
                .hair = Hex("#2E2230"),
                .style = HairStyle::Crop,
                .top = Hex("#FF9A2E"),
                .shoe = white,
                .legs = Hex("#3D4F86"),
                .hat = Hat::Cap,
                .hatColor = colors::Teal,
                .mouth = Mouth::Open,
                .hood = true};
        l[8] = {.name = "Walter",
                .skin = Skin(0),
                .hair = Hex("#ECE8EE"),
                .style = HairStyle::Bald,
                .top = Hex("#6FA35B"),
                .shoe = Hex("#553830"),
                .legs = Hex("#8C6A55"),
                .inner = cream,
                .bow = colors::Tomato,
                .glasses = Hex("#5A4A5E"),
                .height = .92f,
                .width = 1.1f,
                .old = true,
                .moustache = true};
        l[9] = {.name = "Bruno",
                .skin = Skin(1),
                .hair = Hex("#A9542A"),
                .style = HairStyle::Crop,
                .top = Hex("#E0473F"),
                .shoe = Hex("#7A4A2E"),
                .legs = Hex("#39476E"),
                .braces = Hex("#FFE9C4"),
                .hat = Hat::Beanie,
                .hatColor = colors::Sunflower,
                .mouth = Mouth::Open,
                .height = 1.06f,
                .width = 1.42f,
                .beard = true,
                .belly = true};
        l[10] = {.name = "Kenji",
                 .skin = Skin(2),
                 .hair = Hex("#2A2638"),
                 .style = HairStyle::Side,
                 .top = Hex("#40558F"),
                 .shoe = Hex("#4A2E28"),
                 .legs = Hex("#34467A"),
                 .inner = white,
                 .tie = colors::Tomato,
                 .height = 1.1f,
                 .width = .94f};
        // With `shorts`, `legs` colours the thighs only; the shins are drawn in the skin tone.
        l[11] = {.name = "Finn",
                 .skin = Skin(0),
                 .hair = Hex("#EDB040"),
                 .style = HairStyle::Spiky,
                 .top = Hex("#45B4F0"),
                 .shoe = colors::LeafGreen,
                 .legs = Hex("#F4703F"),
                 .stripe = white,
                 .mouth = Mouth::Grin,
                 .height = .88f,
                 .width = .9f,
                 .shortSleeves = true,
                 .shorts = true,
                 .freckles = true};
        l[12] = {.name = "Ravi",
                 .skin = Skin(3),
                 .hair = Hex("#30242C"),
                 .style = HairStyle::Quiff,
                 .top = colors::Plum,
                 .shoe = white,
                 .legs = Hex("#E8CFA0"),
                 .collar = white,
                 .height = 1.05f,
                 .shortSleeves = true,
                 .moustache = true};
        l[13] = {.name = "Otis",
                 .skin = Skin(5),
                 .hair = Hex("#8F8A99"),
                 .style = HairStyle::Crop,
                 .top = Hex("#D9A04A"),
                 .shoe = Hex("#7A3F2A"),
                 .legs = Hex("#55506E"),
                 .inner = colors::Teal,
                 .hat = Hat::Flat,
                 .hatColor = Hex("#3F7F6E"),
                 .mouth = Mouth::Open,
                 .width = 1.2f,
                 .old = true,
                 .beard = true};
        return l;
    }();
    return looks;
}

// Must list the names in the order of the Bone enum, since BoneName indexes it by value.
constexpr std::array<const char*, BoneCount> BoneNames = {"Hips",  "Torso", "Head",     "ArmL",  "ForearmL",
                                                          "HandL", "ArmR",  "ForearmR", "HandR", "LegL",
                                                          "ShinL", "FootL", "LegR",     "ShinR", "FootR"};

Paint Cloth(Color c) { return Paint(Dark(c, .13f), Light(c, .06f)); }

/// The torso's profile: radius and height over the hips, before the build's scale.
struct TorsoProfile {
    // Ordered by rising y, which RadiusAt relies on to find the right segment.
    std::vector<Vec2> points;

    // Interpolates linearly inside the first segment whose upper end reaches `y`. With the plain
    // profile, .34 lies an eighth of the way from (.178, .33) to (.165, .41) and gives .176.
    // Heights over the last point give 0.
    [[nodiscard]] float RadiusAt(float y) const {
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (y <= points[i].y) {
                const Vec2 a = points[i - 1];
                const Vec2 b = points[i];
                return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            }
        }
        return 0;
    }
};

TorsoProfile ProfileOf(const PersonLook& o) {
    // The belly widens the middle points by 2 cm, fading to 1.4 cm at .25, and leaves the hem and
    // chest alone.
    const float b = o.belly ? .02f : 0;
    TorsoProfile p{{{.178f, 0},
                    {.186f + b, .09f},
                    {.184f + b, .17f},
                    {.182f + b * .7f, .25f},
                    {.178f, .33f},
                    {.165f, .41f},
                    {.12f, .475f},
                    {0, .505f}}};
    // The points at .09, .17 and .25 shrink more than the others, which draws in a waist: .186
    // becomes .167 there, while .178 at the hem becomes .169.
    if (o.female) {
        for (Vec2& q : p.points)
            q.x *= q.y > .05f && q.y < .3f ? .9f : .95f;
    }
    return p;
}

/// The lathe's sides round the torso; side 12 of 24 faces straight forward.
constexpr int TorsoSides = 24;

// The proportions of one person, with the methods that draw each part. The parts are drawn in
// their own bone's space, hanging down from the joint at the origin, so a length used here must
// match the rest position BuildPerson gives the next bone.
struct Build {
    // A reference, so the look must outlive this object.
    const PersonLook& o;
    float w, h, L, TH, thigh, shin, armRadius;
    Vec3 scale; ///< The torso's scale.

    explicit Build(const PersonLook& look)
        : o(look)
        , w(look.width)
        , h(look.height) {
        // The hips' height over the floor. It grows with the square of the height, whereas the
        // torso below follows only half of it: at h = 1 the legs take .56 m and the torso .5 m.
        L = .56f * h * h;
        TH = .5f * (.5f + h / 2);
        // The .07 left over is the drop from ankle to sole in Foot. At h = 1, .245 + .245 + .07
        // gives back .56, which puts the soles on the floor.
        thigh = shin = (L - .07f) / 2;
        armRadius = .06f * std::sqrt(w);
        // The profile is drawn for a torso .5 m tall, hence the division. Depth follows width only
        // in part: at w = 1.42 it grows by 1.27, so broad people do not become equally deep.
        scale = {w, TH / .5f, .76f * (.35f + .65f * w)};
    }

    [[nodiscard]] float ShoulderX() const { return (o.female ? .15f : .16f) * w; }

    /// The skirt's or trousers' top tucks in under the torso's hem, so that the two never fight.
    void Hips(MeshBuilder& m) const {
        if (o.skirt) {
            // `skirtLength` picks the entry and must be 0, 1 or 2. Multiplying by h² keeps the hem
            // in proportion to the legs: at h = 1 the longest skirt ends .47 below hips that stand
            // .56 up, so .09 over the floor.
            const float d = std::array{.27f, .36f, .47f}[static_cast<std::size_t>(o.skirtLength)] * h * h;
            m.At(Vec3(0), Vec3(0), {w * 1.05f, 1, scale.z * 1.18f}, [&] {
                // The point at -d + .035 is given twice with different colours, so the cream edge
                // stops sharply at the darker band instead of blending into it. Foot does the same
                // where sole meets shoe.
                m.Lathe({{.255f, -d, colors::Cream},
                         {.248f, -d + .035f, colors::Cream},
                         {.248f, -d + .035f, Dark(*o.skirt, .1f)},
                         {.205f, -.04f},
                         {.158f, .12f}},
                        14, *o.skirt);
            });
        } else {
            m.At(Vec3(0), Vec3(0), scale, [&] { m.Lathe({{0, -.11f}, {.15f, -.075f}, {.165f, .01f}}, 12, *o.legs); });
        }
    }

    // Draws the body as one lathe whose faces are coloured by position, then lays the loose
    // details on its surface. Stripes, bib, braces, shirt front and pocket are therefore colours,
    // not geometry, and their edges can only fall on the lathe's sides and rows.
    void Torso(MeshBuilder& m) const {
        const TorsoProfile pr = ProfileOf(o);
        std::vector<engine::ProfilePoint> profile;
        for (Vec2 p : pr.points)
            profile.push_back({p.x, p.y, std::nullopt});
        engine::LatheOptions options;
        // Faces by side (12 is the middle of the front) and row (0 at the waist, 5 under the collar).
        options.faceColor = [this](int side, int row) -> std::optional<Color> {
            // Counts sides away from the middle, the same to left and right: sides 11 and 12 give
            // 0, 10 and 13 give 1, 9 and 14 give 2. The tests below run in order of priority, and
            // the first match decides the colour.
            const int off = static_cast<int>(std::abs(static_cast<float>(side) + .5f - 12));
            if (o.stripe && row % 2 == 1 && row < 6) return *o.stripe;
            if (o.bib) {
                // The bottom row goes all the way round like a waistband, rows 1 to 3 form a panel
                // six sides wide, and rows 4 and 5 keep only its outer sides as straps.
                if (row == 0) return *o.bib;
                if (row <= 3 && off <= 2) return *o.bib;
                if (row <= 5 && off == 2) return *o.bib;
            }
            if (o.braces && row <= 5 && off == 2) return *o.braces;
            if (o.inner) {
                if (o.tie) {
                    // Under a tie the shirt shows only in the top three rows, as in a buttoned
                    // jacket. Without one the opening runs down to the waist. Both widen from two
                    // sides to four in row 5, below the neck.
                    if (row >= 3 && row <= 5 && off <= (row == 5 ? 1 : 0)) return *o.inner;
                } else if (row <= 5 && off <= (row == 5 ? 1 : 0)) {
                    return *o.inner;
                }
            }
            if (o.hood && row <= 1 && off <= 1) return Dark(o.top, .16f);
            // No value leaves the face in the cloth's own paint.
            return std::nullopt;
        };
        m.At(Vec3(0), Vec3(0), scale, [&] { m.Lathe(profile, TorsoSides, Cloth(o.top), options); });
        // The z of a point just in front of the torso at profile height `y`; negative because the
        // front faces -z. `y` is the unscaled height, so callers multiply by scale.y only for the
        // position itself. At w = 1 without a belly, front(.34, .006) is -(.176 + .006) × .76 =
        // -.139.
        auto front = [&](float y, float lift = .004f) { return -(pr.RadiusAt(y) + lift) * scale.z; };
        if (o.belt) {
            // The belt stands clear at the sides because the belted looks have the drawn-in waist:
            // its radius of .184 to .178 goes round a torso of about .167. In depth the extra 1.1
            // adds to the gap.
            m.At(Vec3(0), Vec3(0), {w, scale.y, scale.z * 1.1f}, [&] {
                m.Lathe({{.184f, .1f}, {.178f, .15f}}, 16, *o.belt);
            });
        }
        if (o.inner) {
            // Two buttons. With a tie they sit in the middle of the closed jacket; otherwise they
            // move to .06 × w, just beside the opening, whose half width is about .186 × sin 15° =
            // .048 at w = 1.
            for (float y : {.08f, .16f}) {
                const float sy = y * scale.y;
                m.At({o.tie ? 0 : .06f * w, sy, front(y, .006f)}, Vec3(0),
                     [&] { m.Polygon(MeshBuilder::Ellipse(.013f, .013f, 6), colors::Sunflower); });
            }
        }
        if (o.tie) {
            // This transform has no scale of its own, so the tie's heights are scaled here. Its
            // widths stay in metres for any build.
            const float y0 = .22f * scale.y;
            const float y1 = .46f * scale.y;
            m.At({0, 0, front(.34f, .006f)}, {-8, 0, 0}, [&] {
                m.Extrude({{0, y0 - .03f},
                           {.022f, y0},
                           {.014f, y1 - .03f},
                           {.02f, y1},
                           {-.02f, y1},
                           {-.014f, y1 - .03f},
                           {-.022f, y0}},
                          .008f, *o.tie);
            });
        }
        if (o.bow) {
            // TH × .83 is the same height as .415 × scale.y, because TH is .5 × scale.y, so the
            // bow's height and its depth from front() agree.
            m.At({0, TH * .83f, front(.415f, .008f)}, Vec3(0), [&] {
                m.Extrude({{0, .008f}, {-.055f, .03f}, {-.055f, -.03f}, {0, -.008f}, {.055f, -.03f}, {.055f, .03f}},
                          .02f, *o.bow);
            });
        }
        if (o.bib) {
            // The buttons sit at .27, in the panel's top row and just below where the straps
            // begin.
            for (float s : {-1.0f, 1.0f})
                m.At({s * .068f * w, .27f * scale.y, front(.27f, .008f)}, Vec3(0),
                     [&] { m.Polygon(MeshBuilder::Ellipse(.016f, .016f, 6), colors::Sunflower); });
        }
        if (o.hood) {
            m.At({0, TH - .025f, .035f}, Vec3(0), [&] { m.Sphere({.19f, .08f, .16f}, Dark(o.top, .12f), 10, 4); });
            // The cords hang from .45 to .29, and both ends take their depth from front() so that
            // they follow the chest.
            for (float s : {-1.0f, 1.0f}) {
                m.Limb({s * .035f, .45f * scale.y, front(.45f, .008f)}, {s * .04f, .29f * scale.y, front(.29f, .01f)},
                       .007f, .007f, colors::OffWhite, 4, 3);
            }
        } else if (o.style != HairStyle::Scarf && !o.beard) {
            // A collar of its own comes first, then cream for women, then the shirt underneath,
            // and last a darker shade of the top. Hood, scarf and beard skip this branch
            // altogether.
            const Color collar = o.collar   ? *o.collar
                                 : o.female ? colors::Cream
                                 : o.inner  ? *o.inner
                                            : Dark(o.top, .15f);
            m.At(Vec3(0), Vec3(0), {w, scale.y, scale.z * 1.06f}, [&] {
                m.Lathe({{.135f, .455f}, {.128f, .49f}, {.07f, .525f}}, 12, collar);
            });
        }
    }

    void UpperArm(MeshBuilder& m) const {
        const float r = armRadius;
        // The arm ends at -.19 × h, where BuildPerson hangs the forearm and which it also records
        // in `body`; change them together. A short sleeve stays almost as wide at its end, and the
        // bare forearm starts thinner, so the sleeve's edge shows.
        m.Limb(Vec3(0), {0, -.19f * h, 0}, r * 1.1f, r * (o.shortSleeves ? 1.05f : .95f), Cloth(o.top), 8, 6);
    }

    void Forearm(MeshBuilder& m) const {
        const float r = armRadius;
        // The forearm's .16 × h is likewise repeated in the hand's rest position and in `body`.
        if (o.shortSleeves)
            m.Limb(Vec3(0), {0, -.16f * h, 0}, r * .78f, .04f, o.skin, 8, 1);
        else
            m.Limb(Vec3(0), {0, -.16f * h, 0}, r * .95f, r * .84f, Cloth(o.top), 8, 3);
    }

    /// A round fist, knuckles forward, a thumb over the front and a hint of folded fingers.
    void Hand(MeshBuilder& m, float side) const {
        const Color sk = o.skin;
        m.At({0, -.04f, 0}, Vec3(0), [&] { m.Sphere({.052f, .06f, .05f}, Paint(Dark(sk, .08f), sk), 8, 5); });
        // Three flattened spheres at y = -.03, -.054 and -.078 on the front of the fist.
        for (int i = 0; i < 3; ++i) {
            const float y = -.03f - static_cast<float>(i) * .024f;
            m.At({side * .006f, y, -.036f}, Vec3(0), [&] { m.Sphere({.038f, .014f, .02f}, Dark(sk, .03f), 6, 3); });
        }
        // `side` is 1 for the left hand, which lies at +x, and -1 for the right. Negating it puts
        // the thumb on the side towards the body, pointing down and forward.
        const Vec3 base(-side * .025f, -.025f, -.02f);
        m.Limb(base, base + glm::normalize(Vec3(-side * .5f, -.55f, -.7f)) * .055f, .022f, .018f, sk, 6, 3);
    }

    void Thigh(MeshBuilder& m) const {
        // The part stays empty but is still a bone: shin and foot hang from it, and PutPerson
        // gives it an object without a renderer.
        if (o.skirt && o.skirtLength == 2) return;
        const float r = LegRadius();
        // Shorts keep their width down to the knee, while trousers taper to meet the shin's .9.
        m.Limb(Vec3(0), {0, -thigh, 0}, r * 1.08f, r * (o.shorts ? 1.05f : .9f), LegColor(), 8, 2);
    }

    void Shin(MeshBuilder& m) const {
        const float r = LegRadius();
        if (o.shorts)
            m.Limb(Vec3(0), {0, -shin, 0}, .055f, .048f, o.skin, 8, 1);
        else
            m.Limb(Vec3(0), {0, -shin, 0}, r * .9f, r * .8f, LegColor(), 8, 1);
    }

    void Foot(MeshBuilder& m, float side) const {
        // The yaw turns the toes 10 degrees outwards on either side. Stretching z by 1.6 makes the
        // round lathe shoe-shaped, and the shift towards -z puts more of it ahead of the ankle
        // than behind.
        m.At({0, 0, -.035f}, {0, -side * 10, 0}, {1, 1, 1.6f}, [&] {
            m.Lathe({{0, -.07f, colors::Cream},
                     {.07f, -.07f, colors::Cream},
                     {.073f, -.048f, colors::Cream},
                     {.073f, -.048f},
                     {.06f, -.002f},
                     {0, .022f}},
                    8, Paint(Dark(o.shoe, .12f), Light(o.shoe, .08f)));
        });
    }

    // Bare legs are thinner than trousered ones. The square root softens the effect of the build:
    // w = 1.42 thickens a leg by 1.19.
    [[nodiscard]] float LegRadius() const { return (o.legs ? .083f : .062f) * std::sqrt(w); }
    [[nodiscard]] Color LegColor() const { return o.legs ? *o.legs : o.skin; }
};

// Gives each part a fresh builder, so its mesh starts from an untouched transform at the joint.
// Inside Person's own methods, Part(bone) means the member that looks up a finished part, not this
// function.
Model Part(const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder m;
    build(m);
    return Finish(m);
}

} // namespace

std::string_view BoneName(Bone bone) { return BoneNames[static_cast<std::size_t>(bone)]; }

// The hips are the root and name themselves as parent, so a walk up the skeleton has to stop at
// Hips or it would never end.
Bone BoneParent(Bone bone) {
    switch (bone) {
    case Bone::Hips:
    case Bone::Torso:
    case Bone::LegL:
    case Bone::LegR:
        return Bone::Hips;
    case Bone::Head:
    case Bone::ArmL:
    case Bone::ArmR:
        return Bone::Torso;
    case Bone::ForearmL:
        return Bone::ArmL;
    case Bone::HandL:
        return Bone::ForearmL;
    case Bone::ForearmR:
        return Bone::ArmR;
    case Bone::HandR:
        return Bone::ForearmR;
    case Bone::ShinL:
        return Bone::LegL;
    case Bone::FootL:
        return Bone::ShinL;
    case Bone::ShinR:
        return Bone::LegR;
    case Bone::FootR:
        return Bone::ShinR;
    }
    return Bone::Hips;
}

// Prepends one parent at a time: HandL becomes "Hips/Torso/ArmL/ForearmL/HandL". The person's root
// object is not part of the path.
std::string BonePath(Bone bone) {
    std::string path(BoneName(bone));
    while (bone != Bone::Hips) {
        bone = BoneParent(bone);
        path.insert(0, "/").insert(0, BoneName(bone));
    }
    return path;
}

const BonePlace& Person::At(std::string_view name) const {
    const auto it = places.find(name);
    if (it == places.end()) throw std::out_of_range("no place named " + std::string(name));
    return it->second;
}

// Goes from the bone's space to the person's own by putting each parent's transform on the left on
// the way up. At height 1 the head joint comes out at .56 + .5 - .02 = 1.04 m over the floor.
Mat4 Person::RestTransform(Bone bone) const {
    Mat4 m = Part(bone).rest.Transform();
    while (bone != Bone::Hips) {
        bone = BoneParent(bone);
        m = Part(bone).rest.Transform() * m;
    }
    return m;
}

// Uses only the position of the place; its turn has no effect on the result.
Vec3 Person::RestPosition(std::string_view place) const {
    const BonePlace& p = At(place);
    return Vec3(RestTransform(p.bone) * engine::Vec4(p.place.position, 1));
}

std::size_t Person::TriangleCount() const {
    std::size_t n = shadow.TriangleCount();
    for (const PersonPart& p : parts)
        n += p.model.TriangleCount();
    return n;
}

// An index outside the table throws std::out_of_range, and so does a negative one, which the cast
// turns into a huge value.
std::string_view PersonName(int index) { return Looks().at(static_cast<std::size_t>(index)).name; }

// Computes the proportions first, then fills in the parts, the shadow and the named places. An
// index outside the table throws, as in PersonName.
Person BuildPerson(int index) {
    const PersonLook& o = Looks().at(static_cast<std::size_t>(index));
    const Build b(o);
    Person p;
    p.name = o.name;
    // These lengths repeat the numbers used for the rest positions below, so whoever poses the
    // person from `body` gets the joints in the right spots only while the two agree.
    p.body = {b.L, b.thigh, b.shin, .088f * b.w, .19f * b.h, .16f * b.h, b.TH};
    auto set = [&](Bone bone, Vec3 at, Vec3 euler, Model model) {
        // Stored under the bone's own value, so the order of the calls does not matter, but each
        // bone needs one call.
        p.parts[static_cast<std::size_t>(bone)] = {bone, {at, euler}, std::move(model)};
    };
    set(Bone::Hips, {0, b.L, 0}, Vec3(0), Part([&](MeshBuilder& m) { b.Hips(m); }));
    set(Bone::Torso, Vec3(0), Vec3(0), Part([&](MeshBuilder& m) { b.Torso(m); }));
    set(Bone::Head, {0, b.TH - .02f, -.012f}, Vec3(0), Part([&](MeshBuilder& m) {
            // The joint is at the neck; the head is drawn HeadMiddle above it so that it tilts
            // from there.
            m.At({0, HeadMiddle, 0}, Vec3(0), [&] { BuildHead(m, o); });
        }));
    // The left side is at +x, because the person faces -z. `s` mirrors the positions and the arm's
    // 10 degree tilt, and Hand and Foot receive it as `side`.
    for (float s : {1.0f, -1.0f}) {
        const bool left = s > 0;
        // Arms hang a little away from the body, elbows soft.
        set(left ? Bone::ArmL : Bone::ArmR, {s * b.ShoulderX(), b.TH * .755f, 0}, {0, 0, s * 10},
            Part([&](MeshBuilder& m) { b.UpperArm(m); }));
        set(left ? Bone::ForearmL : Bone::ForearmR, {0, -.19f * b.h, 0}, {8, 0, 0},
            Part([&](MeshBuilder& m) { b.Forearm(m); }));
        set(left ? Bone::HandL : Bone::HandR, {0, -.16f * b.h, 0}, Vec3(0),
            Part([&](MeshBuilder& m) { b.Hand(m, s); }));
        set(left ? Bone::LegL : Bone::LegR, {s * .088f * b.w, 0, 0}, Vec3(0),
            Part([&](MeshBuilder& m) { b.Thigh(m); }));
        set(left ? Bone::ShinL : Bone::ShinR, {0, -b.thigh, 0}, Vec3(0), Part([&](MeshBuilder& m) { b.Shin(m); }));
        set(left ? Bone::FootL : Bone::FootR, {0, -b.shin, 0}, Vec3(0), Part([&](MeshBuilder& m) { b.Foot(m, s); }));
    }
    MeshBuilder shadow;
    // The blob ends up in the model's transparent mesh, the only one PutPerson reads from
    // `shadow`.
    shadow.Blob(.1f * b.w, .05f, .34f, .36f);
    p.shadow = Finish(shadow);
    // Has to follow the head's set() call. The bounds are measured from the finished mesh, so
    // "head.top" clears whatever was drawn on the head by 4 cm, in the space of the head bone.
    const engine::Bounds head = p.Part(Bone::Head).model.opaque->GetBounds();
    p.places["head.top"] = {Bone::Head, {Vec3(0, head.max.y + .04f, 0), Vec3(0)}};
    // Close to the middle of the fist, which Hand draws around y = -.04.
    p.places["hand.left"] = {Bone::HandL, {Vec3(0, -.045f, -.01f), Vec3(0)}};
    p.places["hand.right"] = {Bone::HandR, {Vec3(0, -.045f, -.01f), Vec3(0)}};
    return p;
}

Place BagInHand() {
    // Hung by its handles from the fist, turned so its side runs along the leg, a little outwards.
    constexpr float Scale = .8f;
    // Starts from the hand places' grip point and goes down by .38 at the bag's scale: -.045 -
    // .304 = -.349. The drop shrinks with Scale, so the handles stay in the fist if it changes.
    return {Vec3(.05f, -.045f - .38f * Scale, -.01f), Vec3(0, -70, 0), Scale};
}

Place PaymentInHand() {
    // Out of the top of the fist, upright and facing forward once the hand is raised.
    const engine::Quat turn = engine::FromEuler({-PayingHandTurn, 0, 0});
    // The offsets are measured along the turned axes. Once the hand is raised by PayingHandTurn
    // the two turns cancel, and the item stands .075 above the grip and .035 in front of it.
    const Vec3 up = turn * Vec3(0, 1, 0);
    const Vec3 forward = turn * Vec3(0, 0, -1);
    return {Vec3(0, -.045f, -.01f) + up * .075f + forward * .035f, Vec3(-PayingHandTurn, 0, 0)};
}

// Creates a root at `place` with the bones nested below it, and returns that root. Position, turn
// and scale of `place` go on the root alone, so they move the whole figure without touching the
// rest pose.
engine::SceneObject& PutPerson(engine::Transform& parent, const Person& person, const Place& place) {
    engine::SceneObject& root = engine::SceneObject::Create(person.name, &parent);
    root.GetTransform().SetLocalPosition(place.position);
    root.GetTransform().SetLocalEulerAngles(place.eulerDegrees);
    root.GetTransform().SetLocalScale(Vec3(place.scale));
    // The shadow hangs on the root, not on a bone, so it stays on the floor when the hips or legs
    // move.
    if (person.shadow.transparent) {
        engine::Material soft;
        soft.transparent = true;
        soft.drawOrder = 3000;
        root.Add<engine::MeshRenderer>(person.shadow.transparent, soft);
    }
    std::array<engine::SceneObject*, BoneCount> objects{};
    for (const PersonPart& part : person.parts) {
        // The hips go straight under the root, since BoneParent would name the hips themselves.
        // Any other bone looks up an object made earlier in this loop, so a parent must come
        // before its children in `parts`, and therefore in the Bone enum.
        engine::Transform& up = part.bone == Bone::Hips
                                    ? root.GetTransform()
                                    : objects[static_cast<std::size_t>(BoneParent(part.bone))]->GetTransform();
        engine::SceneObject& o = engine::SceneObject::Create(std::string(BoneName(part.bone)), &up);
        o.GetTransform().SetLocalPosition(part.rest.position);
        o.GetTransform().SetLocalEulerAngles(part.rest.eulerDegrees);
        // An empty mesh, such as the thigh under a long skirt, gets no renderer, but its object is
        // still needed as the parent of the shin.
        if (part.model.opaque && !part.model.opaque->vertices.empty()) o.Add<engine::MeshRenderer>(part.model.opaque);
        objects[static_cast<std::size_t>(part.bone)] = &o;
    }
    // Adds an empty object at a named place, under the bone it belongs to, so that things attached
    // to it follow the animation. The scale of the place is not applied, and an unknown place
    // throws from At.
    auto mark = [&](const char* name, const char* place) {
        const BonePlace& at = person.At(place);
        engine::SceneObject& o =
            engine::SceneObject::Create(name, &objects[static_cast<std::size_t>(at.bone)]->GetTransform());
        o.GetTransform().SetLocalPosition(at.place.position);
        o.GetTransform().SetLocalEulerAngles(at.place.eulerDegrees);
    };
    mark("GripL", "hand.left");
    mark("GripR", "hand.right");
    mark("HeadTop", "head.top");
    return root;
}

} // namespace content
