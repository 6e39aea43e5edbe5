#pragma once

#include "engine/core/object.h"
#include "engine/graphics/texture.h"

#include <memory>

namespace engine {

/// An offscreen target that a camera draws into. Its `GetTexture()` can be shown like any other
/// texture (in a `DrawList2D`, or on a mesh); the device keeps the pixels, so the CPU copy stays empty.
class RenderTexture final : public Object {
public:
    using Format = Texture::RenderFormat;
    /// `depthBits`: the fewest bits the depth buffer holds.
    RenderTexture(int width, int height, int depthBits = 24, Format format = Format::Rgba8);

    [[nodiscard]] Format GetFormat() const { return _texture->renderFormat; }
    [[nodiscard]] int DepthBits() const { return _texture->depthBits; }

    [[nodiscard]] int Width() const { return _texture->Width(); }
    [[nodiscard]] int Height() const { return _texture->Height(); }
    /// Changes the size; the next render starts afresh.
    void Resize(int width, int height);
    [[nodiscard]] const TexturePtr& GetTexture() const { return _texture; }
    /// How many times a camera has drawn into it.
    [[nodiscard]] std::uint64_t RenderCount() const { return _renders; }
    void MarkRendered() { ++_renders; }

private:
    TexturePtr _texture;
    std::uint64_t _renders = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace engine
