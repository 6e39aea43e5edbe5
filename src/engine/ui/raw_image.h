#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws any texture as is, a render target included, through a uv rectangle.
class RawImage final : public Graphic {
public:
    [[nodiscard]] const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) {
        _texture = std::move(texture);
        SetVerticesDirty();
    }
    [[nodiscard]] Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) {
        _uvRect = uv;
        SetVerticesDirty();
    }
    [[nodiscard]] const Texture* MainTexture() const override { return _texture.get(); }

protected:
    void OnPopulateMesh(UiMesh& mesh, Vec4 color) override;

private:
    TexturePtr _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
