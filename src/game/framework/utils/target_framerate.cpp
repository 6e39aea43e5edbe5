/*
 * Writes the component's configured rate into the application's shared time settings.
 */
#include "game/framework/utils/target_framerate.h"

#include "engine/scene/application.h"

void TargetFramerate::OnCreate() { engine::Application::Get().GetTime().targetFrameRate = _frameRate; }
