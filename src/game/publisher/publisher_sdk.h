#pragma once

namespace platform {
class Publisher;
}

/// The publisher's services set on the running application, or null when there are none (tests
/// and tools that run without them).
platform::Publisher* PublisherSdk();
