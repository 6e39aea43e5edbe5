#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string>

/// Loads and unloads the one current scene (the splash or the level), around a fade.
class ISceneService {
public:
    virtual ~ISceneService() = default;
    /// Starts the load routine on the scene service and returns at once.
    virtual void LoadSceneRoutine(int buildIndex, bool init) = 0;
    virtual void LoadSceneRoutine(const std::string& sceneName, bool init) = 0;
    /// The load routine, not started: the caller runs it, alone or nested in its own.
    virtual engine::Routine LoadScene(int buildIndex, bool init, bool withoutTransition) = 0;
    virtual engine::Routine LoadScene(std::string sceneName, bool init, bool withoutTransition) = 0;
    [[nodiscard]] virtual int CurrentBuildIndex() const = 0;
    [[nodiscard]] virtual const std::string& CurrentSceneName() const = 0;
    virtual void OvverideCurrentScene(const std::string& sceneName, int buildIndex) = 0;
    [[nodiscard]] virtual int Count() const = 0;
};

/// The scene service: the current scene's index and name, and the load routine that covers the
/// screen, ends the level, swaps the scene, announces it, initialises the level and uncovers.
class SceneService final : public engine::Component, public ISceneService {
public:
    static inline ISceneService* Instance = nullptr;

    void LoadSceneRoutine(int buildIndex, bool init) override;
    void LoadSceneRoutine(const std::string& sceneName, bool init) override;
    engine::Routine LoadScene(int buildIndex, bool init, bool withoutTransition) override;
    engine::Routine LoadScene(std::string sceneName, bool init, bool withoutTransition) override;
    [[nodiscard]] int CurrentBuildIndex() const override { return _currentBuildIndex; }
    [[nodiscard]] const std::string& CurrentSceneName() const override { return _currentSceneName; }
    void OvverideCurrentScene(const std::string& sceneName, int buildIndex) override;
    [[nodiscard]] int Count() const override;
    /// Whether a load is under way (a second request meanwhile is ignored).
    [[nodiscard]] bool Loading() const { return _loading; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

private:
    engine::Routine Load(int buildIndex, std::string sceneName, bool init, bool withoutTransition);
    engine::Routine Prepare(bool withoutTransition);
    engine::Routine SetUp(int buildIndex, std::string sceneName, bool init, bool withoutTransition);
    [[nodiscard]] int IndexOf(const std::string& sceneName) const;

    int _currentBuildIndex = -1;
    std::string _currentSceneName;
    bool _loading = false;
};
