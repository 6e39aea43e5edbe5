#pragma once

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "support/frames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

/// Any error logged during the test fails it, unless the test takes the errors with `TakeErrors`.
class LoggedTest : public ::testing::Test {
protected:
    static constexpr float kFrame = kFrameSeconds;

    LoggedTest() {
        _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) _errors.emplace_back(text);
        });
        engine::Log::SetQuiet(true);
    }
    ~LoggedTest() override {
        engine::Log::SetQuiet(false);
        engine::Log::SetSink(std::move(_previous));
    }
    void TearDown() override {
        for (const auto& e : _errors)
            ADD_FAILURE() << "unexpected error: " << e;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    engine::Log::Sink _previous;
};

/// A running application with a fixed frame time.
class EngineTest : public LoggedTest {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Frame(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    /// The application's version for the fixtures made next; a suite may change it in its set-up.
    static inline std::string appVersion = "1.0.0";
    engine::Application app{engine::ApplicationSettings{.version = appVersion, .seed = 7, .fixedFrameTime = kFrame}};
};

} // namespace testing_support
