#pragma once

namespace engine {
class Application;
}

namespace content {

/// Readies the game in a fresh application: names every event, arranges for the services,
/// screens and street to follow the first scene, registers the six scenes, resets the run-wide
/// state when the application ends, and loads the bootstrap scene for the next frame.
void StartGame(engine::Application& app);

/// Forgets every run-wide static of the game (configuration, saved records, screens, events,
/// tween hosts, debug switches, resources), so that one process can end a run and start another.
void ResetRunWideState();

} // namespace content
