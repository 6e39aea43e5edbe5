#include "content/templates/till_templates.h"

#include "content/models/palette.h"
#include "content/models/shop_props.h"
#include "content/screens/ui_kit.h"
#include "content/templates/scenery.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/floor/move_point.h"
#include "game/player/adaptive_camera_fov.h"
#include "game/player/adaptive_viewpoint.h"
#include "game/till/camera_mover.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/products_positioner.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"

#include <map>
#include <memory>
#include <string>

namespace content {

using engine::Color;
using engine::Curve;
using engine::Keyframe;
using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using namespace scenery;

namespace {

constexpr float TEXT_UNITS = scenery::WORLD_UNITS;
constexpr float BELT_LENGTH = 1.5f; ///< Metres, as the counter draws it.
constexpr float BELT_WIDTH = 0.36f; ///< Metres.
/// Metres from the belt's end back to its first product: in front of the shopper, in the belt's view,
/// with the belt's far end past it free for the scanned goods.
constexpr float ANCHOR_BACK = 0.6f;
constexpr float PRODUCT_GAP = 0.03f;        ///< Metres between products on the belt.
constexpr float QUEUE_TRIGGER_DEPTH = 0.3f; ///< Metres: short, so the next shopper in line stays out.
/// Metres along the till's depth (its cashier's side negative) that the till's zone spans: behind the
/// till point, and past the fourth place of the queue on the shoppers' side.
constexpr float TILL_ZONE_NEAR = -2.25f;
constexpr float TILL_ZONE_FAR = 3.4f;
constexpr float TILL_ZONE_SIDE = 1.6f;  ///< Metres the till's zone reaches past the till point towards the wall.
constexpr float TILL_ZONE_AISLE = 3.3f; ///< Metres it reaches towards the middle aisle.
/// Cosine tolerance of facing the till: about 40 degrees either side of its middle. The common
/// factor of 0.08 (23 degrees) leaves a player who stands in front of one half of the counter,
/// the counter filling the view, unable to light it or walk to the till with a tap.
constexpr float TILL_FACING_FACTOR = .25f;
/// The screen shapes (height over width) the till's viewpoints are framed for: a wide screen on its
/// side; from a square one to the shape at which the lens starts to widen, the counter's own
/// viewpoints; and a phone held upright, where the lens is at its widest and the screen narrowest.
constexpr float WIDE_SCREEN = 9.0f / 16;
constexpr float LENS_WIDENS = AdaptiveCameraFOV::WIDENS_FROM_ASPECT;
constexpr float UPRIGHT_PHONE = AdaptiveCameraFOV::WIDEST_AT_ASPECT;
constexpr float KEY_TRAVEL = 0.005f;    ///< Metres a register key or a drawer stack sinks when pressed.
constexpr float GIVEN_CASH_SCALE = .6f; ///< The change given lies on the drawer smaller than its stacks.

const Color ScreenInk = Color::Hex("#FFFFFF");
const Color ChangeInk = Color::Hex("#62E28F");
const Color BarInk = Color::Hex("#3B3054");
const Color MatchInk = Color::Hex("#1E7A3A");
const Color KeyInk = Color::Hex("#3B3054");
const Color TerminalInk = Color::Hex("#23304F");
const Color TerminalMatch = Color::Hex("#14837F");

SceneObject& Child(std::string name, Transform& parent, const Place& place = {}) {
    SceneObject& o = SceneObject::Create(std::move(name), &parent);
    Local(o.GetTransform(), place);
    return o;
}

/// A clip of three uniform scale keys on the object itself: a short pulse.
engine::ClipPtr Pulse(std::string name, float peak, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name));
    const Curve c({Keyframe{0, 1}, Keyframe{length * 0.4f, peak}, Keyframe{length, 1}});
    clip->SetVectorCurves("", engine::ClipProperty::ScaleX, c, c, c);
    return clip;
}

/// A press: the child at `path` sinks along its local z and comes back.
engine::ClipPtr Press(const std::string& path) {
    auto clip = std::make_shared<engine::AnimationClip>("Press");
    clip->SetCurve(path, engine::ClipProperty::PositionZ,
                   Curve({Keyframe{0, 0}, Keyframe{0.06f, KEY_TRAVEL}, Keyframe{0.16f, 0}}));
    return clip;
}

engine::Animation& AddPlayer(SceneObject& object, engine::ClipPtr clip) {
    auto& animation = object.Add<engine::Animation>();
    animation.playAutomatically = false;
    animation.SetClip(std::move(clip));
    return animation;
}

/// The models that repeat, built once per run.
struct TillModels {
    std::map<int, Model> notes, coins, noteStacks, coinStacks;
    std::map<std::pair<int, int>, Model> caps;

    static TillModels& Get() {
        static TillModels models;
        return models;
    }
    const Model& Note(int dollars) { return scenery::Cached(notes, dollars, Banknote); }
    const Model& CoinOf(int cents) { return scenery::Cached(coins, cents, Coin); }
    const Model& NoteStackOf(int dollars) { return scenery::Cached(noteStacks, dollars, NoteStack); }
    const Model& CoinStackOf(int cents) { return scenery::Cached(coinStacks, cents, CoinStack); }
};

/// A key cap over the one drawn into a device, half a millimetre proud of it and just behind the
/// symbol drawn on its face, so that it can sink when pressed; it faces -z, the face at the origin.
Model KeyCap(Vec2 size, Color color) {
    engine::MeshBuilder m;
    m.Lit(.45f, [&] {
        m.At({0, 0, .005f}, Vec3(0), [&] {
            m.Extrude(engine::MeshBuilder::RoundedRect(size.x, size.y, std::min(size.x, size.y) * .3f, 2), .009f,
                      colors::Shade(color, .04f), .003f);
        });
    });
    return Finish(m);
}

// ---- Clips and controllers -------------------------------------------------------------------

engine::ClipPtr ActiveClip(std::string name, const std::string& path, bool active, float popFrom = 1) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name));
    clip->SetCurve(path, engine::ClipProperty::Active, Curve::Constant(active ? 1.0f : 0.0f));
    if (popFrom != 1) {
        const Curve c = Curve::EaseInOut(0, popFrom, .2f, 1);
        clip->SetVectorCurves(path, engine::ClipProperty::ScaleX, c, c, c);
    }
    return clip;
}

/// The drawer's cash shows while it is open.
std::shared_ptr<const engine::AnimatorController> RegisterController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Open");
        c->AddTrigger("Close");
        c->AddState("Closed", ActiveClip("Closed", "Drawer", false));
        c->AddState("Opened", ActiveClip("Opened", "Drawer", true, .9f));
        c->AddTransition("Closed", "Opened").When("Open").Duration(0);
        c->AddTransition("Opened", "Closed").When("Close").Duration(0);
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> BagController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool("show");
        c->AddState("Hidden", ActiveClip("Hidden", "Bag", false));
        c->AddState("Shown", ActiveClip("Shown", "Bag", true, .6f));
        c->AddTransition("Hidden", "Shown").When("show", engine::ConditionMode::If).Duration(0);
        c->AddTransition("Shown", "Hidden").When("show", engine::ConditionMode::IfNot).Duration(0);
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> TerminalController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle");
        auto open = std::make_shared<engine::AnimationClip>("Open");
        const Curve pop = Curve::EaseInOut(0, .92f, .2f, 1);
        open->SetVectorCurves("Sized/Body", engine::ClipProperty::ScaleX, pop, pop, pop);
        c->AddState("Open", open);
        c->AddState("Close", Pulse("Close", 1.06f, .3f));
        return c;
    }();
    return controller;
}

/// Packing: the product bobs where it landed and stays there, scanned, until the basket is paid.
engine::ClipPtr PackClip() {
    auto clip = std::make_shared<engine::AnimationClip>("Pack");
    const Curve s({Keyframe{0, 1}, Keyframe{.1f, 1.1f}, Keyframe{.3f, 1}});
    clip->SetVectorCurves("", engine::ClipProperty::ScaleX, s, s, s);
    return clip;
}

/// Dropping onto the belt: from a little above, with a small bounce (upright) or a shorter fall.
engine::ClipPtr DropClip(bool upright) {
    auto clip = std::make_shared<engine::AnimationClip>(upright ? "DropUpright" : "DropTilted");
    const float h = upright ? .16f : .08f;
    clip->SetCurve("", engine::ClipProperty::PositionY,
                   Curve({Keyframe{0, h}, Keyframe{.16f, 0}, Keyframe{.2f, .015f}, Keyframe{.25f, 0}}));
    return clip;
}

// ---- Pieces ------------------------------------------------------------------------------------

/// Cash that lies face up where it is dropped; its mesh is on its first child.
engine::Template<engine::Component> CashTemplate(const std::string& name, const Model& model) {
    return {name, [&model](SceneObject& root) {
                scenery::Put("Model", root.GetTransform(), model, {Vec3(0), {90, 0, 0}, GIVEN_CASH_SCALE});
            }};
}

/// Where `p` lies on a canvas placed at `face`, in canvas units.
Vec2 OnCanvas(const Place& face, const Place& p) {
    const Vec3 local = glm::inverse(engine::FromEuler(face.eulerDegrees)) * (p.position - face.position);
    return Vec2(local.x, local.y) * TEXT_UNITS;
}

struct RegisterTexts {
    engine::RectTransform* canvas = nullptr;
    const Model* model = nullptr;
    const Place* face = nullptr;

    /// A label at the left end of a row.
    engine::Text& Left(engine::RectTransform& screen, int row, std::string_view text, Color color, float size = 40) {
        const Vec2 at = OnCanvas(*face, model->At("screen.row" + std::to_string(row)));
        return WorldLabel(screen, "Label", at + Vec2(110, 0), {220, 60}, size, color, engine::TextAnchor::MiddleLeft,
                          text);
    }
    /// A value at the right end of a row.
    engine::Text& Right(engine::RectTransform& screen, int row, Color color, float size = 44) {
        const Vec2 at = OnCanvas(*face, model->At("screen.row" + std::to_string(row) + ".value"));
        return WorldLabel(screen, "Value", at - Vec2(110, 0), {220, 60}, size, color, engine::TextAnchor::MiddleRight);
    }
    engine::RectTransform& Screen(std::string name) {
        engine::RectTransform& rect = engine::CreateUiObject(std::move(name), &canvas->GetTransform());
        rect.SetSizeDelta(canvas->SizeDelta());
        return rect;
    }
};

/// A key of the register: a cap over the drawn one, a label, a collider and its code.
CashButton& RegisterKey(Transform& parent, const Place& face, Vec2 size, Color color, float code, std::string_view text,
                        ::CashRegister& cashRegister) {
    SceneObject& key = Child(text.empty() ? "Key" : std::string(text), parent, face);
    key.SetLayer(engine::Layers::Interactive);
    SceneObject& cap = scenery::Put("Cap", key.GetTransform(), KeyCap(size, color));
    if (!text.empty()) {
        engine::RectTransform& canvas = WorldCanvas("Text", cap.GetTransform(), {{0, 0, -.002f}, Vec3(0)}, size);
        WorldLabel(canvas, "Label", Vec2(0), size * TEXT_UNITS, 44, Color::White, engine::TextAnchor::MiddleCenter,
                   text);
    }
    AddBox(key, {0, 0, .005f}, {size.x + .008f, size.y + .008f, .03f});
    auto& button = key.Add<CashButton>();
    button._nominal = code;
    button._cashRegister = &cashRegister;
    button._anim = &AddPlayer(key, Press("Cap"));
    return button;
}

/// One slot of the drawer: a stack of notes or coins that drops one more of them when pressed.
void DrawerSlot(Transform& drawer, const Place& slot, const Model& stack, const Model& single, float nominal,
                const std::string& name, std::string_view text, ::CashRegister& cashRegister) {
    SceneObject& button = Child(name, drawer, slot);
    button.SetLayer(engine::Layers::Interactive);
    SceneObject& mesh = scenery::Put("Stack", button.GetTransform(), stack);
    const engine::Bounds b = stack.opaque->GetBounds();
    AddBox(button, b.Center() + Vec3(0, 0, -.01f), b.Size() + Vec3(.012f, .012f, .03f));
    const Place& textPlace = stack.At("text");
    engine::RectTransform& canvas = WorldCanvas(
        "Text", mesh.GetTransform(), {textPlace.position + Vec3(0, 0, -.001f), textPlace.eulerDegrees}, {.09f, .06f});
    kit::Label(canvas, text, 40, KeyInk, engine::TextAnchor::MiddleCenter);
    auto& cash = button.Add<CashButton>();
    cash._nominal = nominal;
    cash._cashRegister = &cashRegister;
    cash.CashObject = CashTemplate(name, single);
    cash._anim = &AddPlayer(button, Press("Stack"));
}

::CashRegister& BuildRegister(Transform& parent, const Place& place) {
    static const Model model = CashRegister();
    TillModels& cache = TillModels::Get();
    SceneObject& root = Child("Register", parent, place);
    scenery::Put("Model", root.GetTransform(), model);
    root.Add<engine::Animator>(RegisterController());
    auto& reg = root.Add<::CashRegister>();

    // The screen: one page per payment screen on one canvas.
    const Place& face = model.At("screen");
    RegisterTexts t{&WorldCanvas("Screen", root.GetTransform(), {face.position + Vec3(0, 0, -.001f), face.eulerDegrees},
                                 {.436f, .256f}),
                    &model, &face};
    engine::RectTransform& checkout = t.Screen("Checkout");
    reg.checkoutProductText = &t.Left(checkout, 0, "", ScreenInk, 42);
    reg.checkoutProductCountText = &t.Right(checkout, 0, ScreenInk);
    t.Left(checkout, 3, "Total", BarInk, 42);
    reg.checkoutTotalText = &t.Right(checkout, 3, BarInk, 46);

    engine::RectTransform& cash = t.Screen("Cash");
    t.Left(cash, 0, "Received", ScreenInk);
    reg.cashReceivedText = &t.Right(cash, 0, ScreenInk);
    t.Left(cash, 1, "Total", ScreenInk);
    reg.cashTotalText = &t.Right(cash, 1, ScreenInk);
    t.Left(cash, 2, "Change", ChangeInk, 42);
    reg.cashChangeText = &t.Right(cash, 2, ChangeInk, 50);
    AddPlayer(reg.cashChangeText->Owner(), Pulse("Hint", 1.3f, .35f));
    engine::Text& giving = t.Left(cash, 3, "Giving", BarInk, 42);
    reg._hintAnim = &AddPlayer(giving.Owner(), Pulse("Hint", 1.2f, .35f));
    reg.cashGivingText = &t.Right(cash, 3, BarInk, 50);
    reg.counterColors = {BarInk, MatchInk};

    engine::RectTransform& card = t.Screen("Card");
    t.Left(card, 0, "Card payment", ScreenInk, 42);
    t.Left(card, 1, "Type it in", ChangeInk, 36);
    t.Left(card, 3, "Total", BarInk, 42);
    reg.cardTotalText = &t.Right(card, 3, BarInk, 50);

    engine::RectTransform& success = t.Screen("Success");
    const Vec2 middle =
        (OnCanvas(face, model.At("screen.row0")) + OnCanvas(face, model.At("screen.row1.value"))) / 2.0f;
    WorldLabel(success, "Paid", {0, middle.y}, {400, 110}, 76, ChangeInk, engine::TextAnchor::MiddleCenter, "Paid!");
    WorldLabel(success, "Thanks", {0, OnCanvas(face, model.At("screen.row3")).y}, {400, 60}, 42, BarInk,
               engine::TextAnchor::MiddleCenter, "Thank you");
    reg.screens = {nullptr, &checkout.Owner(), &cash.Owner(), &card.Owner(), &success.Owner()};
    for (std::size_t i = 1; i < reg.screens.size(); ++i)
        reg.screens[i]->SetActive(false);

    // The keys above the drawer.
    const Color back = Color::Hex("#FFB22E");
    const Color clear = Color::Hex("#F0495A");
    const Color ok = Color::Hex("#4FBF45");
    RegisterKey(root.GetTransform(), model.At("key.back"), {.115f, .082f}, back, CashButton::UNDO, "", reg);
    RegisterKey(root.GetTransform(), model.At("key.clear"), {.115f, .082f}, clear, CashButton::CLEAR, "", reg);
    RegisterKey(root.GetTransform(), model.At("key.ok"), {.176f, .082f}, ok, CashButton::CONFIRM, "OK", reg);

    // The drawer of notes and coins, and where the change given lands on it: between the notes and
    // the coins, so that the stacks' labels stay readable. Cash spreads along world +x and +z from
    // there, which for a till turned to face the shop is towards the cashier's left and the coins.
    SceneObject& drawer = Child("Drawer", root.GetTransform());
    for (int d : {1, 5, 10, 20}) {
        DrawerSlot(drawer.GetTransform(), model.At("note." + std::to_string(d)), cache.NoteStackOf(d), cache.Note(d),
                   static_cast<float>(d), "$" + std::to_string(d), "$" + std::to_string(d), reg);
    }
    for (int c : {1, 5, 10, 25, 50}) {
        DrawerSlot(drawer.GetTransform(), model.At("coin." + std::to_string(c)), cache.CoinStackOf(c), cache.CoinOf(c),
                   static_cast<float>(c) / 100, std::to_string(c) + "c", std::to_string(c) + "\u00A2", reg);
    }
    const Vec3 middleOfDrawer = (model.At("note.5").position + model.At("coin.10").position) / 2.0f;
    SceneObject& landing = Child("Change", drawer.GetTransform(), {middleOfDrawer + Vec3(.05f, .04f, .05f), Vec3(0)});
    SceneObject& spawn = Child("Cash spawn", drawer.GetTransform(), {middleOfDrawer + Vec3(0, .22f, 0), Vec3(0)});
    reg._cashPlace = &landing.GetTransform();
    reg._cashSpawnPoint = &spawn.GetTransform();
    reg._curve = Curve({Keyframe{0, 0}, Keyframe{.45f, 1}, Keyframe{1, 0}});
    return reg;
}

Terminal& BuildTerminal(Transform& parent, const Place& place, ::CashRegister& cashRegister) {
    static const Model model = CardTerminal();
    // The terminal takes the place's size on a child of its own: its animator's pulses scale the
    // terminal and its body from one, and would leave it at its model's size after the first payment.
    SceneObject& root = Child("Terminal", parent, {place.position, place.eulerDegrees});
    SceneObject& sized = Child("Sized", root.GetTransform());
    sized.GetTransform().SetLocalScale(Vec3(place.scale));
    SceneObject& body = Child("Body", sized.GetTransform());
    scenery::Put("Model", body.GetTransform(), model);
    root.Add<engine::Animator>(TerminalController());
    auto& terminal = root.Add<Terminal>();
    terminal._register = &cashRegister;
    terminal._animator = root.Get<engine::Animator>();
    terminal._inputColors = {TerminalInk, TerminalMatch};

    const Place screen{Vec3(0, .12f, -.003f), Vec3(0)};
    engine::RectTransform& canvas = WorldCanvas("Screen", body.GetTransform(), screen, {.2f, .07f});
    const auto at = [&](const Place& p) { return OnCanvas(screen, p); };
    const Vec2 total = at(model.At("screen.total"));
    WorldLabel(canvas, "Due", total + Vec2(30, 0), {60, 26}, 22, TerminalInk, engine::TextAnchor::MiddleLeft, "Due $");
    terminal._neededValue =
        &WorldLabel(canvas, "Needed", total + Vec2(120, 0), {110, 26}, 22, TerminalInk, engine::TextAnchor::MiddleLeft);
    AddPlayer(terminal._neededValue->Owner(), Pulse("Hint", 1.35f, .35f));
    terminal._totalValue = terminal._neededValue;
    terminal._inputValue = &WorldLabel(canvas, "Input", at(model.At("screen")) - Vec2(80, -6), {180, 50}, 44,
                                       TerminalInk, engine::TextAnchor::MiddleRight);
    terminal._hintAnimation = &AddPlayer(terminal._inputValue->Owner(), Pulse("Hint", 1.2f, .35f));

    // The keys: each turned about so that its forward points out of the keypad, and it sinks inwards.
    const Color cream = colors::Cream;
    struct KeyDef {
        const char* place;
        int value;
        const char* text;
        Vec2 size;
        Color color;
    };
    std::vector<KeyDef> keys;
    for (int d = 0; d <= 9; ++d)
        keys.push_back({nullptr, d, nullptr, {.065f, .037f}, cream});
    keys.push_back({"key.comma", Terminal::COMMA, ",", {.065f, .037f}, cream});
    keys.push_back({"key.clear", Terminal::CLEAR, "", {.065f, .037f}, Color::Hex("#F0495A")});
    keys.push_back({"key.ok", Terminal::CONFIRM, "OK", {.211f, .039f}, Color::Hex("#4FBF45")});
    for (const KeyDef& k : keys) {
        const std::string digit = std::to_string(k.value);
        const Place& face = model.At(k.place ? std::string(k.place) : "key." + digit);
        SceneObject& key = Child(k.place ? k.place : "key." + digit, body.GetTransform(), {face.position, {0, 180, 0}});
        key.SetLayer(engine::Layers::Interactive);
        SceneObject& front = Child("Face", key.GetTransform(), {Vec3(0), {0, 180, 0}});
        scenery::Put("Cap", front.GetTransform(), KeyCap(k.size, k.color));
        const std::string text = k.text ? k.text : digit;
        if (!text.empty()) {
            engine::RectTransform& label = WorldCanvas("Text", front.GetTransform(), {{0, 0, -.002f}, Vec3(0)}, k.size);
            const Color ink = k.value == Terminal::CONFIRM ? Color::White : KeyInk;
            WorldLabel(label, "Label", Vec2(0), k.size * TEXT_UNITS, k.value == Terminal::CONFIRM ? 28 : 30, ink,
                       engine::TextAnchor::MiddleCenter, text);
        }
        AddBox(key, {0, 0, -.004f}, {k.size.x + .006f, k.size.y + .006f, .024f});
        key.Add<TerminalButton>()._value = k.value;
    }
    return terminal;
}

} // namespace

CashDeskSystem& BuildCashDesk(Transform& parent, const Place& place) {
    const Model counter = TillCounter();
    SceneObject& root = Child("Cash desk", parent, place);
    auto& system = root.Add<CashDeskSystem>();
    Transform& till = root.GetTransform();
    SceneObject& body = scenery::Put("Till", till, counter);
    scenery::SolidBounds(body, counter);

    // The queue's front: the shopper stands at the customer place facing the counter, which lies
    // against the place's right; the till's trigger around it is what a walking shopper reaches.
    const Place& customerPlace = counter.At("customer");
    SceneObject& checkoutObject = Child("Checkout", till);
    AddBox(checkoutObject, customerPlace.position + Vec3(0, .9f, 0), {.9f, 1.8f, QUEUE_TRIGGER_DEPTH}, true);
    auto& checkout = checkoutObject.Add<CheckoutController>();
    SceneObject& customer =
        Child("Customer place", checkoutObject.GetTransform(), {customerPlace.position, {0, -90, 0}});
    checkout.CustomerPlace = &customer.GetTransform();

    // The belt runs along -x past the shopper towards the terminal; its products are children of
    // the moving part.
    const Vec3 beltStart = counter.At("belt.start").position;
    const Vec3 beltEnd = counter.At("belt.end").position;
    SceneObject& belt = Child("Belt", till, {(beltStart + beltEnd) / 2.0f, {0, -90, 0}});
    belt.SetLayer(engine::Layers::Interactive);
    auto& onBelt = belt.Add<ProductsOnBelt>();
    onBelt._tapReceiver = &AddBox(belt, {0, .06f, 0}, {BELT_WIDTH, .14f, BELT_LENGTH});
    SceneObject& moving = Child("Moving", belt.GetTransform());
    const float anchorAhead = glm::distance(beltStart, beltEnd) / 2 - ANCHOR_BACK;
    SceneObject& anchor = Child("Anchor", moving.GetTransform(), {{0, 0, anchorAhead}, Vec3(0)});
    auto& positioner = Child("Positioner", belt.GetTransform()).Add<ProductsPositioner>();
    positioner._anchorPosition = &anchor.GetTransform();
    positioner.additionalOffset = PRODUCT_GAP;
    onBelt._belt = &moving.GetTransform();
    onBelt.dropProductOnBeltAnimation = {DropClip(true), DropClip(false)};
    checkout.UnloadPlace = &belt.GetTransform();

    // The checked-out side on the belt's far end, where each scanned product lands and waits to
    // be paid, and the bag beyond it.
    const Model bagModel = ShoppingBag();
    SceneObject& checkedOut = Child("Checked out", till, {counter.At("checkedOut").position, Vec3(0)});
    SceneObject& pack = Child("Pack", checkedOut.GetTransform());
    onBelt._packProductAnimation = &AddPlayer(pack, PackClip());
    onBelt._checkedOutProducts = &checkedOut.GetTransform();
    checkout.CheckedOutPlace = &checkedOut.GetTransform();
    SceneObject& bag = Child("Checkout bag", till, counter.At("bag"));
    scenery::Put("Bag", bag.GetTransform(), bagModel);
    onBelt.checkoutBag = &bag.Add<engine::Animator>(BagController());

    // A little potted plant on the counter, clear of the counter's solid bounds.
    static const Model plant = [] {
        engine::MeshBuilder m;
        BuildPlant(m, .36f);
        return Finish(m);
    }();
    scenery::Put("Plant", till, plant, counter.At("plant"));

    ::CashRegister& cashRegister = BuildRegister(till, counter.At("register"));
    Terminal& terminal = BuildTerminal(till, counter.At("terminal"), cashRegister);
    // The terminal's post stands on the counter and comes and goes with the terminal, so that no
    // bare post stands there before the first card payment.
    static const Model post = TerminalPost();
    scenery::Put("Post", till, post, counter.At("terminal.post")).GetTransform().SetParent(&terminal.GetTransform());
    auto& selector = Child("Mini games", till).Add<MiniGamesSelector>();
    selector._register = &cashRegister;
    selector._terminal = &terminal;

    // The zone round the till: facing the counter in it lights the counter, and a tap on the
    // counter walks the player to the till point.
    SceneObject& zone = Child("Till zone", till);
    zone.SetLayer(engine::Layers::Interactive);
    auto& trigger = zone.Add<CashDeskInteractionTrigger>();
    auto& mover = zone.Add<CameraMover>();
    zone.Add<engine::Rigidbody>().SetKinematic(true);
    // The whole counter takes the tap, a little proud of its top and front, so that a tap from the
    // shoppers' side lands on it as well as one from the cashier's.
    trigger.SetTapReceiver(&AddBox(zone, {0, .48f, 0}, {2.44f, .96f, .94f}));
    // A counter is long: anywhere along it counts as facing it.
    trigger.SetFacingTargetFactor(TILL_FACING_FACTOR);
    auto& outline = body.Add<engine::Outline>();
    outline.SetEnabled(false);
    trigger.SetOutline(&outline);
    // The zone reaches round the counter and along the queue on the shoppers' side as well: a
    // player who comes up to the till from there and taps the counter is walked to the till point.
    // Towards the middle aisle it reaches as far as the tutorial's finger shows on the counter.
    AddBox(Child("Zone", zone.GetTransform()),
           {(TILL_ZONE_AISLE - TILL_ZONE_SIDE) / 2, 1, TILL_ZONE_NEAR / 2 + TILL_ZONE_FAR / 2},
           {TILL_ZONE_SIDE + TILL_ZONE_AISLE, 2, TILL_ZONE_FAR - TILL_ZONE_NEAR}, true);
    // The till point faces the shopper across the belt. It and each view are fitted to the screen's
    // shape when the level starts, so that each view holds what is tapped from it whole and fills
    // the screen with it. The default view is the terminal's; its pitch is also the one the player
    // takes at the till point.
    const auto fitted = [&](const char* name, const std::string& place) {
        const Place& framed = counter.At(place);
        SceneObject& viewpoint = Child(name, zone.GetTransform(), framed);
        // A shape the counter frames no pose of its own for takes the viewpoint's own.
        const auto shape = [&](float ratio, const std::string& suffix) {
            const Place& at = counter.All(place + suffix).empty() ? framed : counter.At(place + suffix);
            return AdaptiveViewpoint::Shape{ratio, at.position, at.eulerDegrees};
        };
        viewpoint.Add<AdaptiveViewpoint>()._shapes = {shape(WIDE_SCREEN, ".wide"), shape(1, ""), shape(LENS_WIDENS, ""),
                                                      shape(UPRIGHT_PHONE, ".tall")};
        return &viewpoint.GetTransform();
    };
    auto& point = fitted("Till point", "cashier")->Owner().Add<MovePoint>();
    trigger._movePoint = &point;
    mover._defaultCamera = fitted("Default view", "viewpoint.terminal");
    mover._cashCamera = fitted("Cash view", "viewpoint.register");
    mover._beltCamera = fitted("Belt view", "viewpoint.belt");
    mover._customerCamera = fitted("Customer view", "viewpoint.customer");

    system._checkoutController = &checkout;
    system._cameraMover = &mover;
    system._interactionTrigger = &trigger;
    system._miniGamesSelector = &selector;
    // The customers tutorial's "Tap to stand" points at the cashier's half of the counter, which a
    // tap walks the player from to the till point.
    system.UIFingerPlace = &Child("Finger place", till, {{0, .95f, -.235f}, Vec3(0)}).GetTransform();
    return system;
}

} // namespace content
