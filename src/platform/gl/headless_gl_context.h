#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

/// Raised when no OpenGL ES 3.0 context can be had: no driver, no display, or too old a version.
class GlUnavailable : public std::runtime_error {
public:
    explicit GlUnavailable(const std::string& what)
        : std::runtime_error(what) {}
};

/// An OpenGL ES 3.0 context with no window and no display server, for tests and tools. It draws
/// into framebuffer objects only (there is no default framebuffer). Made current on creation;
/// one at a time per thread.
class HeadlessGlContext {
public:
    /// Throws `GlUnavailable` with the reason when the context cannot be made.
    HeadlessGlContext();
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    void MakeCurrent();
    /// The driver's renderer and version, e.g. for logs.
    [[nodiscard]] std::string Description() const;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace engine
