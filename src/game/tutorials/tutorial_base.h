#pragma once

#include <string>

/// Base of the scripted first-play tutorials, as the events carry them.
class TutorialBase {
public:
    virtual ~TutorialBase() = default;
    /// The name the tutorial is reported under in analytics.
    [[nodiscard]] virtual std::string GetTutorialName() const { return "TutorialBase"; }
};
