/*
 * Builds the 2D pieces that screen templates are put together from: rects first, then the
 * graphics, labels and buttons that sit on them. A rect helper makes the rect, and a drawing
 * helper then adds components to the object that owns it. ButtonFace and Icon read the rect's size
 * when they are called, so the size has to be set before them. Plates, labels and icons give up
 * touches so that the button or veil behind receives them. The only state kept between calls is
 * LoadIcon's table of drawn textures.
 */
#include "content/screens/ui_kit.h"

#include "engine/animation/animation.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/image_decoder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/feedback/ui_button_sound.h"
#include "game/screens/screen_clips.h"

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

using engine::RectTransform;
using engine::Vec2;

namespace content::kit {

// Both anchors are one point, so the size delta is the rect's real size whatever the parent's is.
// The engine's y points up, hence the minus: x = 48, y = 20 becomes the anchored position (48,
// -20), 20 units below the anchor.
RectTransform& Place(RectTransform& parent, std::string name, Vec2 anchor, float x, float y, float w, float h) {
    RectTransform& rt = engine::CreateUiObject(std::move(name), &parent.GetTransform());
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, -y});
    return rt;
}

RectTransform& Place(RectTransform& parent, std::string name, float x, float y, float w, float h) {
    return Place(parent, std::move(name), {0, 1}, x, y, w, h);
}

RectTransform& ScreenRoot(engine::SceneObject& root) {
    auto& rt = root.Add<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.Stretch();
    return rt;
}

RectTransform& Fill(RectTransform& parent, std::string name) {
    RectTransform& rt = engine::CreateUiObject(std::move(name), &parent.GetTransform());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.Stretch();
    return rt;
}

RectTransform& Middle(RectTransform& parent, std::string name) {
    RectTransform& rt = Place(parent, std::move(name), {0.5f, 0.5f}, -540, -1170, 1080, 2340);
    // Moving the pivot to the centre changes which point the anchored position refers to, so the
    // position left by Place, (-540, 1170), has to be zeroed as well. Without that the rect would
    // stand off-centre by half its size.
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

RectTransform& Centered(RectTransform& parent, std::string name, float cx, float cy, float w, float h) {
    // For example, a 114 by 46 rect centred on (62, 28) gets its corner at (5, 5).
    return Place(parent, std::move(name), cx - w / 2, cy - h / 2, w, h);
}

engine::HorizontalLayoutGroup& RowLayout(RectTransform& rect, engine::TextAnchor alignment, float spacing,
                                         bool fillHeight) {
    auto& layout = rect.Owner().Add<engine::HorizontalLayoutGroup>();
    layout.childAlignment = alignment;
    layout.spacing = spacing;
    layout.childControlWidth = true;
    layout.childControlHeight = fillHeight;
    // Without forced expansion the spare width stays outside the children, which is what lets the
    // alignment move the row as a group.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = fillHeight;
    return layout;
}

engine::SoftBox& Plate(RectTransform& rect, engine::Color fill, float radius, engine::Color lip, float lipHeight) {
    auto& box = rect.Owner().Add<engine::SoftBox>();
    box.SetColor(fill);
    box.SetRadius(radius);
    box.SetLip(lip, lipHeight);
    box.SetShadow(colors::Shadow, 8);
    box.raycastTarget = false;
    return box;
}

engine::Button& ButtonFace(RectTransform& rect, const ButtonColors& c, float radius) {
    auto& box = rect.Owner().Add<engine::SoftBox>();
    box.SetColor(c.top);
    box.SetBottomColor(c.bottom);
    box.SetRadius(radius);
    box.SetLip(c.lip, 12);
    box.SetShadow(colors::Shadow, 8);
    const Vec2 size = rect.SizeDelta();
    // A radius of half the height makes the ends fully round, and such a button gets no highlight.
    // For a 112 by 108 button with radius 38, 38 is below 54, so the stroke starts at x = 22.8 and
    // is 24.64 wide.
    if (radius < size.y / 2) {
        RectTransform& shine =
            Place(rect, "Shine", std::min(radius * 0.6f, 26.0f), 10, std::min(size.x * 0.22f, 70.0f), 10);
        auto& stroke = shine.Owner().Add<engine::SoftBox>();
        stroke.SetColor(engine::Color::White.WithAlpha(0.4f));
        stroke.SetRadius(5);
        stroke.raycastTarget = false;
    }
    auto& button = rect.Owner().Add<engine::Button>();
    button.targetGraphic = &box;
    rect.Owner().Add<UIButtonSound>();
    return button;
}

engine::Button& HitArea(RectTransform& rect) {
    auto& image = rect.Owner().Add<engine::Image>();
    // The image has to stay although nothing of it shows, because it is the graphic that touches
    // land on.
    image.SetColor(engine::Color::White.WithAlpha(0));
    auto& button = rect.Owner().Add<engine::Button>();
    return button;
}

engine::Text& Label(RectTransform& rect, std::string_view text, float size, engine::Color color,
                    engine::TextAnchor alignment) {
    auto& label = rect.Owner().Add<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Text may run past its rect without being wrapped or cut. TextButton relies on this when it
    // measures a label whose rect is still only 10 units wide.
    label.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    label.SetVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
    label.raycastTarget = false;
    return label;
}

std::optional<engine::Sprite> LoadIcon(std::string_view name, Vec2 size) {
    const std::string file = "icons/" + std::string(name) + ".svg";
    engine::ImageDecoder* decoder = engine::Application::Get().Device<engine::ImageDecoder>();
    if (!decoder) {
        engine::Log::Error("no image decoder to draw " + file);
        return std::nullopt;
    }
    // The picture is drawn in a square with the longer side rounded up to whole pixels. A size of
    // 67.6 gives 68 pixels, and pixelsPerUnit of 68 / 67.6 below brings the sprite back to 67.6
    // units.
    const int pixels = static_cast<int>(std::ceil(std::max(size.x, size.y)));
    // Many copies of a template ask for the same picture: it is drawn once and shared while in use.
    static std::unordered_map<std::string, std::weak_ptr<engine::Texture>> drawn;
    // The pixel size is part of the key, as in "icons/close.svg@62", so one icon used at two sizes
    // has two textures. The weak reference keeps no texture alive by itself.
    std::weak_ptr<engine::Texture>& slot = drawn[file + '@' + std::to_string(pixels)];
    engine::TexturePtr texture = slot.lock();
    if (!texture) {
        texture = decoder->LoadSvg(engine::Assets::Resolve(file).string(), pixels, pixels);
        // A failed load leaves the slot empty, so the next request tries again.
        if (!texture) return std::nullopt;
        slot = texture;
    }
    engine::Sprite sprite = engine::Sprite::Whole(texture);
    sprite.pixelsPerUnit = static_cast<float>(pixels) / std::max(size.x, size.y);
    return sprite;
}

engine::Image& SpriteImage(RectTransform& rect, const std::optional<engine::Sprite>& sprite) {
    auto& image = rect.Owner().Add<engine::Image>();
    image.raycastTarget = false;
    image.SetPreserveAspect(true);
    if (sprite) {
        image.SetSprite(*sprite);
    } else {
        // An Image without a sprite paints a plain rectangle, as Veil does on purpose, so a
        // missing icon would otherwise appear as a solid block.
        image.SetEnabled(false);
    }
    return image;
}

engine::Image& Icon(RectTransform& rect, std::string_view name) {
    return SpriteImage(rect, LoadIcon(name, rect.SizeDelta()));
}

engine::Image& Veil(RectTransform& rect) {
    auto& image = rect.Owner().Add<engine::Image>();
    image.SetColor(colors::Dimmer);
    return image;
}

/// The striped awning over a window: alternating stripes with scalloped lower edges.
void Awning(RectTransform& window, engine::Color stripe, float y, int count) {
    const float x0 = 32, width = 1016, height = 112;
    // With 11 stripes each is about 92.4 units wide, and the scallops hang 0.4 of that, about 37
    // units, below the straight part. The count must be above zero because the width is divided by
    // it.
    const float s = width / static_cast<float>(count);
    RectTransform& awning = Place(window, "Awning", x0, y, width, height + s * 0.4f);
    // Made before the stripes so that it lies under them; it reaches 14 units below the scallops,
    // and that strip is the visible shadow.
    RectTransform& band = Place(awning, "Shade", 0, height - 4, width, s * 0.4f + 18);
    auto& shade = band.Owner().Add<engine::SoftBox>();
    shade.SetColor(colors::Ink.WithAlpha(0.12f));
    shade.SetRadius(s * 0.4f);
    shade.raycastTarget = false;
    for (int i = 0; i < count; ++i) {
        const engine::Color c = i % 2 ? engine::Color::White : stripe;
        const float x = static_cast<float>(i) * s;
        // The extra half unit overlaps the next stripe and hides the seam between them.
        RectTransform& body = Place(awning, "Stripe", x, 0, s + 0.5f, height);
        auto& box = body.Owner().Add<engine::SoftBox>();
        box.SetColor(c);
        box.SetRadius(0);
        box.raycastTarget = false;
        // The scallop is centred on the stripe's lower edge, so its upper half merges with the
        // stripe and only the lower half shows as a curve.
        RectTransform& scallop = Place(awning, "Scallop", x, height - s * 0.4f, s + 0.5f, s * 0.8f);
        auto& round = scallop.Owner().Add<engine::SoftBox>();
        round.SetColor(c);
        round.SetRadius(s * 0.4f);
        round.raycastTarget = false;
    }
}

engine::Image& NewBadge(RectTransform& parent, float x, float y, float degrees) {
    RectTransform& badge = Place(parent, "NewLabel", x, y, 124, 56);
    badge.GetTransform().SetLocalEulerAngles({0, 0, degrees});
    auto& border = badge.Owner().Add<engine::SoftBox>();
    border.SetColor(engine::Color::White);
    border.SetRadius(28);
    border.SetShadow(colors::Shadow, 6);
    border.raycastTarget = false;
    RectTransform& face = Centered(badge, "Face", 62, 28, 114, 46);
    auto& fill = face.Owner().Add<engine::SoftBox>();
    fill.SetColor(colors::Tomato);
    fill.SetRadius(23);
    fill.raycastTarget = false;
    Label(Centered(badge, "Text", 62, 30, 124, 56), "NEW", 29, engine::Color::White);
    // The badge's own graphic stands for it in the HUD; the clips scale the whole badge.
    auto& image = badge.Owner().Add<engine::Image>();
    image.SetColor(engine::Color::White.WithAlpha(0));
    image.raycastTarget = false;
    auto& player = badge.Owner().Add<engine::Animation>();
    // The badge must not start a clip by itself when it is activated; whoever shows or hides it
    // plays the clip by name.
    player.playAutomatically = false;
    player.AddClip(ScreenClips::NotifyNewShow(), "NotifyNewShow");
    player.AddClip(ScreenClips::NotifyNewHide(), "NotifyNewHide");
    badge.Owner().SetActive(false);
    return image;
}

} // namespace content::kit
