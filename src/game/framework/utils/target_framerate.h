#pragma once

#include "engine/scene/component.h"

/// Sets the application's target frame rate when created.
class TargetFramerate final : public engine::Component {
public:
    int _frameRate = 60;

protected:
    void OnCreate() override;
};
