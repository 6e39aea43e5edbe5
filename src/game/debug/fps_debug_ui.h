#pragma once

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class UILineRenderer;

/// The debug panel's frame-time overlay: frame rate, main-loop time and render time with a
/// history of 75 values each shown as line graphs, the heap's memory and the last log message.
/// It measures only while its object is active.
class FPSDebugUI final : public engine::Component {
public:
    /// One measured quantity.
    struct FPS {
        float CurrentFPS = 0;
        float AverageFPS = 0;
        float MinFPS = std::numeric_limits<float>::max();
        float MaxFPS = -std::numeric_limits<float>::max();
    };

    static constexpr int LINES_POINTS_COUNT = 75;

    /// Colours the frame rate from 20 (0) to 50 (1) frames a second.
    engine::Gradient _colorGradient;
    bool _updateAlways = true;
    float _updateTime = 0.1f; ///< Real seconds between refreshes of the texts and graphs.

    engine::Ref<UILineRenderer> _fpsLine;
    engine::Ref<UILineRenderer> _cpuLine;
    engine::Ref<UILineRenderer> _gpuLine;
    engine::Ref<engine::Text> _fpsText;
    engine::Ref<engine::Text> _cpuText;
    engine::Ref<engine::Text> _gpuText;
    engine::Ref<engine::Text> _memoryText;
    engine::Ref<engine::Text> _consoleText;

    [[nodiscard]] const FPS& FrameRate() const { return _fps; }
    [[nodiscard]] const FPS& CpuTime() const { return _cpuTime; }
    [[nodiscard]] const FPS& GpuTime() const { return _gpuTime; }
    [[nodiscard]] const std::vector<float>& FrameRateHistory() const { return _fpsValues; }
    /// The graph points of a history: x across −1..1, y from the minimum (−1) to the maximum (1);
    /// when the two are equal, a flat line through the middle.
    [[nodiscard]] static std::vector<engine::Vec2> GraphPoints(const std::vector<float>& values, const FPS& record);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Measure();
    void TakeValues();
    void Refresh();
    void ShowMessage(const std::string& text);

    std::string _fpsTemplate, _cpuTemplate, _gpuTemplate, _memoryTemplate;
    std::vector<float> _fpsValues, _cpuValues, _gpuValues;
    FPS _fps, _cpuTime, _gpuTime;
    int _itteration = 0;
    float _framesCount = 0;
    float _updateTimer = 0;
};
