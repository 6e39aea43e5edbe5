#pragma once

#include "game/floor/i_tutorials.h"

#include <typeindex>
#include <typeinfo>

namespace Drovi::Tutorial {
class TutorialBase;
}
using Drovi::Tutorial::TutorialBase;

/// The chain of first-play tutorials as the rest of the game sees it: which one runs and which
/// are complete. `TutorialService` implements it.
class ITutorialService : public ITutorials {
public:
    /// Set by the tutorial service when its component is created.
    static inline ITutorialService* Instance = nullptr;

    /// Starts tutorial T unless it is complete or not in the chain.
    template <class T> void CallTutorial() { CallTutorial(typeid(T)); }
    /// Whether tutorial T is complete, as the saved record says now.
    template <class T> [[nodiscard]] bool IsTutorialShowed() const { return IsTutorialShowed(typeid(T)); }
    using ITutorials::IsTutorialShowed;
    /// The chain index of the tutorial's class.
    [[nodiscard]] virtual int GetTutorialIndex(const TutorialBase& tutorial) const = 0;
    /// The tutorial whose steps run, or null.
    [[nodiscard]] virtual TutorialBase* GetCurrentTutorial() const = 0;

protected:
    virtual void CallTutorial(std::type_index type) = 0;
    [[nodiscard]] virtual bool IsTutorialShowed(std::type_index type) const = 0;
};
