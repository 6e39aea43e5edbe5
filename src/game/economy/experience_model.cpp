#include "game/economy/experience_model.h"

#include "game/framework/configs/progression_config.h"

#include <algorithm>

ExperienceModel::ExperienceModel(const ProgressionConfig& config, float currentExp, int currentLevel)
    : _progressionConfig(&config)
    , _currentExp(currentExp)
    , _currentLevelThreshold(Threshold(currentLevel))
    , _currentLevel(currentLevel) {}

int ExperienceModel::Entries() const { return _progressionConfig->MaxLevel(); }

float ExperienceModel::Threshold(int entry) const {
    if (entry < 0 || entry >= Entries()) return 0;
    return _progressionConfig->LevelUpDatas[static_cast<std::size_t>(entry)].ExpToNextLevel;
}

void ExperienceModel::AddExp(float exp) {
    if (_currentLevel >= Entries()) return;
    _currentExp += exp;
    OnExpAdd.Invoke(exp);
    if (_currentExp < _currentLevelThreshold) return;
    _currentLevel += 1;
    if (_currentLevel < Entries()) {
        _currentLevelThreshold = Threshold(_currentLevel);
        OnLevelUp.Invoke();
    }
}

float ExperienceModel::CurrentProgress() const {
    const float span = CalculateExpToLevelUp();
    // Past the table the span is 0: the last level counts as done, not as a division by zero.
    if (span <= 0) return 1;
    // A saved level and experience that disagree read as the nearer end of the level, not beyond it.
    return std::clamp((_currentExp - GetCurrentLevelMinBound()) / span, 0.0f, 1.0f);
}

float ExperienceModel::GetCurrentLevelMinBound() const { return _currentLevel <= 0 ? 0 : Threshold(_currentLevel - 1); }

float ExperienceModel::CalculateExpToLevelUp() const {
    if (_currentLevel >= Entries()) return 0;
    return Threshold(_currentLevel) - GetCurrentLevelMinBound();
}

const LevelUpData* ExperienceModel::GetCurrentLevelData() const {
    const int entry = _currentLevel - 1;
    if (entry < 0 || entry >= Entries()) return nullptr;
    return &_progressionConfig->LevelUpDatas[static_cast<std::size_t>(entry)];
}
