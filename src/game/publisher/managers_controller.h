#pragma once

#include <string_view>
#include <vector>

namespace Drovi::Managers {

/// Brings the static managers up once at start, right after the first scene has loaded, without
/// any other code having to touch them first. Each manager's one-time set-up only subscribes it
/// to events; its further set-up waits for the first level initialisation.
class ManagersController {
public:
    /// One static manager: its name, its one-time set-up (none for a manager without one) and
    /// how it forgets that set-up when the application ends.
    struct Manager {
        std::string_view Name;
        void (*Initialize)() = nullptr;
        void (*Reset)() = nullptr;
    };

    /// The start-up hook: runs every manager's set-up, in the order of `GetInitializationTypes`,
    /// at most once per run of the application.
    static void LoadMethod();
    /// The static managers, in the order their set-ups run.
    [[nodiscard]] static const std::vector<Manager>& GetInitializationTypes();
    /// Whether `LoadMethod` has run in this run of the application.
    [[nodiscard]] static bool Loaded() { return _loaded; }

private:
    static inline bool _loaded = false;
};

} // namespace Drovi::Managers
