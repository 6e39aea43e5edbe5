/*
 * Turns SVG and PNG input into engine textures by way of SDL surfaces. The loaders open a stream,
 * decode it, close it and hand the surface to one shared conversion, which fixes the pixel format
 * and row order. Failures are logged and come back as a null texture, so callers must check the
 * result.
 */
#include "platform/image/sdl_image_decoder.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a surface into a texture, flipping it so that its rows run bottom-up.
engine::TexturePtr ToTexture(SurfacePtr surface, const std::string& what) {
    if (!surface) {
        engine::Log::Error("Image: cannot decode " + what + ": " + SDL_GetError());
        return nullptr;
    }
    // ABGR8888 is R, G, B, A in memory order on a little-endian machine, as textures hold them.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        engine::Log::Error("Image: cannot convert " + what + ": " + SDL_GetError());
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    auto texture = std::make_shared<engine::Texture>(w, h);
    auto& pixels = texture->MutablePixels();
    // Rows are copied one by one because the surface's pitch may exceed its `w * 4` bytes of
    // pixels. In a picture 3 rows high, source row 0 goes to row 2 and row 2 to row 0.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                    source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), rowBytes);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    texture->name = what;
    texture->MarkChanged();
    return texture;
}

engine::TexturePtr DecodeSvg(SDL_RWops* rw, int width, int height, const std::string& what) {
    if (!rw) {
        engine::Log::Error("Image: cannot open " + what + ": " + SDL_GetError());
        return nullptr;
    }
    // One positive size is enough: SDL_image works out a side given as 0 from the picture's
    // proportions. With neither positive, the SVG's own size is used.
    SurfacePtr surface(width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    return ToTexture(std::move(surface), what);
}
} // namespace

engine::TexturePtr SdlImageDecoder::LoadSvg(const std::string& path, int width, int height) {
    return DecodeSvg(SDL_RWFromFile(path.c_str(), "rb"), width, height, path);
}

engine::TexturePtr SdlImageDecoder::LoadSvgData(std::string_view svg, int width, int height) {
    // The stream reads the caller's bytes in place, which works because decoding ends before this
    // call returns.
    return DecodeSvg(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height, "SVG data");
}

engine::TexturePtr SdlImageDecoder::LoadPng(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        engine::Log::Error("Image: cannot open " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadPNG_RW(rw));
    SDL_RWclose(rw);
    return ToTexture(std::move(surface), path);
}

} // namespace platform
