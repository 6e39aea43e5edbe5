#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 image in memory, drawn by the renderer. The renderer uploads it when its revision
/// changes, so changing pixels means calling `MarkChanged`.
/// Rows run bottom-up: row 0 is the bottom of the picture, at v = 0.
class Texture final : public Object {
public:
    enum class Filter : std::uint8_t { Nearest, Linear };
    enum class Wrap : std::uint8_t { Clamp, Repeat };

    Texture(int width, int height, std::vector<std::uint8_t> rgba = {});

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    [[nodiscard]] std::vector<std::uint8_t>& MutablePixels() { return _pixels; }
    /// Resizes, clearing the pixels.
    void Resize(int width, int height);
    void MarkChanged() { ++_revision; }
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;
    /// Pixels hold colour premultiplied by alpha.
    bool premultiplied = false;
    /// A render texture's colour: the device draws into it and its CPU pixels are not used.
    bool renderTarget = false;
    /// The colour format a render texture is drawn in.
    enum class RenderFormat : std::uint8_t {
        Rgba8,  ///< Eight bits for each of red, green, blue and alpha.
        Rgb565, ///< Sixteen bits a pixel, with no alpha: five for red and blue, six for green.
    };
    RenderFormat renderFormat = RenderFormat::Rgba8;
    /// The fewest depth bits a render texture's depth buffer holds; the device may give more.
    int depthBits = 24;
    std::string name;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
