/*
 * Shows a wallet amount and animates additions to it with pooled coins. `AnimatedAddWallet` starts
 * `AddRoutine`, which splits the amount over a few coins, takes them from the pool and sends them
 * to the icon; each landing raises the shown count, and the last one releases the routine to run
 * the callback. Disabling the counter cuts this short: it destroys the floating labels and stops
 * the coins in flight.
 */
#include "game/screens/wallet_master_ui.h"

#include "engine/animation/animation.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/feedback/audio_service.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/utils/extension_methods.h"
#include "game/screens/object_to_bar_ui.h"
#include "game/screens/ui_controller.h"

#include <algorithm>

std::string WalletMasterUI::FormatAmount(float amount) {
    return "$" + engine::FormatNumber(static_cast<double>(amount), "F2");
}

void WalletMasterUI::UpdateCount(float count) {
    // Negative totals are held at 0, so -2 is shown as "$0.00".
    Count = std::max(count, 0.0f);
    if (_walletCountText) _walletCountText->SetText(FormatAmount(Count));
}

void WalletMasterUI::ShowFloatingLabel(float count) {
    // A hidden counter shows no labels: it could not take them away again.
    if (!_floatingWalletCountAnim || !IsActiveAndEnabled()) return;
    const engine::SceneObject& original = _floatingWalletCountAnim->Owner();
    engine::Transform* parent = original.Parent() ? &original.Parent()->GetTransform() : nullptr;
    engine::SceneObject& copy = engine::Copy(original, parent);
    if (const auto text = copy.GetInChildren<engine::Text>(true)) {
        text->SetText(FormatAmount(count));
        const std::size_t index = count > 0 ? 1 : 0;
        // A colour list too short for the index leaves the template's own colour.
        if (index < floatingCountColors.size()) text->SetColor(floatingCountColors[index]);
    }
    copy.SetActive(true);
    const auto anim = copy.Get<engine::Animation>();
    // Stays 0 without an animation or clip, and the label is then due for removal with no delay.
    float length = 0;
    if (anim) {
        anim->Play();
        if (anim->Clip()) length = anim->Clip()->Length();
    }
    const engine::Ref<engine::SceneObject> label(copy);
    // Labels already destroyed leave empty refs behind; dropping them here keeps the list from
    // growing.
    std::erase_if(_floatingLabels, [](const engine::Ref<engine::SceneObject>& l) { return !l; });
    _floatingLabels.push_back(label);
    Invoke("FloatingLabel", length, [label] {
        if (label) engine::Destroy(*label);
    });
}

int WalletMasterUI::SpawnCount(float count) const {
    // A divider of 0 counts as 1, which avoids dividing by zero.
    const float divider = _objectsDivider != 0 ? static_cast<float>(_objectsDivider) : 1.0f;
    const float units = count / divider;
    const int most = std::max(_maxCoins, 1);
    // Amounts too large for an int, or not numbers, are held to the limits first.
    if (!(units >= 1)) return 1;
    if (units >= static_cast<float>(most)) return most;
    // With a divider of 5 and a limit of 10, 23 gives 4.6 and so 5 coins, while 100 gives 20 and
    // was already cut to 10 above.
    return std::clamp(ExtensionMethods::RoundToInt(units), 1, most);
}

void WalletMasterUI::OnCreate() {
    if (!_walletToBarMaster) return;
    // The template stays hidden; only its copies fly.
    _walletToBarMaster->SetActive(false);
    for (int i = 0; i < _preloadCount; ++i)
        MakeCoin();
}

ObjectToBarUI& WalletMasterUI::MakeCoin() {
    const engine::SceneObject& original = _walletToBarMaster->Owner();
    engine::Transform* parent = original.Parent() ? &original.Parent()->GetTransform() : nullptr;
    const engine::Ref<ObjectToBarUI> coin = engine::Copy(*_walletToBarMaster, parent);
    coin->SetActive(false);
    _pool.push_back(coin);
    return *coin;
}

ObjectToBarUI& WalletMasterUI::TakeCoin() {
    for (const auto& coin : _pool) {
        // An inactive coin is a free one. Taking it does not mark it, so the caller must activate
        // it before asking for the next, or it gets the same coin again.
        if (coin && !coin->ActiveSelf()) return *coin;
    }
    // The pool grows when all coins are in use, so `_preloadCount` is a starting size and not a
    // limit.
    return MakeCoin();
}

void WalletMasterUI::OnEnable() { _walletInTransition.clear(); }

void WalletMasterUI::OnDisable() {
    // Disabling ends the delayed calls that would have removed the labels.
    for (const auto& label : _floatingLabels) {
        if (label) engine::Destroy(*label);
    }
    _floatingLabels.clear();
    // The counter is already out of the hierarchy here, so hiding a coin does not end its flight by
    // itself: it is ended by hand, or the coin would land unseen, count and sound.
    for (const auto& coin : _walletInTransition) {
        if (!coin) continue;
        // The list also holds coins that have landed, since it is emptied only on enabling; they
        // are hidden already.
        coin->StopAllRoutines();
        coin->SetActive(false);
    }
}

void WalletMasterUI::AnimatedAddWallet(float startCount, float count, engine::Vec2 screenPosition,
                                       std::function<void()> callback, bool withOffset) {
    // The hook for derived classes runs before any coin is taken.
    PrepareAddWallet();
    StartRoutine(AddRoutine(startCount, count, screenPosition, std::move(callback), withOffset));
}

engine::Routine WalletMasterUI::AddRoutine(float startCount, float count, engine::Vec2 screenPosition,
                                           std::function<void()> callback, bool withOffset) {
    const int spawnCount = SpawnCount(count);
    const float addByUnit = count / static_cast<float>(spawnCount);
    // Shared by the coins' callbacks and the wait below, so the counter lives as long as any of
    // them needs it.
    auto landed = std::make_shared<int>(0);
    const auto* config = Drovi::Configs::Configs::Get<GameConfig>();
    // With the animation turned off the coins still fly, fully transparent, so the counting and
    // the callback work the same way. A missing config counts as turned on.
    const bool visible = !config || config->EnableWalletCoinsAnimation();
    const engine::Canvas* canvas = UIController::Instance ? UIController::Instance->Canvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // A lone coin starts exactly at the given point; several are scattered around it when
    // `withOffset` is set.
    const float radius = spawnCount > 1 ? 100.0f : 0.0f;
    const engine::Vec3 end = _walletIcon ? _walletIcon->GetTransform().Position() : engine::Vec3(0);
    const engine::Ref<WalletMasterUI> self(this);
    for (int i = 0; i < spawnCount; ++i) {
        ObjectToBarUI& coin = TakeCoin();
        coin.Owner().SetActive(true);
        _walletInTransition.emplace_back(coin);
        engine::Vec2 start = screenPosition;
        if (withOffset) start += engine::Random::InsideUnitCircle() * radius * scale;
        const engine::Ref<ObjectToBarUI> flying(coin);
        coin.Init(
            start, visible ? engine::Color::White : engine::Color::White.WithAlpha(0), end,
            [self, flying, landed, startCount, count, addByUnit, spawnCount] {
                if (!self) return;
                *landed += 1;
                // The last coin lands on the exact total, free of the rounding of the steps.
                self->UpdateCount(*landed == spawnCount ? startCount + count
                                                        : startCount + addByUnit * static_cast<float>(*landed));
                if (IAudioService* audio = AudioService::Instance) audio->PlayFX(self->_addClip);
                // Hiding the coin hands it back to the pool.
                if (flying) flying->Owner().SetActive(false);
            },
            _walletToBarOffsetByTarget, 0);
        // Spreads the launches over frames: ten coins leave in groups of 1, 3, 3 and 3.
        if (i % 3 == 0) co_await engine::NextFrame();
    }
    const auto allLanded = [landed, spawnCount] { return *landed >= spawnCount; };
    const engine::WaitUntil wait = engine::Until(allLanded);
    co_await wait;
    if (callback) callback();
}
