/*
 * Builds the speech bubble shown over a shopper: a paper body and tail, then a picture on the
 * front chosen by the bubble's kind. The origin is the tail's tip, and the picture is laid out
 * around the middle of the front, which is also the "icon" place. Faces share one helper that
 * bends the mouth by mood.
 */
#include "content/models/emotion_bubble.h"

#include "content/models/model_kit.h"

#include <cmath>

namespace content {

namespace {

constexpr float Width = .3f;
constexpr float Height = .26f;
constexpr float Depth = .05f;
/// The middle of the bubble's body over the tail's tip.
const Vec3 Middle(.04f, .2f, 0);

/// A round face on the bubble: `mood` 1 smiles, -1 frowns.
void Face(MeshBuilder& m, Color disc, float mood) {
    const Color ink = colors::Ink;
    // The disc is .008 thick and centred at -.004, so its front is at -.008; the features at
    // -.0085 lie just clear of it.
    m.At({0, 0, -.004f}, Vec3(0), [&] {
        m.Extrude(MeshBuilder::Ellipse(.085f, .085f, 20), .008f, Paint(Dark(disc, .1f), Light(disc, .12f)), .002f);
    });
    m.At({0, 0, -.0085f}, Vec3(0), [&] {
        for (float s : {-1.0f, 1.0f}) {
            m.Polygon(MeshBuilder::Ellipse(.011f, .016f, 10, {s * .03f, .02f}), ink);
            m.Polygon(MeshBuilder::Ellipse(.016f, .01f, 10, {s * .052f, -.018f}),
                      mood > 0 ? Hex("#FF7F86") : Dark(disc, .12f));
        }
        // A smile is the lower part of a circle, a frown the upper part of one centred further
        // down. Both mouths so fill nearly the same band, about -.024 to -.046.
        const float y = mood > 0 ? -.012f : -.058f;
        const float from = mood > 0 ? 200.0f : 25.0f;
        const float to = mood > 0 ? 340.0f : 155.0f;
        // Outer and inner arc share centre and angles, and their radii differ by .011 both ways,
        // which keeps the line's width.
        m.Ring(MeshBuilder::Arc(.04f, .034f, from, to, 8, {0, y}), MeshBuilder::Arc(.029f, .023f, from, to, 8, {0, y}),
               ink, false);
        if (mood < 0) {
            // Brows drawn in towards the middle.
            for (float s : {-1.0f, 1.0f}) {
                m.At({s * .032f, .048f, 0}, {0, 0, s * 16},
                     [&] { m.Polygon(MeshBuilder::RoundedRect(.03f, .008f, .004f, 1), ink); });
            }
        }
    });
}

} // namespace

std::string_view BubbleName(Bubble bubble) {
    // Without a default case, compilers can warn when a new kind has no name. The return after the
    // switch covers values outside the enum.
    switch (bubble) {
    case Bubble::Heart:
        return "heart";
    case Bubble::Smile:
        return "smile";
    case Bubble::Frown:
        return "frown";
    case Bubble::Product:
        return "product";
    }
    return "heart";
}

Model EmotionBubble(Bubble bubble) {
    MeshBuilder m;
    Places places;
    const Color paper = colors::OffWhite;
    const Color lip = Hex("#DDBF98");
    m.Lit(.6f, [&] {
        // The body reaches from x -.11 to .19 and y .07 to .33. The tail's upper edge at y .12 is
        // therefore inside it, and no gap shows where they join.
        m.At(Middle, Vec3(0), [&] {
            m.Extrude(MeshBuilder::RoundedRect(Width, Height, .1f, 5), Depth, Paint(Dark(paper, .06f), paper), .014f,
                      [&](int) { return std::optional<Color>(Light(lip, .35f)); });
        });
        // The tail, pointing down to the head it belongs to.
        m.Extrude({{0, 0}, {.1f, .12f}, {.0f, .12f}}, Depth * .8f, paper, .008f,
                  [&](int) { return std::optional<Color>(Light(lip, .35f)); });
    });
    // The front is at z -.025, and the picture's frame starts .001 before it.
    m.At(Middle + Vec3(0, 0, -Depth / 2 - .001f), Vec3(0), [&] {
        // Marked inside this frame, so that the place moves along when Middle or Depth changes.
        places["icon"] = {Mark(m)};
        m.Lit(.45f, [&] {
            switch (bubble) {
            case Bubble::Heart:
                m.At({0, .018f, -.004f}, Vec3(0),
                     [&] { m.Extrude(Heart(.042f), .008f, Paint(Dark(colors::Tomato, .1f), Hex("#FF7A5C")), .002f); });
                m.At({-.03f, .045f, -.0085f}, {0, 0, 30},
                     [&] { m.Polygon(MeshBuilder::Ellipse(.012f, .007f, 8), Light(colors::Tomato, .6f)); });
                break;
            case Bubble::Smile:
                Face(m, colors::Sunflower, 1);
                break;
            case Bubble::Frown:
                Face(m, Hex("#FF9A6B"), -1);
                break;
            case Bubble::Product:
                // Only the slot is drawn: a disc .19 across, its edge covered by a ring from .092
                // to .1. The product's picture is put there by whoever uses the place.
                m.Polygon(MeshBuilder::Ellipse(.095f, .095f, 24), Light(colors::TileMint, .35f));
                m.Ring(MeshBuilder::Ellipse(.1f, .1f, 24), MeshBuilder::Ellipse(.092f, .092f, 24), colors::TileMint);
                break;
            }
        });
    });
    return Finish(m, std::move(places));
}

} // namespace content
