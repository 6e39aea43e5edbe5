#pragma once

#include "game/tutorials/tutorial_base.h"

/// The first tutorial: look around with the right stick, then walk with the left one. It hides
/// the shop button and drives the HUD's stick hints, task banner and finger.
class MovementTutorial final : public TutorialBase {
public:
    /// Stick deflections (0..1) that count as looking around and as walking.
    static constexpr float LOOK_DEFLECTION = 0.5f;
    static constexpr float WALK_DEFLECTION = 0.1f;

    engine::Routine StartTutorial() override;
    void TutorialFinished() override {}
    [[nodiscard]] std::string GetTutorialName() const override { return "MovementTutorial"; }
};
