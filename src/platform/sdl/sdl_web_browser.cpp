/*
 * Passes an address to the desktop's opener through SDL, but only after IsWebAddress accepts it.
 */
#include "platform/sdl/sdl_web_browser.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

#include <SDL.h>

namespace platform {

bool SdlWebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        engine::Log::Error("Browser: refused an address that is not http or https");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::Warning(engine::Format("Browser: cannot open {0}: {1}", address, SDL_GetError()));
        return false;
    }
    // True means that SDL took the request, not that a page has loaded.
    return true;
}

} // namespace platform
