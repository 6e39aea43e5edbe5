/*
 * Keeps a coin count, shows it as text and plays an animation on request; any widget may be unset.
 */
#include "game/screens/coins_ui.h"

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>

void CoinsUI::OnCreate() {
    if (_coinsAnimation) _coinsAnimation->Owner().SetActive(true);
}

engine::Vec2 CoinsUI::Position() const {
    if (!_coinIcon) return {};
    const engine::Vec3 position = _coinIcon->GetTransform().Position();
    return {position.x, position.y};
}

void CoinsUI::UpdateCoinsText(int count) {
    // The number is stored even without a text widget, because FakeAdd builds on it.
    _count = count;
    if (_coinsText) _coinsText->SetText(std::to_string(count));
}

void CoinsUI::SetAndAnimateCoins(int count) {
    UpdateCoinsText(count);
    if (_coinsAnimation) _coinsAnimation->Play();
}
