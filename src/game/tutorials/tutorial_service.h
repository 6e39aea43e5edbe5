#pragma once

#include "engine/core/routine.h"
#include "game/framework/services/game_events_listener.h"
#include "game/tutorials/i_tutorial_service.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Owns the fixed chain of the five first-play tutorials. At every level initialisation it starts
/// the first tutorial whose predecessor is complete and that is not complete itself, runs it on
/// its own component and starts the next one when it ends. A tutorial is stopped, unsaved, when
/// the level is torn down; it then starts again from its first step with the next level. In a
/// day past its closing hour only the last tutorial starts.
class TutorialService final : public GameEventsListener, public ITutorialService {
public:
    TutorialService();
    ~TutorialService() override;

    [[nodiscard]] bool HasActiveTutorial() const override { return _currentTutorial != nullptr; }
    [[nodiscard]] bool IsTutorialShowed(int chainIndex) const override;
    [[nodiscard]] int GetTutorialIndex(const TutorialBase& tutorial) const override;
    [[nodiscard]] TutorialBase* GetCurrentTutorial() const override { return _currentTutorial; }
    /// The chain, in order.
    [[nodiscard]] const std::vector<std::unique_ptr<TutorialBase>>& Tutorials() const { return _activeTutorials; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void GameInitEvent() override;
    void GameDeInitEvent() override;
    void CallTutorial(std::type_index type) override;
    [[nodiscard]] bool IsTutorialShowed(std::type_index type) const override;

    /// Kept for the component's other subclasses' habits; nothing calls it.
    void Subsctibe() {}

private:
    void CollectTutorials();
    /// Starts the chain's tutorial at `index` unless it is complete.
    void StartTutorial(std::size_t index);
    engine::Routine RunTutorial(TutorialBase& tutorial);
    void FinishTutorial(TutorialBase& tutorial);
    /// Ends the running tutorial where it stands, without saving it.
    void StopTutorial();
    [[nodiscard]] std::size_t IndexOf(std::type_index type) const;
    /// The day's clock has reached the closing hour, or the saved day had.
    [[nodiscard]] static bool DayIsOver();

    TutorialBase* _currentTutorial = nullptr;
    engine::RoutineHandle _routine;
    std::vector<std::unique_ptr<TutorialBase>> _activeTutorials;
    std::unordered_map<std::type_index, TutorialBase*> _tutorials;
};
