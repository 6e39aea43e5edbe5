#pragma once

#include "game/screens/experience_progress.h"

class ProgressionConfig;
struct LevelUpData;

/// The player's cumulative experience and level, and when a level is gained. Entry k of the
/// level table holds the experience at which level k + 1 ends; past the last entry the level
/// stays one beyond the table and experience is no longer counted.
class ExperienceModel final : public IExperienceProgress {
public:
    ExperienceModel(const ProgressionConfig& config, float currentExp, int currentLevel);

    [[nodiscard]] int Level() const { return _currentLevel; }
    [[nodiscard]] float Exp() const { return _currentExp; }
    [[nodiscard]] int CurrentLevel() const override { return _currentLevel; }

    /// Adds experience and gains at most one level per call.
    void AddExp(float exp);
    /// The fraction of the current level done; 1 once the level is past the table.
    [[nodiscard]] float CurrentProgress() const override;
    [[nodiscard]] float GetCurrentLevelMinBound() const;
    /// The span of the current level; 0 past the table.
    [[nodiscard]] float CalculateExpToLevelUp() const;
    /// The entry whose unlocks the level just reached brings, or null outside the table.
    [[nodiscard]] const LevelUpData* GetCurrentLevelData() const;

private:
    [[nodiscard]] int Entries() const;
    [[nodiscard]] float Threshold(int entry) const;

    const ProgressionConfig* _progressionConfig;
    float _currentExp;
    float _currentLevelThreshold;
    int _currentLevel;
};
