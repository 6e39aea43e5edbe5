/*
 * Samples the frame rate and the CPU and GPU times once a frame in a routine, and redraws the
 * graphs and texts at a slower pace. Each quantity has a record of extremes and a fixed-length
 * history, both set up in OnCreate, before the routine uses them. The CPU and GPU records hold
 * milliseconds in the same FPS fields.
 */
#include "game/debug/fps_debug_ui.h"

#include "engine/core/format.h"
#include "engine/core/system_info.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_module.h"
#include "engine/scene/application.h"
#include "engine/ui/text.h"
#include "game/debug/debug_ui_label.h"
#include "game/effects/ui_line_renderer.h"
#include "game/framework/utils/debug.h"

#include <algorithm>

namespace {
// Without a graphics module the time reads as 0.
double RecorderMs(std::string_view name) {
    engine::GraphicsModule* graphics = engine::GraphicsModule::Current();
    return graphics ? graphics->Recorder(name).LastMs() : 0.0;
}

std::string TemplateOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : std::string(); }

void Track(FPSDebugUI::FPS& record) {
    record.MinFPS = std::min(record.MinFPS, record.CurrentFPS);
    record.MaxFPS = std::max(record.MaxFPS, record.CurrentFPS);
}

// Drops the oldest value for each new one, so the length stays fixed; the history must not be
// empty, which OnCreate ensures.
void Push(std::vector<float>& history, float value) {
    history.erase(history.begin());
    history.push_back(value);
}
} // namespace

void FPSDebugUI::OnCreate() {
    _fps = {};
    _cpuTime = {};
    _gpuTime = {};
    const float tiny = std::numeric_limits<float>::denorm_min();
    _fpsValues.assign(LINES_POINTS_COUNT, tiny);
    _cpuValues.assign(LINES_POINTS_COUNT, tiny);
    _gpuValues.assign(LINES_POINTS_COUNT, tiny);
    // The texts' initial contents are kept as format templates, because Refresh overwrites the
    // texts and the placeholders with them.
    _fpsTemplate = TemplateOf(_fpsText);
    _cpuTemplate = TemplateOf(_cpuText);
    _gpuTemplate = TemplateOf(_gpuText);
    _memoryTemplate = TemplateOf(_memoryText);
    engine::Ref<FPSDebugUI> self(this);
    auto show = [self](const std::string& text) {
        if (self) self->ShowMessage(text);
    };
    Debug::Subscribe(Debug::OnLog, show);
    Debug::Subscribe(Debug::OnError, show);
    Debug::Subscribe(Debug::OnException, show);
    Debug::Subscribe(Debug::OnWarning, show);
}

void FPSDebugUI::ShowMessage(const std::string& text) {
    if (_consoleText) _consoleText->SetText(text);
}

void FPSDebugUI::OnEnable() { StartRoutine(Measure()); }

engine::Routine FPSDebugUI::Measure() {
    // The average starts afresh each time the overlay is enabled; the minimum and maximum carry on
    // from OnCreate.
    _itteration = 1;
    _framesCount = 0;
    for (;;) {
        const engine::Time& time = GetTime();
        if (time.unscaledDeltaTime <= 0) {
            // Enabled before the first frame: a frame of no length has no rate, and measuring it
            // would leave an endless maximum for the rest of the run.
            auto wait = engine::EndOfFrame();
            co_await wait;
            continue;
        }
        _fps.CurrentFPS = std::clamp(1.0f / time.unscaledDeltaTime, 0.0f, 2147483648.0f);
        _cpuTime.CurrentFPS = static_cast<float>(RecorderMs("PlayerLoop"));
        _gpuTime.CurrentFPS = static_cast<float>(RecorderMs("Camera.Render"));
        // Despite its name this sums frame rates. The average is the mean of the rates: frames of
        // 20 ms and 10 ms count as 50 and 100 and give 75.
        _framesCount += _fps.CurrentFPS;
        Track(_fps);
        Track(_cpuTime);
        Track(_gpuTime);
        _fps.AverageFPS = _framesCount / static_cast<float>(_itteration);
        ++_itteration;
        if (_updateAlways) TakeValues();
        const auto now = static_cast<float>(time.realtimeSinceStartup);
        // The counter starts at 1 and has already been raised, so the fifth measured frame is the
        // first that can refresh.
        if (_itteration > 5 && now > _updateTimer + _updateTime) {
            _updateTimer = now;
            // Otherwise the history gets one value per refresh instead of one per frame, and the
            // graph spans a longer time.
            if (!_updateAlways) TakeValues();
            Refresh();
        }
        auto wait = engine::EndOfFrame();
        co_await wait;
    }
}

void FPSDebugUI::TakeValues() {
    Push(_fpsValues, _fps.CurrentFPS);
    Push(_cpuValues, _cpuTime.CurrentFPS);
    Push(_gpuValues, _gpuTime.CurrentFPS);
}

// Scales into -1..1 by the record's extremes: with a minimum of 20 and a maximum of 60, a value of
// 50 lands at 0.5. In x the points start at -1 and the last stays one step short of 1.
std::vector<engine::Vec2> FPSDebugUI::GraphPoints(const std::vector<float>& values, const FPS& record) {
    std::vector<engine::Vec2> points;
    points.reserve(values.size());
    const float range = record.MaxFPS - record.MinFPS;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float x = -1 + 2 * static_cast<float>(i) / static_cast<float>(LINES_POINTS_COUNT);
        // A quantity that never changed has no range to scale by: its graph is a level line.
        const float y = range > 0 ? -1 + 2 * (values[i] - record.MinFPS) / range : 0.0f;
        points.emplace_back(x, y);
    }
    return points;
}

void FPSDebugUI::Refresh() {
    const std::pair<UILineRenderer*, std::pair<const std::vector<float>*, const FPS*>> graphs[] = {
        {_fpsLine.Get(), {&_fpsValues, &_fps}},
        {_cpuLine.Get(), {&_cpuValues, &_cpuTime}},
        {_gpuLine.Get(), {&_gpuValues, &_gpuTime}},
    };
    for (const auto& [line, data] : graphs) {
        if (!line) continue;
        line->SetEnabled(false);
        line->SetPoints(GraphPoints(*data.first, *data.second));
        line->SetEnabled(true);
    }
    // Maps 20 frames per second to 0 and 50 to 1 on the gradient, so 35 takes its middle. The
    // digits are the fifth argument of the rate template.
    const std::string color = DebugUILabel::HexRgba(_colorGradient.Evaluate((_fps.CurrentFPS - 20) / (50 - 20)));
    auto whole = [](float v) { return engine::FormatNumber(static_cast<double>(v), "0"); };
    if (_fpsText) {
        _fpsText->SetText(engine::Format(_fpsTemplate, whole(_fps.AverageFPS), whole(_fps.CurrentFPS),
                                         whole(_fps.MinFPS), whole(_fps.MaxFPS), color));
    }
    if (_cpuText) _cpuText->SetText(engine::Format(_cpuTemplate, engine::FormatNumber(_cpuTime.CurrentFPS, "0.00")));
    if (_gpuText) _gpuText->SetText(engine::Format(_gpuTemplate, engine::FormatNumber(_gpuTime.CurrentFPS, "0.00")));
    if (_memoryText) {
        const engine::SystemInfo::Memory memory = engine::SystemInfo::HeapMemory();
        // Counts a megabyte as 1,000,000 bytes: 52,400,000 bytes show as 52.4.
        auto mb = [](std::size_t bytes) { return engine::FormatNumber(static_cast<double>(bytes) / 1000000.0, "0.0"); };
        _memoryText->SetText(
            engine::Format(_memoryTemplate, mb(memory.allocated), mb(memory.reserved), mb(memory.unusedReserved)));
    }
}
