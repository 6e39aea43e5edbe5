/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the engine's
 * input. Window::Open does the setup in the order SDL needs and reports failure through its error
 * text and a null result. After that, Pump drains the event queue, feeding mouse and touch into
 * one finger interface in drawable pixels with the origin at the lower left, and Present swaps the
 * buffers. Termination signals only raise a flag, which the next Pump turns into a close request.
 */
#include "platform/sdl/window.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <unordered_map>

namespace platform {

namespace {

// A signal handler may do very little; writing a flag of this type is permitted, so the real work
// waits for Pump.
volatile std::sig_atomic_t signalled = 0;

void OnSignal(int) { signalled = 1; }

engine::Key MapKey(SDL_Keycode key) {
    using engine::Key;
    // Relies on Key::A to Z, and likewise Num0 to Num9, being consecutive: SDLK_c is SDLK_a + 2
    // and becomes Key::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    switch (key) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_PERIOD:
        return Key::Period;
    case SDLK_COMMA:
        return Key::Comma;
    case SDLK_MINUS:
        return Key::Minus;
    default:
        return Key::Unknown;
    }
}

} // namespace

void InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

// Owns the SDL handles and the pointer state. Finger 0 is the mouse, so touch numbers start at 1.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool mouseDown = false;
    std::unordered_map<SDL_FingerID, int> fingers;
    int nextFinger = 1;

    // Also cleans up after a failed Open, hence the null tests. The context goes before the window
    // it was made for, and the video subsystem last.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Window points (origin top left) to drawable pixels (origin lower left).
    [[nodiscard]] engine::Vec2 ToPixels(float x, float y) const {
        // Scales points to pixels and flips y. With a window of 540 x 1170 and a drawable of 1080
        // x 2340, the point (100, 170) becomes (200, 2000). The lower bound of 1 avoids a division
        // by zero.
        int w = 1, h = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        const float sx = static_cast<float>(dw) / static_cast<float>(std::max(w, 1));
        const float sy = static_cast<float>(dh) / static_cast<float>(std::max(h, 1));
        return {x * sx, (static_cast<float>(h) - y) * sy};
    }
    // Touch positions come as fractions of the window, from the top left: (0.5, 0.25) on a 1080 x
    // 2340 drawable is (540, 1755).
    [[nodiscard]] engine::Vec2 NormalisedToPixels(float x, float y) const {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {x * static_cast<float>(dw), (1.0f - y) * static_cast<float>(dh)};
    }
};

Window::Window(std::unique_ptr<Impl> impl)
    : _impl(std::move(impl)) {}
// Defined here because destroying Impl needs its full definition.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* x11 = SDL_getenv("DISPLAY");
    // An explicit SDL_VIDEODRIVER skips this test, so a run without a display can still ask for a
    // driver that needs none.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        if ((!wayland || !*wayland) && (!x11 || !*x11)) {
            error = "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)";
            return nullptr;
        }
        if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once the subsystem is up, because its destructor shuts video down; from here on
    // each early return cleans up through it.
    auto impl = std::make_unique<Impl>();
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that shows nothing passes only if it was asked for by name: "offscreen" is accepted
    // when SDL_VIDEODRIVER says "offscreen", and rejected when SDL chose it alone.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        // Without a display SDL falls back to drivers that show nothing: say so instead.
        error = "cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = 540;
    int height = 1170;
    if (settings.size) {
        width = static_cast<int>(settings.size->x);
        height = static_cast<int>(settings.size->y);
    } else {
        // A portrait phone shape that fits the display's usable area.
        SDL_Rect usable{0, 0, 1080, 2340};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // A usable height of 1040 gives 956, and the width follows as 956 * 540 / 1170 = 441.
            // If that is wider than the display, the width is cut and the height worked out again
            // from it.
            height = std::max(320, static_cast<int>(static_cast<float>(usable.h) * 0.92f));
            width = height * 540 / 1170;
            if (width > usable.w) {
                width = usable.w;
                height = width * 1170 / 540;
            }
        }
    }
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 240, 240);
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(1);
    // Without text input switched on, SDL sends no SDL_TEXTINPUT events for Pump to pass on.
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

engine::Vec2 Window::DrawableSize() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::Present() { SDL_GL_SwapWindow(_impl->window); }

void Window::Pump(engine::Application& app, engine::Input& input) {
    if (signalled) {
        // Cleared so that one signal makes one close request.
        signalled = 0;
        app.RequestClose();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            app.RequestClose();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may go to another window, so held input is cancelled here; clearing
                // mouseDown makes a late button-up be ignored.
                input.CancelAll();
                _impl->mouseDown = false;
                app.SetFocus(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                app.SetFocus(true);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; skipping those keeps a touch from
            // arriving twice, as finger 0 and under its own number.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                _impl->mouseDown = true;
                input.FingerDown(0, _impl->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only during a press, so hovering sends nothing.
            if (e.motion.which != SDL_TOUCH_MOUSEID && _impl->mouseDown) {
                input.FingerMove(0, _impl->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && _impl->mouseDown) {
                _impl->mouseDown = false;
                input.FingerUp(0, _impl->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_FINGERDOWN: {
            // SDL's finger ids are arbitrary, so each touch gets a small number that lasts until
            // it lifts. Wrapping to 1 keeps clear of the mouse's 0 and of KeyStickFinger.
            const int id = _impl->nextFinger++;
            if (_impl->nextFinger >= engine::Input::KeyStickFinger) _impl->nextFinger = 1;
            _impl->fingers[e.tfinger.fingerId] = id;
            input.FingerDown(id, _impl->NormalisedToPixels(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION:
            if (const auto it = _impl->fingers.find(e.tfinger.fingerId); it != _impl->fingers.end()) {
                input.FingerMove(it->second, _impl->NormalisedToPixels(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (const auto it = _impl->fingers.find(e.tfinger.fingerId); it != _impl->fingers.end()) {
                input.FingerUp(it->second, _impl->NormalisedToPixels(e.tfinger.x, e.tfinger.y));
                _impl->fingers.erase(it);
            }
            break;
        case SDL_KEYDOWN:
            // Repeats from a held key are dropped, so one press gives one KeyDown.
            if (!e.key.repeat) input.KeyDown(MapKey(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.KeyUp(MapKey(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            input.TextEntered(e.text.text);
            break;
        default:
            break;
        }
    }
    // Read anew on every call, so resizing needs no event of its own.
    input.SetScreenSize(DrawableSize());
}

} // namespace platform
