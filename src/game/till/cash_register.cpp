/*
 * Drives the register's screens and the game of giving change. Checked-out products raise a
 * running total; a payment then writes the note received, the change due and the price, and for
 * cash opens the drawer. Each press edits the sum given, which is written to its text and read
 * back with the other amounts, so Confirm compares what the screen shows. A right answer closes
 * the drawer, and PaymentComplete reports success after a delay.
 */
#include "game/till/cash_register.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/customers/customer.h"
#include "game/framework/events/game_events.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"
#include "game/till/products_on_belt.h"
#include "game/till/till_amounts.h"

#include <cmath>

namespace {

constexpr const char* OPEN = "Open";
constexpr const char* CLOSE = "Close";
constexpr const char* PAYMENT_COMPLETE = "PaymentComplete";

/// The text without its dollar signs, read as an amount rounded to cents; 0 when it is no number.
float ReadAmount(const engine::Ref<engine::Text>& text) {
    if (!text) return 0;
    std::string s(text->GetText());
    std::erase(s, '$');
    const auto value = TillAmounts::Parse(s);
    return value ? TillAmounts::RoundCents(static_cast<float>(*value)) : 0;
}

void Write(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

void PlayHint(engine::Animation* animation) {
    if (animation) animation->Play();
}

} // namespace

CashRegister::DropCash::DropCash(engine::Transform& target, engine::Vec3 position, engine::Quat rotation,
                                 float duration, const engine::Curve* curve)
    : Target(&target)
    , StartPosition(target.Position())
    , Position(position)
    , StartRotation(target.Rotation())
    , Rotation(rotation)
    , Duration(duration)
    , Curve(curve)
    , Object(&target.Owner()) {}

std::string CashRegister::FormatPrice(float price) { return TillAmounts::FormatPrice(price); }

void CashRegister::OnCreate() {
    _cashDesk = GetInParent<CashDeskSystem>();
    ResetView();
    GetCounters();
    // Collected once, so SetButtons does not reach colliders added later.
    _allButtons = Owner().GetAllInChildren<engine::BoxCollider>(false);
    _animator = Get<engine::Animator>();
    SetButtons(false);
}

void CashRegister::SetButtons(bool enabled) {
    for (const auto& button : _allButtons) {
        if (button) button->SetEnabled(enabled);
    }
}

void CashRegister::SetScreen(PaymentScreen paymentScreen) {
    for (const auto& s : screens) {
        if (s) s->SetActive(false);
    }
    // The enum's value is the index into the screens. A value past the end or an empty slot leaves
    // every screen off.
    const auto index = static_cast<std::size_t>(paymentScreen);
    if (index < screens.size() && screens[index]) screens[index]->SetActive(true);
}

void CashRegister::SetScreenValue(PaymentScreen value) {
    if (value == screen) return;
    screen = value;
    SetScreen(value);
}

void CashRegister::SetUp(std::string_view name, float price) {
    SetScreen(PaymentScreen::Checkout);
    Write(checkoutProductText, name);
    Write(checkoutProductCountText, FormatPrice(price - checkoutTotalPrice));
    Write(checkoutTotalText, FormatPrice(price));
    // Stored last, because the product's price above is the difference between the new total and
    // the old one.
    checkoutTotalPrice = price;
}

int CashRegister::NoteFor(float price) const {
    const double whole = std::ceil(static_cast<double>(price));
    for (int note : denominations) {
        // Strictly above the rounded-up price, so the change is at least 1. A price of 9.40 rounds
        // up to 10, which a 10 note does not exceed, so a larger one is taken. The first match
        // wins, so the list must run from small to large to give the smallest fitting note.
        if (static_cast<double>(note) > whole) return note;
    }
    // No note is large enough: the shopper pays with the next round ten above the price.
    return engine::ClampToInt((std::floor(static_cast<double>(price) / 10.0) + 1) * 10);
}

void CashRegister::SetUp(float price, PaymentScreen paymentScreen) {
    SetScreen(paymentScreen);
    const int note = NoteFor(price);
    Write(cashReceivedText, FormatPrice(static_cast<float>(note)));
    Write(cashChangeText, FormatPrice(static_cast<float>(note) - price));
    Write(cashTotalText, FormatPrice(price));
    Write(cardTotalText, FormatPrice(price));
    // The payment ends the running total, so the next shopper's first product counts from zero.
    checkoutTotalPrice = 0;
    // Has to follow the writes above: it reads the total and the change back from those texts.
    UpdateInput();
    // Only a cash payment takes the drawer's buttons; a card one is typed on the terminal.
    _cashPayment = paymentScreen == PaymentScreen::Cash;
    SetButtons(_cashPayment);
    if (ProductsOnBelt* belt = _cashDesk ? _cashDesk->Belt() : nullptr) belt->SetInteractableStatus(false);
    if (_cashPayment && _animator) _animator->SetTrigger(OPEN);
    GameEvents::OnCashRegisterOpened.Invoke();
}

void CashRegister::GetCounters() {
    _total = ReadAmount(cashTotalText);
    _change = ReadAmount(cashChangeText);
    _giving = ReadAmount(cashGivingText);
    ApplyColor();
}

void CashRegister::ApplyColor() {
    // Exact comparison works because both amounts come out of ReadAmount rounded to cents, so
    // drift from repeated adding and subtracting does not keep a right answer from matching.
    if (cashGivingText) cashGivingText->SetColor(counterColors[_giving == _change ? 1 : 0]);
}

void CashRegister::UpdateInput() {
    Write(cashGivingText, FormatPrice(TillAmounts::RoundCents(_currentSum)));
    GetCounters();
}

void CashRegister::ResetView() {
    _addSum.clear();
    ClearDrawer();
    _currentSum = 0;
    Write(cashGivingText, "");
    Write(cashTotalText, "");
    // Only the colour is refreshed here. Reading the counters again would wipe the given amount,
    // which PaymentComplete still needs after Confirm has reset the view.
    ApplyColor();
}

void CashRegister::ClearDrawer() {
    cashRenderPass = FIRST_CASH_DRAW_ORDER;
    // Flights end before their cash is destroyed, since each one moves its target through a plain
    // pointer.
    StopFlights();
    for (const auto& cash : _addCash) {
        if (cash) engine::Destroy(*cash);
    }
    _addCash.clear();
}

void CashRegister::ButtonClicked(const CashButton& button) {
    // The drawer answers only during a cash payment, up to its right answer.
    if (!_cashPayment) return;
    const float n = button.Nomianal();
    if (n == 0) {
        _currentSum = 0;
        _addSum.clear();
        ClearDrawer();
        UpdateInput();
    } else if (n == -1) {
        StopFlights();
        // Takes back the newest amount: after 5 and 10 the sum of 15 returns to 5. The cash list
        // is checked separately, because a button without a cash object adds to the sum but drops
        // nothing.
        if (!_addSum.empty()) {
            _currentSum -= _addSum.back();
            _addSum.pop_back();
            --cashRenderPass;
            if (!_addCash.empty()) {
                if (_addCash.back()) engine::Destroy(*_addCash.back());
                _addCash.pop_back();
            }
        }
        UpdateInput();
    } else if (static_cast<int>(n) == 100) {
        Confirm();
    } else {
        // The amount counts at once, whether or not there is cash to drop, and does not wait for
        // the drop to land.
        _currentSum += n;
        _addSum.push_back(n);
        AddCash(button);
        UpdateInput();
    }
}

void CashRegister::AddCash(const CashButton& button) {
    if (!button.CashObject.Valid() || !_cashPlace) return;
    engine::SceneObject& cash = engine::BuildTree(button.CashObject.Name(), button.CashObject.GetRecipe(), _cashPlace);
    const engine::Vec3 spawn = _cashSpawnPoint ? _cashSpawnPoint->Position() : _cashPlace->Position();
    // The cash must stand at its spawn point before the flight is created below, because DropCash
    // records the target's current pose as its start.
    cash.GetTransform().SetPositionAndRotation(spawn, engine::Quat(1, 0, 0, 0));
    cash.SetActive(true);
    _addCash.emplace_back(&cash);

    const float x = engine::Random::Range(0.0f, DROP_SPREAD);
    const float z = engine::Random::Range(0.0f, DROP_SPREAD);
    const int a = engine::Random::Range(-25, 25);
    ++cashRenderPass;
    engine::Ref<engine::MeshRenderer> renderer = cash.Get<engine::MeshRenderer>();
    // The mesh may sit on the first child instead of the root.
    if (!renderer && cash.GetTransform().ChildCount() > 0)
        renderer = cash.GetTransform().Child(0).Owner().Get<engine::MeshRenderer>();
    // Each dropped piece gets the next draw order, so overlapping notes keep the order in which
    // they were given.
    if (renderer) renderer->material.drawOrder = cashRenderPass;
    // The random part keeps the turn within 25 degrees of -90, so the pieces do not lie in line: a
    // value of 10 turns the cash by -80 degrees around the up axis.
    const engine::Quat turn =
        engine::AngleAxis(static_cast<float>(a - 90), engine::Up) * cash.GetTransform().Rotation();
    dropingCash.emplace_back(cash.GetTransform(), _cashPlace->Position() + engine::Vec3(x, 0, z), turn, DROP_TIME,
                             _curve ? &*_curve : nullptr);
}

void CashRegister::OnFrame() {
    // Flights whose cash has been destroyed must go before the loop, which uses the target without
    // checking it.
    std::erase_if(dropingCash, [](const DropCash& d) { return d.Time >= d.Duration || !d.Object; });
    const float dt = GetTime().deltaTime;
    for (DropCash& d : dropingCash) {
        const float k = std::clamp(d.Time / d.Duration, 0.0f, 1.0f);
        engine::Vec3 position = glm::mix(d.StartPosition, d.Position, k);
        const engine::Quat rotation = TillAmounts::Nlerp(d.StartRotation, d.Rotation, d.Time / d.Duration);
        d.Time += dt;
        // The curve lifts the cash off the straight line between its two points, scaled by
        // HOP_HEIGHT. Without a curve the flight stays straight.
        if (d.Curve) position += engine::Up * d.Curve->Evaluate(d.Time / d.Duration) * HOP_HEIGHT;
        d.Target->SetPositionAndRotation(position, rotation);
    }
}

void CashRegister::Confirm() {
    GetCounters();
    // A wrong sum only plays the hints. The payment and the cash given stay as they are, so the
    // player can correct the sum and confirm again.
    if (_change != _giving) {
        if (cashChangeText) PlayHint(cashChangeText->Owner().Get<engine::Animation>().Get());
        PlayHint(_hintAnim.Get());
        return;
    }
    ResetView();
    SetButtons(false);
    // From here ButtonClicked ignores presses, so the compared amounts stay unchanged until
    // PaymentComplete reads them.
    _cashPayment = false;
    ClearDrawer();
    if (_animator) _animator->SetTrigger(CLOSE);
    checkoutTotalPrice = 0;
    SetScreen(PaymentScreen::Success);
    if (CheckoutController* checkout = _cashDesk ? _cashDesk->CheckoutController() : nullptr) {
        if (Customer* customer = checkout->FirstQueCustomer()) customer->EnjoyedReaction();
    }
    // Success is reported only after the delay. Until then the success screen stays up, and the
    // event below has CashDeskSystem turn the camera to the shopper.
    Invoke(PAYMENT_COMPLETE, PAYMENT_COMPLETE_DELAY, [this] { PaymentComplete(); });
    GameEvents::OnPaymentBegin.Invoke();
}

void CashRegister::PaymentComplete() {
    SetScreen(PaymentScreen::None);
    if (ProductsOnBelt* belt = _cashDesk ? _cashDesk->Belt() : nullptr) belt->SetInteractableStatus(true);
    // Both amounts are still the ones Confirm found equal, so the loss comes to 0 and the shop is
    // paid the full basket.
    GameEvents::OnPaymentMinigameSuccess.Invoke(_giving - _change);
}
