#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animation;
class RectTransform;
class Text;
} // namespace engine

/// A stand-alone coin counter with an icon and a bump animation; the HUD's wallet counter took
/// its place, so no screen carries one.
class CoinsUI final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _coinIcon;
    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Animation> _coinsAnimation;

    /// Where the icon sits, for coins that fly to it.
    [[nodiscard]] engine::Vec2 Position() const;
    [[nodiscard]] int Count() const { return _count; }

    void UpdateCoinsText(int count);
    /// Shows `count` and plays the bump clip from its start.
    void SetAndAnimateCoins(int count);
    /// Shows `count` more than now, without touching any wallet.
    void FakeAdd(int count) { SetAndAnimateCoins(count + _count); }

protected:
    void OnCreate() override;

private:
    int _count = 0;
};
