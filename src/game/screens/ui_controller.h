#pragma once

#include "engine/core/ref.h"
#include "engine/scene/template.h"
#include "game/screens/base_ui.h"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Canvas;
}
class ITransitionController;
class TransitionController;

/// The registry of screens.
class IUIController {
public:
    virtual ~IUIController() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void HideAll() = 0;
    [[nodiscard]] virtual ITransitionController* Transition() const = 0;
    [[nodiscard]] virtual engine::Canvas* Canvas() const = 0;

    /// The screen of exactly type T. A type that was never registered is an error.
    template <class T> T& Get() const {
        BaseUI* screen = Find(typeid(T));
        if (!screen) throw std::out_of_range(std::string("no screen of type ") + typeid(T).name() + " is registered");
        T* typed = dynamic_cast<T*>(screen);
        if (!typed)
            throw std::out_of_range(std::string("the screen registered as ") + typeid(T).name() + " is not one");
        return *typed;
    }

protected:
    [[nodiscard]] virtual BaseUI* Find(std::type_index type) const = 0;
};

/// A screen template with the exact type of its screen, so the registry can key it.
struct ScreenTemplate {
    std::type_index type = typeid(void);
    std::string name;
    std::shared_ptr<const engine::Recipe> recipe;

    template <class T> static ScreenTemplate Of(const engine::Template<T>& tmpl) {
        return {typeid(T), tmpl.Name(), tmpl.GetRecipe()};
    }
};

/// Creates every screen of its list when it is created, hidden, and hands them out by type.
/// It lives in the screens scene for the whole run.
class UIController final : public engine::Component, public IUIController {
public:
    static inline IUIController* Instance = nullptr;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    void HideAll() override;
    [[nodiscard]] ITransitionController* Transition() const override;
    [[nodiscard]] engine::Canvas* Canvas() const override { return _canvas.Get(); }
    [[nodiscard]] engine::Transform* Root() const { return _container; }

    /// Authored with the screens scene.
    engine::Transform* _container = nullptr;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<TransitionController> _transition;
    std::vector<ScreenTemplate> _uiScreens;

    /// Forgets every registered screen (when the application ends).
    static void Reset();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    [[nodiscard]] BaseUI* Find(std::type_index type) const override;

private:
    bool _isInitialized = false;
};
