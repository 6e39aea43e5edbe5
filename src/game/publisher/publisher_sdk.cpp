/*
 * Looks up the publisher device afresh on each call, tolerating a missing application.
 */
#include "game/publisher/publisher_sdk.h"

#include "engine/scene/application.h"
#include "platform/publisher/publisher.h"

platform::Publisher* PublisherSdk() {
    engine::Application* app = engine::Application::Current();
    return app ? app->Device<platform::Publisher>() : nullptr;
}
