/*
 * Fills the level-up screen with one row per unlock of a level entry and handles its OK button.
 * Each fill destroys the rows of the one before, which are tracked in a list that leaves out the
 * template.
 */
#include "game/screens/level_up_ui.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/screens/reward_row.h"

void LevelUpUI::OnCreate() {
    if (_element) _element->Owner().SetActive(false);
}

void LevelUpUI::OnFirstFrame() {
    if (_okButton) _okButton->onClick.Add({this, &LevelUpUI::OkPressed});
}

void LevelUpUI::GenerateReward(const LevelUpData& data, int level) {
    for (const auto& row : _listElements) {
        if (row) engine::Destroy(row->Owner());
    }
    _listElements.clear();
    if (_element && _layout) {
        for (const LevelUpUnlocks& unlock : data.Unlocks) {
            if (!unlock.Unlock) continue;
            engine::SceneObject& copy = engine::Copy(_element->Owner(), &_layout->GetTransform());
            // The template was switched off in OnCreate, so its copy is switched on here to be
            // seen.
            copy.SetActive(true);
            engine::Ref<RewardRow> row = copy.Get<RewardRow>();
            row->Construct(*unlock.Unlock);
            _listElements.push_back(row);
        }
    }
    if (_level) _level->SetText(engine::Format("{0}", level));
}

void LevelUpUI::OkPressed() {
    // Hidden before the event is raised, so listeners already find the screen inactive.
    SetActive(false);
    GameEvents::OnLevelUpClosed.Invoke();
}
