/*
 * SetProduct sorts each request: a not-found bubble must pass a stock check and a shared wait, joy
 * is put up directly, and the rest either hide the bubble or go to Show. Show reports the emotion,
 * picks the picture and books a timed Hide. While the marker is active, each late frame turns it
 * to match the main camera.
 */
#include "game/customers/emotion_marker.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/utils/debug.h"

namespace {
constexpr const char* HIDE = "Hide";

const CustomersConfig* Config() { return Drovi::Configs::Configs::Get<CustomersConfig>(); }
} // namespace

bool EmotionMarker::Shown() const { return _marker && _marker->ActiveSelf(); }

void EmotionMarker::SetProduct(ProductType product, EmotionStatus status) {
    switch (status) {
    case EmotionStatus::NotFind: {
        engine::Ref<ItemStorage> unit;
        if (_productPoints && _productPoints->TryGetItemStorageWithProduct(product, unit)) return;
        // Each request made during the wait takes off one frame's time, so two customers asking
        // every frame use up 30 seconds in about 15.
        if (notFindDelayTime > 0) {
            notFindDelayTime -= GetTime().deltaTime;
            return;
        }
        const CustomersConfig* config = Config();
        notFindDelayTime = config ? config->NoProductEmotionRate : 30;
        if (product == ProductType::NoType) {
            Hide();
            return;
        }
        Debug::Log("No product: " + std::string(ToString(product)));
        Show(product, status);
        return;
    }
    // Joy needs no product, so it is settled before the NoType check below, which would hide it.
    case EmotionStatus::Joy:
        if (_emotionIcon) _emotionIcon->SetSprite(_joy);
        if (_marker) _marker->SetActive(true);
        return;
    default:
        break;
    }
    if (status == EmotionStatus::NoEmotion || product == ProductType::NoType) {
        Hide();
        return;
    }
    Show(product, status);
}

void EmotionMarker::Show(ProductType product, EmotionStatus status) {
    OnEmotion.Invoke(product, status);
    // Without this an earlier bubble's timer would cut the new one short: with a duration of 3,
    // bubbles shown at 0 and 2 seconds must end at 5, not 3.
    CancelInvoke(HIDE);
    const CustomersConfig* config = Config();
    Invoke(HIDE, config ? config->EmotionDuration : 3, [this] { Hide(); });
    if (_emotionIcon) {
        if (status == EmotionStatus::BadPrice) {
            _emotionIcon->SetSprite(_badPrice);
        } else {
            _emotionIcon->SetSprite(_productIcon ? _productIcon(product) : std::nullopt);
        }
    }
    if (_noItem) _noItem->Owner().SetActive(status == EmotionStatus::NotFind || status == EmotionStatus::BadPrice);
    if (_marker) _marker->SetActive(true);
}

void EmotionMarker::Hide() {
    if (_marker) _marker->SetActive(false);
}

void EmotionMarker::OnLateFrame() {
    if (!Shown()) return;
    const engine::Camera* camera = engine::Camera::Main();
    // Takes the camera's direction, not its position, so bubbles lie parallel to the screen
    // wherever they are.
    if (camera) _marker->GetTransform().SetRotation(engine::LookRotation(camera->GetTransform().Forward(), engine::Up));
}

void EmotionMarker::OnDisable() { CancelInvoke(HIDE); }
