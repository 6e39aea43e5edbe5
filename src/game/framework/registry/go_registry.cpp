/*
 * Holds the single type list behind the registry templates and empties it when a scene unloads. It
 * also forwards their logging, so the header needs no log includes.
 */
#include "game/framework/registry/go_registry.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/application.h"
#include "game/framework/utils/debug.h"

namespace Drovi::Utils {

bool GoRegistryLog::Enabled() { return GORegistry::DebugLog; }

void GoRegistryLog::Write(const std::string& line) { Debug::Log(line); }

void GoRegistryLog::WriteEngine(const std::string& line) { engine::Log::Info(line); }

std::string GoRegistryLog::TypeName(std::type_index type) { return engine::TypeName(type); }

std::vector<GORegistry::Entry>& GORegistry::Types() {
    // Built on first use, so code running during static initialisation can already register types.
    static std::vector<Entry> types;
    return types;
}

std::string GORegistry::Print() {
    std::string text = GoRegistryLog::TypeName(typeid(GORegistry)) + ":";
    for (const auto& entry : Types()) {
        text += " ";
        text += GoRegistryLog::TypeName(entry.first);
    }
    return text;
}

void GORegistry::Init() {
    // Each call adds another listener, so one call per application is enough.
    engine::Application::Get().Scenes().sceneUnloaded += [](engine::Scene& scene) { SceneUnloaded(scene); };
}

void GORegistry::SceneUnloaded(engine::Scene& /*scene*/) {
    if (DebugLog) Debug::Log(std::to_string(TypeCount()) + " " + Print() + "  cleared");
    // This destroys the registries, not the registered components. References from Get, GetByHash
    // or Singleton dangle afterwards and must be fetched again.
    Types().clear();
}

void GORegistry::OnSceneLoaded(engine::Scene& /*scene*/, bool additive) {
    if (additive) Types().clear();
}

} // namespace Drovi::Utils
