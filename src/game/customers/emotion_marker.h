#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/framework/game_enums.h"

#include <functional>
#include <optional>

namespace engine {
class Image;
}
class ProductPoints;

/// The bubble over a customer's head: a product it cannot find or wants, a bad price, or joy.
/// Not-found bubbles of all customers share one wait, so the shop is not flooded with them.
class EmotionMarker final : public engine::Component {
public:
    /// Raised for every bubble shown, with its product and emotion.
    engine::CallbackList<ProductType, EmotionStatus> OnEmotion;

    /// Seconds left before the next not-found bubble may show; shared by every marker and
    /// counted down only by the not-found requests themselves.
    static inline float notFindDelayTime = 0;

    engine::Ref<engine::Image> _emotionIcon;
    engine::Ref<engine::Image> _noItem; ///< The cross over a product's picture.
    std::optional<engine::Sprite> _badPrice;
    std::optional<engine::Sprite> _joy;
    engine::Ref<engine::SceneObject> _marker;
    /// The picture of a product, from its catalogue entry; may give nothing.
    std::function<std::optional<engine::Sprite>(ProductType)> _productIcon;

    /// The shop's units, which say whether a product is still somewhere on the shelves.
    void SetProductPoints(const ProductPoints* points) { _productPoints = points; }
    void SetProduct(ProductType product, EmotionStatus status);
    [[nodiscard]] bool Shown() const;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Show(ProductType product, EmotionStatus status);
    void Hide();

    const ProductPoints* _productPoints = nullptr;
};
