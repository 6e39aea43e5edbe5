#pragma once

#include "engine/scene/component.h"

/// Base of the editing helpers that pose objects.
class HelperComponent : public engine::Component {
public:
    virtual void Apply() {}
    virtual void UnApply() {}
};
