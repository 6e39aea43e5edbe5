/*
 * Lists the offers marked as ad rewards each time the page is enabled and drops them when it is
 * disabled. While it is enabled, a named repeating timer passes the placement's readiness to every
 * row. A tap fixes the reward and its starting point, then asks for a video whose callback pays
 * the wallet if the reward was earned.
 */
#include "game/screens/buy_shop_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/wallet_service.h"
#include "game/publisher/ad_manager.h"
#include "game/publisher/i_ads_service.h"

using Drovi::Configs::Configs;

const IAPConfig* BuyShopUI::Config() {
    // A lookup that found nothing is tried again at the next call.
    if (!iapConfig) iapConfig = Configs::Get<IAPConfig>();
    return iapConfig;
}

void BuyShopUI::OnEnable() {
    Fill();
    ShopPage::OnEnable();
    GameEvents::OnShopIAPPage.Invoke(true);
    // Cancelling first keeps a single timer of this name. Fill has already checked once, so the
    // first tick may come a second later.
    CancelInvoke(CheckName);
    InvokeRepeating(CheckName, 1, 1, [this] { CheckAvailability(); });
}

void BuyShopUI::OnDisable() {
    CancelInvoke(CheckName);
    RemoveRows();
    ShopPage::OnDisable();
    GameEvents::OnShopIAPPage.Invoke(false);
}

void BuyShopUI::Fill() {
    RemoveRows();
    const IAPConfig* config = Config();
    if (!config) return;
    const IGameService* game = GameService::Instance;
    const int level = game ? game->Level() : 0;
    for (const auto& offer : config->Products) {
        if (!offer || !offer->AdReward) continue;
        ShopListElement& row = MakeRow();
        row.Construct(*config, offer, level);
        _listElements.emplace_back(&row);
    }
    CheckAvailability();
}

void BuyShopUI::CheckAvailability() {
    const IAdsService* ads = IAdsService::Instance;
    const bool ready = ads && ads->GetAdsReachability(std::string(Drovi::Managers::AdManager::SHOP_AD_REWARD_PLACE));
    for (const auto& row : _listElements) {
        if (row) row->SetCanBuy(ready);
    }
}

void BuyShopUI::OnRowClicked(ShopListElement& row) {
    const IAPConfig* config = Config();
    if (!config || !row.IAPProduct) return;
    const IGameService* game = GameService::Instance;
    // The amount is worked out at the tap, so a level change during the video does not alter the
    // reward.
    const float amount =
        static_cast<float>(ShopListElement::OfferAmount(*config, *row.IAPProduct, game ? game->Level() : 0));
    row.SetInteractable(false);
    // The coins fly from where the row stood when it was tapped: the page may have closed, and its
    // rows gone, by the time the advertisement reports back, and the reward is paid all the same.
    const engine::Button* button = row.GetBuyButton();
    const auto rect = button ? button->Owner().Get<engine::RectTransform>() : row.Owner().Get<engine::RectTransform>();
    const engine::Vec2 centre = rect ? rect->ScreenRect().Center() : engine::Vec2(0);
    // The start is a rectangle without size at the centre: a button spanning 100 to 300 across
    // gives x 200 and width 0.
    const engine::Rect from{centre.x, centre.y, 0, 0};
    // The callback holds a reference it can test, not the page or a bare row, because disabling
    // the page removes its rows.
    const engine::Ref<ShopListElement> waiting(&row);
    Drovi::Managers::AdManager::ShowAddShopCoinsRewardedVideo([waiting, amount, from](bool rewarded) {
        if (waiting) waiting->SetInteractable(true);
        if (!rewarded) return;
        if (IWalletService* wallet = WalletService::Instance) wallet->AddCoinsByReward(amount, nullptr, from);
    });
}
