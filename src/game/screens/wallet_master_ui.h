#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/framework/configs/audio_config.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class SceneObject;
class RectTransform;
class Text;
} // namespace engine
class ObjectToBarUI;

/// The coin counter: "$" and the amount with two decimals, a floating signed amount at every
/// change, and coins that fly from a point of the screen to the wallet icon, counting the total up
/// coin by coin.
class WalletMasterUI : public engine::Component {
public:
    /// The amount last shown, never below 0.
    float Count = 0;

    engine::Ref<engine::RectTransform> _walletIcon;
    engine::Ref<engine::Text> _walletCountText;
    /// The floating amount label's template: a player whose default clip rises and fades, with a text.
    engine::Ref<engine::Animation> _floatingWalletCountAnim;
    /// Index 0 for zero or negative amounts, 1 for positive ones.
    std::vector<engine::Color> floatingCountColors;
    /// One flying coin's template.
    engine::Ref<ObjectToBarUI> _walletToBarMaster;
    int _preloadCount = 30;
    /// Amount units per flying coin.
    int _objectsDivider = 5;
    /// The most coins one animation spawns; at least 1.
    int _maxCoins = 10;
    /// The sound of each coin that lands on the wallet.
    AudioServiceData _addClip;
    bool _walletToBarOffsetByTarget = true;

    /// "$" followed by the amount with two decimals; a negative amount keeps its sign after the "$".
    [[nodiscard]] static std::string FormatAmount(float amount);

    void UpdateCount(float count);
    void ShowFloatingLabel(float count);
    /// Counts from `startCount` up by `count` as coins fly from `screenPosition` (pixels) and land.
    void AnimatedAddWallet(float startCount, float count, engine::Vec2 screenPosition, std::function<void()> callback,
                           bool withOffset);

    /// Coins a given amount sends flying: count ÷ divider to the nearest whole number (halves to
    /// even), kept within 1 .. `_maxCoins`.
    [[nodiscard]] int SpawnCount(float count) const;
    [[nodiscard]] const std::vector<engine::Ref<ObjectToBarUI>>& Pool() const { return _pool; }

protected:
    virtual void PrepareAddWallet() {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AddRoutine(float startCount, float count, engine::Vec2 screenPosition,
                               std::function<void()> callback, bool withOffset);
    ObjectToBarUI& MakeCoin();
    ObjectToBarUI& TakeCoin();

    std::vector<engine::Ref<ObjectToBarUI>> _pool;
    std::vector<engine::Ref<ObjectToBarUI>> _walletInTransition;
    std::vector<engine::Ref<engine::SceneObject>> _floatingLabels; ///< Labels still on their way.
};
