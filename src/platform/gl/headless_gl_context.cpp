/*
 * Opens an EGL display, preferably one that needs no window system, and makes an OpenGL ES 3.0
 * context current on it without any surface. Each setup step depends on the one before, and a
 * failing step throws `GlUnavailable` with a reason. The destructor does not run for a constructor
 * that throws, so the later steps release what was already made before throwing.
 */
#include "platform/gl/headless_gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <string>

namespace engine {

namespace {
std::string EglErrorText() {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "EGL error 0x%04x", static_cast<unsigned>(eglGetError()));
    return buffer;
}

// Matches whole names in the space-separated list, since a plain substring search would also find
// a name that is only the start of a longer one. A null list counts as empty.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name)) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

EGLDisplay OpenDisplay() {
    // Without client extension support this query returns null, and the default display is used.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY) return d;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}
} // namespace

HeadlessGlContext::HeadlessGlContext() {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) throw GlUnavailable("no EGL display for a headless OpenGL ES context");
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        throw GlUnavailable("cannot initialise EGL for a headless OpenGL ES context (" + EglErrorText() + ")");
    }
    _display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        eglTerminate(display);
        throw GlUnavailable("EGL has no OpenGL ES (" + EglErrorText() + ")");
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // When no config matched, the context is created without one, which suffices because it never
    // gets a surface.
    EGLContext context =
        eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        // The error text is taken first, as the clean-up calls would replace the code that
        // `eglGetError` reports.
        const std::string reason = EglErrorText();
        eglTerminate(display);
        throw GlUnavailable("cannot create an OpenGL ES 3.0 context (" + reason + ")");
    }
    _context = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        const std::string reason = EglErrorText();
        eglDestroyContext(display, context);
        eglTerminate(display);
        throw GlUnavailable("cannot make a surfaceless OpenGL ES context current (" + reason + ")");
    }
}

HeadlessGlContext::~HeadlessGlContext() {
    // The context is released first because EGL postpones destroying one that is still current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    // The display stays initialised: terminating it unloads the driver, and a later context in
    // the same process initialises it again at little cost.
}

void HeadlessGlContext::MakeCurrent() { eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context); }

std::string HeadlessGlContext::Description() const {
    // `glGetString` returns null when no context is current, and the text then shows "?".
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", " + (version ? version : "?");
}

} // namespace engine
