/*
 * Runs the graphics side of a frame: it moves the cameras through their brains, gathers what each
 * camera sees and hands it to the render device. DeliverInput, Layout and Draw follow each other
 * in that order, since the first starts the timer that Draw stops and Layout places the cameras
 * that Draw reads. Draw resolves the outlines once, then refills one shared view for each camera,
 * and draws the overlay lists last. The queue of lists is emptied at the end of Draw, so the UI
 * has to submit them anew for each frame.
 */
#include "engine/graphics/graphics_module.h"

#include "engine/core/log.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/png_writer.h"
#include "engine/graphics/render_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
bool Visible(const Component& c, std::uint32_t mask) {
    return c.IsActiveAndEnabled() && (Layers::Bit(c.Owner().Layer()) & mask) != 0;
}

/// Marks the renderers of an outlined subtree.
template <class F> void VisitRenderers(const SceneObject& object, bool children, const F& visit) {
    for (const auto& c : object.Components()) {
        if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get())) visit(r);
    }
    if (!children) return;
    for (const auto& child : object.Children()) {
        // An inactive child is left out together with its whole subtree.
        if (child->ActiveSelf()) VisitRenderers(*child, true, visit);
    }
}
/// A stable sort that needs no buffer (the lists are short), so that sorting never allocates.
template <class T, class Less> void InsertionSort(std::vector<T>& items, const Less& less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T value = items[i];
        std::size_t j = i;
        // Moves past strictly greater items only, so equal ones keep their order.
        for (; j > 0 && less(value, items[j - 1]); --j)
            items[j] = items[j - 1];
        items[j] = value;
    }
}
} // namespace

// The timers are looked up once and kept as pointers, so _recorders must be declared ahead of
// them. The device may be null; Draw and ReadPixels check for it.
GraphicsModule::GraphicsModule(std::shared_ptr<RenderDevice> device)
    : _device(std::move(device))
    , _playerLoop(&_recorders.Get("PlayerLoop"))
    , _cameraRender(&_recorders.Get("Camera.Render")) {
    // Room for the usual number of items, so that filling these lists each frame seldom allocates;
    // they still grow when needed.
    _cameras.reserve(8);
    _overlay.reserve(32);
}

GraphicsModule* GraphicsModule::Current() {
    Application* app = Application::Current();
    return app ? app->Module<GraphicsModule>() : nullptr;
}

Vec2 GraphicsModule::CurrentScreenSize() {
    const GraphicsModule* m = Current();
    // Without a module, a fixed portrait size keeps the camera's aspect and pixel conversions
    // usable.
    return m ? m->_screen : Vec2(1080, 2340);
}

// Starts the timer that Draw ends, so it covers everything that runs between the two.
void GraphicsModule::DeliverInput() { _playerLoop->Begin(); }

void GraphicsModule::Layout() {
    const Application* app = Application::Current();
    if (!app) return;
    const Time& time = const_cast<Application*>(app)->GetTime();
    for (CameraBrain* brain : RenderRegistry<CameraBrain>::Enabled()) {
        // Gets scaled time, so camera blends slow down and stop with the time scale.
        if (brain->IsActiveAndEnabled()) brain->UpdateCamera(time.deltaTime, time.time);
    }
}

void GraphicsModule::CollectOutlines() {
    _outlined.clear();
    _outlineStyles.clear();
    for (const Outline* o : RenderRegistry<Outline>::Enabled()) {
        if (!o->IsActiveAndEnabled()) continue;
        // The index of the style pushed next. Renderers refer to styles by this index, so both
        // lists have to be rebuilt together.
        const int style = static_cast<int>(_outlineStyles.size());
        _outlineStyles.push_back({o->color.ToVec4(), o->width, o->mode});
        VisitRenderers(o->Owner(), o->includeChildren, [&](const MeshRenderer* r) { _outlined.push_back({r, style}); });
    }
}

// Fills the view with everything the camera draws. CollectOutlines must have run first in the same
// frame, as its lists are read here. Meshes, textures and draw lists are held by plain pointer and
// have to stay alive until the view is drawn.
void GraphicsModule::BuildView(const Camera& camera, RenderView& view) {
    view.Reset();
    view.view = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix();
    view.eye = camera.GetTransform().Position();
    view.viewport = camera.PixelRect();
    view.clear = camera.clearMode;
    view.background = camera.backgroundColor;
    view.target = camera.targetTexture ? camera.targetTexture->GetTexture().get() : nullptr;
    view.outlines = _outlineStyles;

    const std::uint32_t mask = camera.cullingMask;
    // Computed once for the camera and shared by the culling tests below.
    const auto planes = camera.FrustumPlanes();
    const Vec3 forward = camera.GetTransform().Forward();
    const std::uint32_t topBit = Layers::Bit(Layers::RenderTop);

    for (const MeshRenderer* r : RenderRegistry<MeshRenderer>::Enabled()) {
        if (!r->mesh || r->mesh->indices.empty() || !Visible(*r, mask)) continue;
        const Mat4& model = r->GetTransform().LocalToWorld();
        const Bounds world = TransformBounds(r->mesh->GetBounds(), model);
        // A mesh scaled to nothing (a shrunk part that stays active) covers no pixel.
        if (world.min == world.max || !BoundsInPlanes(world, planes)) continue;
        RenderItem item;
        item.mesh = r->mesh.get();
        item.model = model;
        const Material& m = r->material;
        item.tint = m.color.ToVec4();
        item.glow = m.glow;
        item.texture = m.texture.get();
        item.drawOrder = m.drawOrder;
        item.transparent = m.transparent;
        if (!r->properties.Empty()) {
            // A per-renderer colour multiplies the material's tint, so 0.5 on 0.5 gives 0.25,
            // whereas glow and texture replace the material's.
            if (const Vec4* c = r->properties.FindVector("_Color")) item.tint *= *c;
            if (const Vec4* g = r->properties.FindVector("_Glow")) item.glow = g->x;
            if (const Texture* t = r->properties.FindTexture("_MainTex")) item.texture = t;
        }
        item.top = (Layers::Bit(r->Owner().Layer()) & topBit) != 0;
        // The first match counts: a renderer under two outlines takes the style of the one that
        // comes first in the registry.
        for (const OutlinedRenderer& o : _outlined) {
            if (o.renderer == r) {
                item.outline = o.style;
                break;
            }
        }
        // Depth along the view direction, not the straight distance: a centre 3 metres ahead and 4
        // to the side has depth 3, not 5.
        item.viewDepth = glm::dot(world.Center() - view.eye, forward);
        view.items.push_back(item);
    }

    for (const BlobShadow* b : RenderRegistry<BlobShadow>::Enabled()) {
        if (!Visible(*b, mask)) continue;
        const Transform& t = b->GetTransform();
        Vec3 p = t.Position() + b->offset;
        // Replaces the height alone; x and z still follow the object. With groundHeight 0 and the
        // default offset, the patch stays at y = 0.004 however high the object rises.
        if (b->onGround) p.y = b->groundHeight + b->offset.y;
        const Vec3 scale = t.LossyScale();
        // The absolute value keeps mirrored objects from getting a negative size: a width of 0.4
        // at scale -2 gives a half width of 0.4.
        const Vec2 half = b->size * 0.5f * Vec2(std::abs(scale.x), std::abs(scale.z));
        // The fade lies outside the core and counts for culling: size 0.4 with softness 0.15 at
        // scale 1 reaches 0.35 metres.
        const float reach = std::max(half.x, half.y) + b->softness;
        if (!BoundsInPlanes({p - Vec3(reach, 0.01f, reach), p + Vec3(reach, 0.01f, reach)}, planes)) continue;
        Vec3 f = t.Forward();
        // Dropping the vertical part leaves the yaw alone: facing +z gives 0, facing +x gives 90
        // degrees. An object pointing straight up or down has no heading left and gets 0.
        f.y = 0;
        const float yaw = glm::length(f) > 1e-5f ? std::atan2(f.x, f.z) : 0.0f;
        BlobItem blob;
        blob.model = glm::rotate(glm::translate(Mat4(1), p), yaw, Vec3(0, 1, 0));
        blob.halfSize = half;
        blob.softness = b->softness;
        blob.color = b->color.WithAlpha(b->opacity).ToVec4();
        blob.top = (Layers::Bit(b->Owner().Layer()) & topBit) != 0;
        view.blobs.push_back(blob);
    }

    for (const ParticleSystem* ps : RenderRegistry<ParticleSystem>::Enabled()) {
        if (!Visible(*ps, mask) || ps->Particles().empty()) continue;
        const bool top = (Layers::Bit(ps->Owner().Layer()) & topBit) != 0;
        // Particles are not tested against the frustum; position, size and colour are worked out
        // here for each one.
        for (const ParticleSystem::Particle& p : ps->Particles()) {
            view.particles.push_back({ps->WorldPosition(p), ps->SizeOf(p), ps->ColorOf(p).ToVec4(), top});
        }
    }

    if (const Application* app = Application::Current()) {
        if (const auto* queue = app->Device<OverlayQueue>()) {
            for (const DrawList2D* list : queue->Lists()) {
                // World-space lists go to every camera whose mask includes their layer; Draw puts
                // the others into the overlay.
                if (list->world && (list->layerMask & mask) != 0) view.worldLists.push_back(list);
            }
        }
    }
}

void GraphicsModule::DrawCamera(Camera& camera) {
    // The view is shared by all cameras, so it has to be drawn before the next camera refills it.
    BuildView(camera, _view);
    _device->DrawView(_view);
    if (camera.targetTexture) camera.targetTexture->MarkRendered();
}

void GraphicsModule::Draw() {
    _cameraRender->Begin();
    Application* app = Application::Current();
    auto* queue = app ? app->Device<OverlayQueue>() : nullptr;
    auto& requests = Camera::RenderRequests();
    if (_device) {
        CollectOutlines();
        _cameras.clear();
        for (Camera* c : RenderRegistry<Camera>::Enabled()) {
            if (c->IsActiveAndEnabled()) _cameras.push_back(c);
        }
        // Cameras with a texture go first, so that screen cameras can show this frame's pictures.
        // Within each group depth decides: a texture camera of depth 5 still comes before a screen
        // camera of depth 0.
        InsertionSort(_cameras, [](const Camera* a, const Camera* b) {
            const bool at = a->targetTexture != nullptr;
            const bool bt = b->targetTexture != nullptr;
            if (at != bt) return at;
            return a->depth < b->depth;
        });
        FrameSettings settings{light, skyTop, skyBottom, &_globals};
        // Rounded to whole pixels and at least 1, so the device is not given an empty frame even
        // when the screen size is 0.
        const int width = std::max(1, static_cast<int>(std::lround(_screen.x)));
        const int height = std::max(1, static_cast<int>(std::lround(_screen.y)));
        _device->BeginFrame(width, height, settings);
        for (Camera* c : requests) {
            // An enabled camera is drawn by the loop below anyway, so its request is skipped to
            // avoid drawing it twice. The target is checked again because it can be cleared after
            // Render was called.
            if (c->targetTexture && std::find(_cameras.begin(), _cameras.end(), c) == _cameras.end()) DrawCamera(*c);
        }
        for (Camera* c : _cameras)
            DrawCamera(*c);
        _overlay.clear();
        if (queue) {
            for (const DrawList2D* list : queue->Lists()) {
                if (!list->world) _overlay.push_back(list);
            }
        }
        // The sort is stable, so lists with equal sortingOrder are drawn in the order they were
        // submitted.
        InsertionSort(_overlay,
                      [](const DrawList2D* a, const DrawList2D* b) { return a->sortingOrder < b->sortingOrder; });
        _device->DrawOverlay(_overlay);
        _device->EndFrame();
        // Without a device the requests wait: a picture asked for while nothing draws is drawn
        // with the first frame that does.
        requests.clear();
    }
    // Done without a device too: the queue holds pointers promised for this frame only, and would
    // otherwise grow with each frame.
    if (queue) queue->Clear();
    _cameraRender->End();
    _playerLoop->End();
}

bool GraphicsModule::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // Gives false without a device, which SaveScreenshot reports as having no drawn frame.
    return _device && _device->ReadPixels(rgba, width, height);
}

bool GraphicsModule::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    if (!ReadPixels(pixels, width, height)) {
        Log::Warning("screenshot: there is no drawn frame to save");
        return false;
    }
    if (!WritePng(path, pixels, width, height)) {
        Log::Warning("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace engine
