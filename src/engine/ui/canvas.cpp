/*
 * Turns the graphics below a canvas into one draw list and finds the graphic under a touch.
 * Rebuild collects an entry for each visible graphic, compares the entries with those of the last
 * fill and refills the list only when something differs. Raycast walks the same tree in the
 * opposite order, so what is drawn last is hit first. Both walks pass a WalkState down through
 * Enter, which applies groups and masks, and both stop at nested canvases, which handle their own
 * part.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

#include <algorithm>

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Raising max to at least min gives rectangles that do not meet a size of zero instead of a
    // negative one: spans 0..10 and 20..30 give min 20, max 20, width 0.
    const Vec2 max = glm::max(glm::min(a.Max(), b.Max()), min);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// A disabled canvas does not count, here or in ParentCanvas, so its graphics fall to the nearest
// enabled canvas above.
bool HasOwnCanvas(const SceneObject& object) {
    auto canvas = object.Get<Canvas>();
    return canvas && canvas->Enabled();
}

void MarkGraphicsDirty(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->SetVerticesDirty();
    }
    for (const auto& child : object.Children())
        MarkGraphicsDirty(*child);
}
} // namespace

bool Canvas::IsRoot() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::ParentCanvas() const {
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (auto c = o->Get<Canvas>(); c && c->Enabled()) return c.Get();
    }
    return nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas())
        c = p;
    return *c;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = c->ParentCanvas())
        c = p;
    return *c;
}

bool Canvas::IsWorld() const { return RootCanvas().mode == Mode::World; }

// Recurses to the top of the scene first, then applies each object on the way back down, `object`
// last, because Enter needs the state of the parent.
Canvas::WalkState Canvas::Above(const SceneObject* object) {
    if (!object) return {};
    return Enter(*object, Above(object->Parent()));
}

Canvas::WalkState Canvas::Inherited() const {
    if (IsRoot()) return {};
    WalkState state = Above(Owner().Parent());
    // Masks do not clip in a world canvas; alpha and touch blocking still carry over.
    if (IsWorld()) state.clipped = false;
    return state;
}

int Canvas::EffectiveSortingOrder() const {
    // With a root at 5 and a nested canvas at 9 that does not override, the nested one sorts at 5.
    if (overrideSorting || IsRoot()) return sortingOrder;
    return ParentCanvas()->EffectiveSortingOrder();
}

int Canvas::Depth() const {
    int depth = 0;
    for (const Canvas* c = ParentCanvas(); c; c = c->ParentCanvas())
        ++depth;
    return depth;
}

bool Canvas::TakesTouches() const {
    auto raycaster = Owner().Get<GraphicRaycaster>();
    return raycaster && raycaster->Enabled() && !IsWorld();
}

void Canvas::OnEnable() {
    static std::uint64_t sequence = 0;
    _sequence = ++sequence;
    // OnDisable emptied the draw list. Without forgetting the old entries, an unchanged tree would
    // compare equal in Rebuild and the list would stay empty.
    _previous.clear();
    if (UiModule* ui = UiModule::Find()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UiModule* ui = UiModule::Find()) ui->Unregister(*this);
    _list.Clear();
}

void Canvas::FitScreen(Vec2 screenSize) {
    if (!IsRoot() || mode != Mode::Screen) return;
    auto rt = Owner().Get<RectTransform>();
    if (!rt) rt = Owner().Add<RectTransform>();
    // The smaller ratio lets the whole reference size fit, and the other axis gains units. A 1080
    // x 1920 screen with the 1080 x 2340 reference gives min(1, 0.82), and so a canvas of about
    // 1316 x 2340 units.
    const float scale = std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
    // A screen with no area keeps the last layout and avoids the division by zero below.
    if (scale <= 0) return;
    Transform& t = GetTransform();
    if (t.LocalPosition() != Vec3(0)) t.SetLocalPosition(Vec3(0));
    if (t.LocalRotation() != Quat(1, 0, 0, 0)) t.SetLocalRotation(Quat(1, 0, 0, 0));
    if (t.LocalScale() != Vec3(scale, scale, 1)) t.SetLocalScale(Vec3(scale, scale, 1));
    rt->SetAnchors(Vec2(0), Vec2(0));
    rt->SetPivot(Vec2(0));
    rt->SetAnchoredPosition(Vec2(0));
    rt->SetSizeDelta(screenSize / scale);
    if (scale != _scale) {
        _scale = scale;
        MarkGraphicsDirty(Owner()); // text sharpness depends on the scale
    }
}

Canvas::WalkState Canvas::Enter(const SceneObject& object, WalkState state) {
    if (auto group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        // Ignoring the parents replaces alpha and blocking but leaves the clip alone. Otherwise
        // alpha multiplies, so 0.5 inside 0.5 shows at 0.25, and one group that does not block
        // turns touches off for everything below it.
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.blocks = group->blocksRaycasts;
        } else {
            state.alpha *= group->alpha;
            state.blocks = state.blocks && group->blocksRaycasts;
        }
    }
    if (auto mask = object.Get<RectMask>(); mask && mask->Enabled()) {
        if (auto rt = object.Get<RectTransform>()) {
            const Rect r = rt->ScreenRect();
            state.clip = state.clipped ? Intersect(state.clip, r) : r;
            state.clipped = true;
        }
    }
    return state;
}

// `state` is passed by value, so what a group or mask changes reaches its own subtree and not its
// siblings. An object's graphics come before those of its children, which therefore draw on top.
void Canvas::Collect(const SceneObject& object, WalkState state, bool isRoot) {
    if (!object.ActiveSelf()) return;
    if (!isRoot && HasOwnCanvas(object)) return;
    const bool world = IsWorld();
    const bool clippedBefore = state.clipped;
    state = Enter(object, state);
    if (world) state.clipped = clippedBefore;
    auto mask = object.Get<Mask>();
    // Hides only the graphics on the mask's own object; the children are still collected.
    const bool hideOwn = mask && mask->Enabled() && !mask->showMaskGraphic;
    for (const auto& c : object.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->Enabled() || hideOwn || !object.Get<RectTransform>()) continue;
        // Must run before MeshRevision is read, so that the entry records the mesh that will be
        // drawn.
        g->UpdateMesh();
        _entries.push_back({g, state.clip, state.clipped, state.alpha, g->MeshRevision(), g->GetTransform().Version()});
    }
    for (const auto& child : object.Children())
        Collect(*child, state, false);
}

void Canvas::Rebuild() {
    _entries.clear();
    Collect(Owner(), Inherited(), true);
    Canvas& root = RootCanvas();
    // Order, layer and world matrix are set before the early return, so they stay current even
    // when the triangles are not refilled.
    _list.sortingOrder = EffectiveSortingOrder();
    _list.layerMask = 1U << static_cast<unsigned>(Owner().Layer());
    _list.world = root.mode == Mode::World;
    if (_list.world) _list.worldMatrix = root.GetTransform().LocalToWorld();
    const std::uint64_t rootVersion = root.GetTransform().Version();
    if (_entries == _previous && rootVersion == _rootVersion) return;
    _rootVersion = rootVersion;
    FillList();
    // The entries just drawn become the ones to compare with next time, and the old buffer is
    // reused.
    std::swap(_entries, _previous);
}

void Canvas::FillList() {
    _list.Clear();
    const Canvas& root = RootCanvas();
    // World vertices are stored in the root canvas's own units, and the list's world matrix places
    // them. Screen canvases use the transformed positions as they are.
    const Mat4 toCanvas = root.mode == Mode::World ? glm::inverse(root.GetTransform().LocalToWorld()) : Mat4(1);
    for (const Entry& e : _entries) {
        const UiMesh& mesh = e.graphic->LocalMesh();
        if (mesh.Empty() || e.alpha <= 0) continue;
        const Mat4 m = toCanvas * e.graphic->GetTransform().LocalToWorld();
        _scratch.clear();
        // The bounds start inverted, so the first vertex sets both corners.
        Vec2 min(1e30f), max(-1e30f);
        for (const Vertex2D& v : mesh.vertices) {
            Vertex2D out = v;
            out.position = Vec2(m * Vec4(v.position, 0, 1));
            out.color.a *= e.alpha;
            out.outline.a *= e.alpha;
            min = glm::min(min, out.position);
            max = glm::max(max, out.position);
            _scratch.push_back(out);
        }
        // A graphic wholly outside its clip adds no triangles.
        if (e.clipped && !Rect{min.x, min.y, max.x - min.x, max.y - min.y}.Overlaps(e.clip)) continue;
        _list.AddTriangles(_scratch.data(), _scratch.size(), mesh.indices.data(), mesh.indices.size(),
                           e.graphic->MainTexture(), e.graphic->GetShader(), e.clipped, e.clip);
    }
    ++_listRevision;
}

Graphic* Canvas::RaycastIn(const SceneObject& object, Vec2 point, WalkState state, bool isRoot) const {
    if (!object.ActiveSelf()) return nullptr;
    if (!isRoot && HasOwnCanvas(object)) return nullptr;
    state = Enter(object, state);
    // A point outside the clip rules out the whole subtree, not just this object.
    if (state.clipped && !state.clip.Contains(point)) return nullptr;
    const auto& children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Graphic* hit = RaycastIn(**it, point, state, false)) return hit;
    }
    // Checked only after the children, because a group below that ignores its parents can turn
    // touches back on.
    if (!state.blocks) return nullptr;
    const auto& components = object.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (!g || !g->Enabled() || !g->raycastTarget) continue;
        auto rt = object.Get<RectTransform>();
        if (!rt) continue;
        const Vec2 local = rt->WorldToLocal(point);
        // The rectangle is tested first, then the graphic's own HitsLocal has the last word.
        if (rt->GetRect().Contains(local) && g->HitsLocal(local)) return g;
    }
    return nullptr;
}

Graphic* Canvas::Raycast(Vec2 screenPoint) const {
    if (!TakesTouches()) return nullptr;
    return RaycastIn(Owner(), screenPoint, Inherited(), true);
}

} // namespace engine
