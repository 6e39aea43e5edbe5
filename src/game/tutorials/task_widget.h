#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Animation;
class Text;
} // namespace engine

/// The HUD banner of the current tutorial task: it types the task out, optionally followed by a
/// counter such as " 1/2", and celebrates with confetti when the task closes. Its animation player
/// has the clips "Open", "Close", "Hide", "Idle" and "ClosedIdle".
class TaskWidget final : public engine::Component {
public:
    static constexpr float LETTER_TIME = 0.05f; ///< Seconds between two typed characters.

    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::Text> _text;

    /// A new task replaces the current one, typing included. Nothing while the banner is hidden.
    void OpenNewTask(const std::string& taskText, bool needCounter, int current, int goal);
    /// Shows a new counter at once behind the task's text.
    void IncrementCounter(int current, int goal);
    /// The task is done: its text goes, confetti flies and the banner closes.
    void CloseCurrentTask();
    /// The task is dropped without a celebration (a tutorial that was stopped).
    void HideTask();
    /// The whole task has been typed out.
    [[nodiscard]] bool IsReady() const { return _taskReady; }
    /// A task is shown: opened and neither closed nor dropped since.
    [[nodiscard]] bool IsTaskOpen() const { return _taskOpen; }
    [[nodiscard]] const std::string& TaskMessage() const { return _taskMessage; }
    void Idle();
    void ClosedIdle();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Typewriter(std::string text);
    void StopTyping();
    void SetTextShown(bool shown);
    void Play(const char* clip);
    void PaymentStarted();
    void PaymentEnded();

    bool _taskReady = false;
    bool _taskOpen = false;
    int _counter = 0;
    std::string _taskMessage;
    std::string _counterText;
    engine::RoutineHandle _typewriter;
    bool _subscribed = false;
};
