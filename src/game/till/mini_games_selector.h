#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string_view>

class CashRegister;
class Terminal;

/// Routes a payment to the cash register or, for a card, to the card terminal.
class MiniGamesSelector final : public engine::Component {
public:
    /// Editor data.
    engine::Ref<Terminal> _terminal;
    engine::Ref<CashRegister> _register;

    void SetUpCashRegister(float price);
    /// Shows the terminal, puts the register on its card screen and opens the terminal.
    void SetUpTerminal(float price);
    void SetUpCheckout(std::string_view productName, float price);
    [[nodiscard]] CashRegister* Register() const { return _register.Get(); }
    [[nodiscard]] ::Terminal* GetTerminal() const { return _terminal.Get(); }

protected:
    void OnEnable() override;
};
