/*
 * Types a task's text into the HUD banner one character at a time, while an animation player runs
 * the banner's clips. OpenNewTask, CloseCurrentTask and HideTask stop the running typewriter
 * before they touch the text, so an old routine cannot go on writing into a new task. The ready
 * flag turns true only when a typewriter reaches the end of its text. While a tutorial is active,
 * the payment minigame takes the banner away and its end brings it back.
 */
#include "game/tutorials/task_widget.h"

#include "engine/animation/animation.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/floor/i_tutorials.h"
#include "game/framework/events/game_events.h"
#include "game/player/conghfetti.h"
#include "game/player/player.h"

namespace {
/// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead) {
    // Tested from the longest form down, as each range includes the ones above it: 0xE2 gives 3,
    // 0xD0 gives 2. ASCII and stray continuation bytes give 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string CounterText(int current, int goal) { return engine::Format(" {0}/{1}", current, goal); }
} // namespace

void TaskWidget::OnFirstFrame() {
    GameEvents::OnPaymentMinigameStart.Subscribe(this, &TaskWidget::PaymentStarted);
    GameEvents::OnPaymentMinigameEnd.Subscribe(this, &TaskWidget::PaymentEnded);
    _subscribed = true;
    // The opening clip brings the banner up from nothing.
    if (_animation) _animation->GetTransform().SetLocalScale(engine::Vec3(0));
}

void TaskWidget::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnPaymentMinigameStart.Unsubscribe(this, &TaskWidget::PaymentStarted);
    GameEvents::OnPaymentMinigameEnd.Unsubscribe(this, &TaskWidget::PaymentEnded);
}

void TaskWidget::OpenNewTask(const std::string& taskText, bool needCounter, int current, int goal) {
    // Returns before anything is changed, so the former task, its text and its flags stay as they
    // were.
    if (!Owner().ActiveInHierarchy()) return;
    StopTyping();
    SetTextShown(true);
    if (_text) _text->SetText("");
    _taskMessage = taskText;
    _taskOpen = true;
    if (needCounter) {
        _counter = current;
        _counterText = CounterText(current, goal);
    } else {
        _counter = 0;
        _counterText.clear();
    }
    // The counter is typed as part of the text: "Serve" with 1 of 2 types out "Serve 1/2".
    _typewriter = StartRoutine(Typewriter(taskText + _counterText));
    Play("Open");
}

void TaskWidget::IncrementCounter(int current, int goal) {
    _counter = current;
    _counterText = CounterText(current, goal);
    if (_text) _text->SetText(_taskMessage + _counterText);
}

void TaskWidget::CloseCurrentTask() {
    StopTyping();
    _taskOpen = false;
    SetTextShown(true);
    if (_text) _text->SetText("");
    if (Player::Instance && Player::Instance->Conghfetti) Player::Instance->Conghfetti->Play();
    Play("Close");
}

void TaskWidget::HideTask() {
    StopTyping();
    _taskOpen = false;
    // A task typed to its end has left this true, so it is cleared to keep IsReady from reporting
    // a dropped task.
    _taskReady = false;
    if (_text) _text->SetText("");
    Play("Hide");
}

void TaskWidget::Idle() { Play("Idle"); }
void TaskWidget::ClosedIdle() { Play("ClosedIdle"); }

void TaskWidget::StopTyping() {
    _typewriter.Stop();
    _typewriter = {};
}

void TaskWidget::SetTextShown(bool shown) {
    if (_text) _text->Owner().SetActive(shown);
}

void TaskWidget::Play(const char* clip) {
    if (_animation) _animation->Play(clip);
}

engine::Routine TaskWidget::Typewriter(std::string text) {
    _taskReady = false;
    // The first letter waits until the clip has ended; without an animation player the condition
    // holds at once.
    auto opened = engine::Until([this] { return !_animation || !_animation->IsPlaying(); });
    co_await std::move(opened);
    for (std::size_t i = 0; i < text.size();) {
        // Clamped to the bytes left, so a character cut off at the end of the string cannot carry
        // i past the size.
        const std::size_t n = std::min(CharacterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        // Appended to what the text holds now, so a counter shown meanwhile is kept.
        if (_text) _text->SetText(_text->GetText() + text.substr(i, n));
        i += n;
        auto letter = engine::Seconds(LETTER_TIME);
        co_await letter;
    }
    _taskReady = true;
}

void TaskWidget::PaymentStarted() {
    if (!ITutorials::AnyActive()) return;
    // Only hides the text object: the string stays, and PaymentEnded reads it to decide whether to
    // reopen.
    SetTextShown(false);
    Play("Hide");
}

void TaskWidget::PaymentEnded() {
    if (!ITutorials::AnyActive()) return;
    SetTextShown(true);
    // Closing or hiding a task empties the text, so an empty one means there is no banner to bring
    // back.
    if (_text && !_text->GetText().empty()) Play("Open");
}
