/*
 * Keeps the sign's animation, the store and the goal marker in step through one flag, `_status`.
 * The first frame takes the flag from the saved game; after that taps flip it and the marker is
 * refreshed from it. The clock's stop event ends an interaction under way and locks the sign.
 */
#include "game/floor/sign_board.h"

#include "game/floor/i_store_control.h"
#include "game/floor/i_tutorials.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/storage/storages.h"

void SignBoard::OnFirstFrame() {
    if (IClockService* clock = ClockService::Instance) {
        clock->OnTimeStop += engine::Callback<>(this, &SignBoard::OnTimeStop);
        _subscribed = true;
    }
    UpdateGoalMarker();
    if (Drovi::Storages::Storages::Get<GameStorage>().Data.IsStoreOpen) {
        _status = true;
        Play("Open");
        UpdateGoalMarker();
    }
}

void SignBoard::OnDestroy() {
    // The clock may be gone before the sign, so its instance is checked again.
    if (_subscribed && ClockService::Instance)
        ClockService::Instance->OnTimeStop -= engine::Callback<>(this, &SignBoard::OnTimeStop);
    _subscribed = false;
    BaseInteractionTrigger::OnDestroy();
}

void SignBoard::TapInteract() {
    if (_status) {
        // A tutorial blocks closing only: the tap leaves before any state changes and sends no
        // click event, while opening still works.
        if (ITutorials::AnyActive()) return;
        _status = false;
        Play("Close");
        if (IStoreControl::Instance) IStoreControl::Instance->Close();
    } else {
        _status = true;
        Play("Open");
        if (IStoreControl::Instance) IStoreControl::Instance->Open();
    }
    UpdateGoalMarker();
    GameEvents::OnSignBoardClicked.Invoke();
}

void SignBoard::OnTimeStop() {
    if (_isInInteraction) InteractionFinish();
    SetInteractable(false);
    Play("Close");
}

void SignBoard::Play(std::string_view state) {
    if (_animator) _animator->Play(state);
}

void SignBoard::UpdateGoalMarker() {
    // During a tutorial the marker's target is left untouched.
    if (ITutorials::AnyActive() || !IGoalMarker::Instance) return;
    IGoalMarker::Instance->SetObject(_status ? nullptr : &GetTransform());
}
