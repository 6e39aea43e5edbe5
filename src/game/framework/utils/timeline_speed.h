#pragma once

#include "engine/scene/component.h"

/// Sets the playback speed of the timeline beside it on its first frame.
class TimelineSpeed final : public engine::Component {
public:
    int _layer = 0; ///< The root of the director's playback graph whose speed is set.
    float _speed = 1;
    void UpdateSpeed();

protected:
    void OnFirstFrame() override { UpdateSpeed(); }
};
