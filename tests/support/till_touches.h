#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/till/cash_button.h"
#include "game/till/cash_register.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"
#include "support/bot.h"

#include <cmath>
#include <functional>
#include <map>

namespace testing_support {

/// Where the register's cash buttons are, by value in cents, largest first, and its OK key.
struct RegisterKeys {
    std::map<int, engine::Vec3, std::greater<>> cash;
    engine::Vec3 confirm{0};

    explicit RegisterKeys(const CashRegister& reg) {
        for (const auto& button : reg.Owner().GetAllInChildren<CashButton>()) {
            const engine::Vec3 at = button->GetTransform().Position();
            if (static_cast<int>(button->Nomianal()) == 100) confirm = at;
            if (button->Nomianal() > 0 && button->Nomianal() < 100)
                cash[static_cast<int>(std::lround(button->Nomianal() * 100))] = at;
        }
    }
};

/// Taps the change due out of the drawer, largest cash first; false when a button is off the screen.
inline bool TapTheChange(Bot& bot, const CashRegister& reg) {
    int due = static_cast<int>(std::lround(reg.Change() * 100));
    for (const auto& [cents, at] : RegisterKeys(reg).cash)
        for (; due >= cents; due -= cents)
            if (!bot.TapAt(at)) return false;
    return true;
}

/// Where each key of the terminal is, by its value.
inline std::map<int, engine::Vec3> TerminalKeys(const Terminal& terminal) {
    std::map<int, engine::Vec3> keys;
    for (const auto& key : terminal.Owner().GetAllInChildren<TerminalButton>())
        keys[key->Value()] = key->GetTransform().Position();
    return keys;
}

/// Types the amount due on the terminal's keys; false when a key is off the screen.
inline bool TypeTheAmount(Bot& bot, const Terminal& terminal) {
    const auto keys = TerminalKeys(terminal);
    for (char c : terminal._neededValue->GetText())
        if (!bot.TapAt(keys.at(c == ',' ? Terminal::COMMA : c - '0'))) return false;
    return true;
}

} // namespace testing_support
