#pragma once

#include "engine/core/web_browser.h"

namespace platform {

/// Opens pages in the desktop's browser through SDL, which hands the address to the system's
/// opener program. Anything that is not a web address is refused and logged before it gets there.
class SdlWebBrowser final : public engine::WebBrowser {
public:
    bool Open(const std::string& address) override;
};

} // namespace platform
