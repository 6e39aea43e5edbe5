/*
 * Holds the level-lifecycle events as program-wide static objects, with short static methods that
 * raise some of them. Each method runs the subscribers before it returns and lets their exceptions
 * through to its caller.
 */
#pragma once

#include "game/framework/events/devent.h"
#include "game/framework/events/event_data.h"

/// The level-lifecycle events, created before the first scene and never replaced.
struct ServicesEvents {
    using DEventVoid = Drovi::Events::DEvent<>;

    static inline DEventVoid OnApplicationLoaded;
    // The EventData is passed on by reference, so a handler that needs it later must copy it. A
    // handler may also take the EventData alone.
    static inline Drovi::Events::DEvent<const EventData&, bool> OnStartGame;
    static inline Drovi::Events::DEvent<const EventData&> OnVictory;
    static inline DEventVoid OnGameOver;
    static inline DEventVoid OnDefeat;
    static inline DEventVoid OnInit;
    static inline DEventVoid OnDeInit;
    static inline DEventVoid OnSceneLoaded;
    static inline Drovi::Events::DEvent<bool> OnHardLevelEnded;
    static inline Drovi::Events::DEvent<int> OnLevelStartedFirstTime;

    static void Init() { OnInit.Invoke(); }
    static void DeInit() { OnDeInit.Invoke(); }
    static void StartGame(const EventData& eventData, bool initial) { OnStartGame.Invoke(eventData, initial); }
    static void Victory(const EventData& eventData) { OnVictory.Invoke(eventData); }
    static void Defeat() { OnDefeat.Invoke(); }
    static void GameOver() { OnGameOver.Invoke(); }
    static void SceneLoaded() { OnSceneLoaded.Invoke(); }
    static void EndHardLevel(bool completed) { OnHardLevelEnded.Invoke(completed); }
};
