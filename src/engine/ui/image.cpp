/*
 * Builds the mesh of a sprite or plain colour in one of four ways. Setters store a value and mark
 * the vertices dirty; the next mesh update calls `OnPopulateMesh`, which works out the drawing
 * rectangle once and hands it to the builder for the current type. Sliced and tiled images fall
 * back to the simple quad when the sprite gives them nothing to work with. The radial fill makes a
 * triangle fan, and relies on `Perimeter` to place its outer points.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sprite Sprite::Whole(TexturePtr texture, Vec4 border) {
    Sprite s;
    // Read before the texture is moved from on the next line; the pointer must not be null.
    s.rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s.texture = std::move(texture);
    s.border = border;
    return s;
}

Rect Sprite::OuterUv() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// The part inside the borders, which are ordered left, bottom, right, top. A 100-pixel-wide sprite
// filling its texture, with 20-pixel side borders, gives x = 0.2 and width = 0.6.
Rect Sprite::InnerUv() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return {(rect.x + border.x) / w, (rect.y + border.y) / h, (rect.width - border.x - border.z) / w,
            (rect.height - border.y - border.w) / h};
}

void Image::SetSprite(std::optional<Sprite> sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(Type type) {
    _type = type;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means that setting 1.5 on a full image causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillOrigin(FillOrigin origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    _clockwise = clockwise;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool fill) {
    _fillCenter = fill;
    SetVerticesDirty();
}

const Texture* Image::MainTexture() const { return _sprite && _sprite->texture ? _sprite->texture.get() : nullptr; }

// The picture's full size: its trimmed rectangle with the padding put back.
float Image::PreferredWidth() const {
    return _sprite ? (_sprite->rect.width + _sprite->padding.x + _sprite->padding.z) / _sprite->pixelsPerUnit : 0;
}
float Image::PreferredHeight() const {
    return _sprite ? (_sprite->rect.height + _sprite->padding.y + _sprite->padding.w) / _sprite->pixelsPerUnit : 0;
}

Rect Image::DrawingRect() const {
    Rect r = GetRectTransform().GetRect();
    if (!_sprite) return r;
    const Vec2 size = _sprite->Size();
    if (_preserveAspect && size.x > 0 && size.y > 0) {
        const float aspect = size.x / size.y;
        // The rect is too wide for the picture, so the width shrinks and the pivot shares out the
        // slack. A square sprite in a 200 × 100 rect becomes 100 wide, and a pivot of 0.5 moves it
        // right by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * GetRectTransform().Pivot().x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * GetRectTransform().Pivot().y;
            r.height = h;
        }
    }
    if (_sprite->padding != Vec4(0) && size.x > 0 && size.y > 0) {
        const Vec4 p = _sprite->padding;
        // Padding is scaled with the picture. For a size of 80 with 10 on each side and a rect 200
        // wide, `sx` is 2, so the picture starts 20 in and is 160 wide.
        const float sx = r.width / (size.x + p.x + p.z), sy = r.height / (size.y + p.y + p.w);
        r = {r.x + p.x * sx, r.y + p.y * sy, r.width - (p.x + p.z) * sx, r.height - (p.y + p.w) * sy};
    }
    return r;
}

void Image::OnPopulateMesh(UiMesh& mesh, Vec4 color) {
    const Rect r = DrawingRect();
    switch (_type) {
    case Type::Simple:
        Simple(mesh, color, r);
        break;
    case Type::Sliced:
        if (_sprite && _sprite->HasBorder()) {
            Sliced(mesh, color, r);
        } else {
            Simple(mesh, color, r);
        }
        break;
    case Type::Tiled:
        Tiled(mesh, color, r);
        break;
    case Type::Filled:
        Filled(mesh, color, r);
        break;
    }
}

void Image::Simple(UiMesh& mesh, Vec4 color, Rect r) const {
    mesh.Quad(r, _sprite ? _sprite->OuterUv() : Rect{0, 0, 1, 1}, color);
}

void Image::Sliced(UiMesh& mesh, Vec4 color, Rect r) const {
    const Sprite& s = *_sprite;
    // From sprite pixels to local units, so that the borders can be compared with the rect. If 30
    // + 30 must fit in a height of 40, `sy` is 2/3 and each becomes 20.
    Vec4 b = s.border / s.pixelsPerUnit;
    // Borders that do not fit are scaled down together.
    const float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const Rect outer = s.OuterUv(), inner = s.InnerUv();
    // Four cut lines on each axis bound the nine cells. `xs` and `us` share an index, as do `ys`
    // and `vs`, so a cell's corners and uvs match; only the positions carry the scaled borders.
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const float us[4] = {outer.x, inner.x, inner.x + inner.width, outer.x + outer.width};
    const float vs[4] = {outer.y, inner.y, inner.y + inner.height, outer.y + outer.height};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            // Drops empty cells, such as the middle column when the borders use up the whole
            // width.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.Quad({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                      {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, color);
        }
    }
}

void Image::Tiled(UiMesh& mesh, Vec4 color, Rect r) const {
    if (!_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0) {
        Simple(mesh, color, r);
        return;
    }
    const Vec2 tile = _sprite->Size() / _sprite->pixelsPerUnit;
    const Rect uv = _sprite->OuterUv();
    // Keep the mesh bounded for tiny tiles.
    constexpr int kMaxTiles = 4096;
    // Checked before any quad is added, so an oversized grid becomes one stretched quad and never
    // a half-tiled mesh.
    const float countX = std::ceil(r.width / tile.x), countY = std::ceil(r.height / tile.y);
    if (countX * countY > kMaxTiles) {
        Simple(mesh, color, r);
        return;
    }
    for (float y = 0; y < r.height; y += tile.y) {
        const float h = std::min(tile.y, r.height - y);
        for (float x = 0; x < r.width; x += tile.x) {
            const float w = std::min(tile.x, r.width - x);
            // The last tile of a row or column is cut, not squeezed. With tiles 100 wide in a rect
            // of 250, the third is 50 wide and shows the left half of the uv range.
            mesh.Quad({r.x + x, r.y + y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, color);
        }
    }
}

namespace {
/// The point where a ray from the rect's centre at `degrees` (0 right, counter-clockwise) leaves it.
Vec2 Perimeter(Rect r, float degrees) {
    const float rad = glm::radians(degrees);
    const Vec2 d(std::cos(rad), std::sin(rad));
    const Vec2 half = r.Size() * 0.5f;
    // Distance along the ray to the vertical and to the horizontal edges; the nearer one is where
    // it leaves. A ray almost parallel to an edge pair gets a huge distance instead of a division
    // by zero. In a 200 × 100 rect, 45° gives about 141 and 71, so the ray leaves through the top,
    // 50 right of the centre.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.Center() + d * std::min(tx, ty);
}
} // namespace

void Image::Filled(UiMesh& mesh, Vec4 color, Rect r) const {
    const Rect uv = _sprite ? _sprite->OuterUv() : Rect{0, 0, 1, 1};
    if (_fillAmount <= 0) return;
    // Maps a point of the rect to its place in the sprite, so a partial fill uncovers the picture
    // without stretching it.
    auto uvAt = [&](Vec2 p) {
        return Vec2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
    };
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        Rect part = r;
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        if (horizontal) {
            // For a width of 200 filled to 0.25 from the right, the part is 50 wide and starts at
            // 150, showing the last quarter of the picture.
            part.width = r.width * _fillAmount;
            if (_fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * _fillAmount;
            if (_fillOrigin == 1) part.y = r.y + r.height - part.height;
        }
        const Vec2 a = uvAt(part.Min()), b = uvAt(part.Max());
        mesh.Quad(part, {a.x, a.y, b.x - a.x, b.y - a.y}, color);
        return;
    }
    // Keeps `uvAt` from dividing by zero below.
    if (r.width <= 0 || r.height <= 0) return;
    // Radial: a fan from the centre along the perimeter, from the origin's direction.
    static constexpr float kOrigins[4] = {-90, 0, 90, 180};
    // The origin is a plain int, so the clamp keeps the table index in range.
    const float start = kOrigins[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, which makes a clockwise sweep negative.
    const float sweep = 360.0f * _fillAmount * (_clockwise ? -1.0f : 1.0f);
    const Vec2 c = r.Center();
    const std::uint32_t centre = mesh.Add(c, uvAt(c), color);
    // Corners in counter-clockwise order from the top right; for a square, 45, 135, 225 and 315.
    // The fan needs a point at each one it passes, or its triangles would cut the corner off.
    const float cornerAngles[4] = {
        glm::degrees(std::atan2(r.height, r.width)), 180 - glm::degrees(std::atan2(r.height, r.width)),
        180 + glm::degrees(std::atan2(r.height, r.width)), 360 - glm::degrees(std::atan2(r.height, r.width))};
    std::uint32_t previous = mesh.Add(Perimeter(r, start), uvAt(Perimeter(r, start)), color);
    auto addPoint = [&](float angle) {
        const Vec2 p = Perimeter(r, angle);
        const std::uint32_t i = mesh.Add(p, uvAt(p), color);
        mesh.Triangle(centre, previous, i);
        previous = i;
    };
    // Corners passed on the way, in sweep order.
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    const float total = std::abs(sweep);
    float passed[5];
    int count = 0;
    for (float corner : cornerAngles) {
        // How far into the sweep the corner lies, in 0..360; the 720 keeps the value positive for
        // `fmod`. Clockwise from 90, the corner at 45 gives 45 and the one at 135 gives 315, so a
        // quarter fill passes only the first.
        float rel = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        if (rel > 0 && rel < total) passed[count++] = rel;
    }
    // Insertion sort of at most four corners.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && passed[j - 1] > passed[j]; --j)
            std::swap(passed[j - 1], passed[j]);
    }
    for (int i = 0; i < count; ++i)
        addPoint(start + dir * passed[i]);
    // Closes the fan at the exact end angle; at a full fill this is the starting point again.
    addPoint(start + sweep);
}

} // namespace engine
