/*
 * Gives the camera a texture of its own at creation, renders into it late in each frame while the
 * box is active, and detaches and releases it on destruction.
 */
#include "game/effects/render_box.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

void RenderBox::OnCreate() {
    _texture = std::make_shared<engine::RenderTexture>(_textureSize, _textureSize, DEPTH_BITS, _textureFormat);
    if (_camera) _camera->targetTexture = _texture;
}

void RenderBox::OnLateFrame() {
    if (_active && _camera) _camera->Render();
}

void RenderBox::OnDestroy() {
    // A target set by someone else in the meantime is left in place.
    if (_camera && _camera->targetTexture == _texture) _camera->targetTexture = nullptr;
    _texture.reset();
}

void RenderBox::SetObject(engine::SceneObject& object) {
    if (!_point) return;
    const engine::Vec3 local = object.GetTransform().LocalPosition();
    object.GetTransform().SetParent(&_point->GetTransform());
    object.GetTransform().SetLocalPosition(local);
}

void RenderBox::Clear() {
    if (!_point) return;
    const engine::Transform& point = _point->GetTransform();
    // Counting upwards relies on destruction waiting for the end of the frame; if children left at
    // once, the indices would shift and some would be skipped.
    for (int i = 0; i < point.ChildCount(); ++i)
        engine::Destroy(point.Child(i).Owner());
}
