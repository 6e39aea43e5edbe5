#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

/// A named timer of one part of the frame ("PlayerLoop", "Camera.Render"); the debug overlay
/// reads the last frame's time.
class FrameRecorder {
public:
    explicit FrameRecorder(std::string name)
        : _name(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const { return _name; }
    void Begin() { _start = std::chrono::steady_clock::now(); }
    /// Ends the measurement begun last and makes it the last elapsed time.
    void End() {
        _lastMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }
    void Set(double ms) { _lastMs = ms; }
    /// Milliseconds of the last completed measurement; 0 before the first.
    [[nodiscard]] double LastMs() const { return _lastMs; }

private:
    std::string _name;
    std::chrono::steady_clock::time_point _start{};
    double _lastMs = 0;
};

/// The recorders by name; a name asked for the first time gets a new recorder.
class FrameRecorders {
public:
    FrameRecorder& Get(std::string_view name) {
        for (FrameRecorder& r : _recorders) {
            if (r.Name() == name) return r;
        }
        return _recorders.emplace_back(std::string(name));
    }

private:
    std::deque<FrameRecorder> _recorders; ///< A deque, so a kept reference stays valid.
};

} // namespace engine
