#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class Animator;
class BoxCollider;
class Text;
class Transform;
} // namespace engine
class CashButton;
class CashDeskSystem;

/// The cash register at the till: a small screen and a cash drawer. While products are checked
/// out it shows each one and the running total; for a cash payment it shows the note the shopper
/// hands over and the change due, and the player counts the change out of the drawer with its note
/// and coin buttons. The right change, confirmed, shows the success screen, pleases the shopper,
/// and two seconds later reports the payment solved. For a card payment it shows the card screen;
/// the terminal does the rest.
class CashRegister final : public engine::Component {
public:
    enum class PaymentScreen { None = 0, Checkout = 1, Cash = 2, Card = 3, Success = 4 };

    /// One cash object falling into the drawer.
    struct DropCash {
        engine::Transform* Target = nullptr;
        engine::Vec3 StartPosition{0};
        engine::Vec3 Position{0};
        engine::Quat StartRotation{1, 0, 0, 0};
        engine::Quat Rotation{1, 0, 0, 0};
        float Duration = 0; ///< Seconds.
        float Time = 0;     ///< Seconds elapsed.
        const engine::Curve* Curve = nullptr;
        engine::Ref<engine::SceneObject> Object; ///< Reads null once the cash is destroyed.

        DropCash(engine::Transform& target, engine::Vec3 position, engine::Quat rotation, float duration,
                 const engine::Curve* curve);
    };

    // Editor data.
    engine::Transform* _cashSpawnPoint = nullptr;
    /// Hop profile of falling cash over its flight (0..1); none when empty.
    std::optional<engine::Curve> _curve;
    /// The drawer: parent and landing point of the cash given.
    engine::Transform* _cashPlace = nullptr;
    /// One per screen, indexed by it; an entry may be empty.
    std::array<engine::Ref<engine::SceneObject>, 5> screens;
    engine::Ref<engine::Animation> _hintAnim;
    engine::Ref<engine::Text> checkoutProductText;
    engine::Ref<engine::Text> checkoutProductCountText;
    engine::Ref<engine::Text> checkoutTotalText;
    engine::Ref<engine::Text> cashReceivedText;
    engine::Ref<engine::Text> cashTotalText;
    engine::Ref<engine::Text> cashChangeText;
    engine::Ref<engine::Text> cashGivingText;
    engine::Ref<engine::Text> cardTotalText;
    /// [0] the change given while it differs from the change due, [1] while it matches.
    std::array<engine::Color, 2> counterColors{engine::Color::Black, engine::Color::Black};

    /// The notes a shopper pays with, ascending.
    std::vector<int> denominations{1, 5, 10, 20, 50, 60, 70, 80, 90, 100};

    static constexpr float DROP_TIME = 0.5f;              ///< Seconds a cash object falls.
    static constexpr float DROP_SPREAD = 0.1f;            ///< Metres: where cash lands in the drawer.
    static constexpr float HOP_HEIGHT = 0.25f;            ///< Metres, times the hop curve.
    static constexpr float PAYMENT_COMPLETE_DELAY = 2.0f; ///< Game seconds after the right answer.
    static constexpr int FIRST_CASH_DRAW_ORDER = 3000;

    /// One checkout step: the product just added and the basket's new total.
    void SetUp(std::string_view name, float price);
    /// Opens the cash or the card payment for `price`.
    void SetUp(float price, PaymentScreen paymentScreen);
    void ButtonClicked(const CashButton& button);
    /// Shows one screen; the `Screen` value is not changed.
    void SetScreen(PaymentScreen paymentScreen);
    [[nodiscard]] PaymentScreen Screen() const { return screen; }
    void SetScreenValue(PaymentScreen value);
    [[nodiscard]] static std::string FormatPrice(float price);
    /// The note a shopper pays `price` with: the first denomination above the price rounded up to
    /// a whole number, or for a price beyond every note the next multiple of ten above it.
    [[nodiscard]] int NoteFor(float price) const;

    /// The basket total shown by the last checkout step; 0 after a payment set-up.
    [[nodiscard]] float CheckoutTotal() const { return checkoutTotalPrice; }
    [[nodiscard]] float Total() const { return _total; }
    [[nodiscard]] float Change() const { return _change; }
    [[nodiscard]] float Giving() const { return _giving; }
    [[nodiscard]] float CurrentSum() const { return _currentSum; }
    [[nodiscard]] int CashRenderPass() const { return cashRenderPass; }
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& GivenCash() const { return _addCash; }
    [[nodiscard]] std::size_t CashInFlight() const { return dropingCash.size(); }
    /// True from a cash payment's set-up to its right answer.
    [[nodiscard]] bool AcceptsCash() const { return _cashPayment; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void GetCounters();
    void ApplyColor();
    void UpdateInput();
    void ResetView();
    void ClearDrawer();
    void SetButtons(bool enabled);
    void AddCash(const CashButton& button);
    void Confirm();
    void PaymentComplete();
    void StopFlights() { dropingCash.clear(); }

    float _currentSum = 0;
    std::vector<float> _addSum;
    std::vector<engine::Ref<engine::SceneObject>> _addCash;
    std::vector<engine::Ref<engine::BoxCollider>> _allButtons;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CashDeskSystem> _cashDesk;
    float checkoutTotalPrice = 0;
    std::vector<DropCash> dropingCash;
    PaymentScreen screen = PaymentScreen::None;
    float _total = 0;
    float _change = 0;
    float _giving = 0;
    int cashRenderPass = FIRST_CASH_DRAW_ORDER;
    bool _cashPayment = false;
};
