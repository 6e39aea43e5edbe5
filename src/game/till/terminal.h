#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {
class Animation;
class Animator;
class Text;
} // namespace engine
class CashDeskSystem;
class CashRegister;

/// The card terminal: a keypad with the amount due and the amount typed. The player types the
/// amount due with the digits and a comma and confirms; the right amount shows the register's
/// success screen, pleases the shopper, and two seconds later reports the payment solved.
class Terminal final : public engine::Component {
public:
    static constexpr const char* Close = "Close";
    static constexpr int COMMA = 10;
    static constexpr int CLEAR = 11;
    static constexpr int CONFIRM = 12;
    static constexpr std::size_t INPUT_LIMIT = 7;         ///< Characters typed at most.
    static constexpr float PAYMENT_COMPLETE_DELAY = 2.0f; ///< Game seconds after the right answer.

    // Editor data.
    engine::Ref<CashRegister> _register;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _neededValue;
    engine::Ref<engine::Text> _inputValue;
    /// Carries the animation played on a wrong answer.
    engine::Ref<engine::Text> _totalValue;
    /// [0] the typed amount while it differs from the amount due, [1] while it matches.
    std::array<engine::Color, 2> _inputColors{engine::Color::Black, engine::Color::Black};
    engine::Ref<engine::Animation> _hintAnimation;

    /// Opens the terminal for a card payment of `price`.
    void SetUp(float price);
    /// A key was pressed: 0 to 9 a digit, 10 the comma, 11 clear, 12 confirm.
    void ButtonClicked(int value);
    /// True from a card payment's set-up to its right answer.
    [[nodiscard]] bool AcceptsInput() const { return _cardPayment; }
    [[nodiscard]] const std::string& InputText() const { return inputStr; }
    [[nodiscard]] float CurrentInput() const { return currentInput; }
    [[nodiscard]] float CurrentNeeded() const { return currentNeeded; }

protected:
    void OnCreate() override;

private:
    void ReadAmounts();
    void Refresh();
    void Confirm();
    void PaymentComplete();

    engine::Ref<CashDeskSystem> _cashDesk;
    float currentInput = 0;
    float currentNeeded = 0;
    float completeLoss = 0;
    std::string inputStr;
    bool _cardPayment = false;
};
