/*
 * Sets up and resizes an offscreen target by marking a shared Texture as drawn by the device;
 * holders of that texture see its new size.
 */
#include "engine/graphics/render_texture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, Format format)
    : _texture(std::make_shared<Texture>(width, height)) {
    _texture->renderTarget = true;
    _texture->renderFormat = format;
    _texture->depthBits = depthBits;
    _texture->name = "RenderTexture";
}

void RenderTexture::Resize(int width, int height) { _texture->Resize(width, height); }

} // namespace engine
