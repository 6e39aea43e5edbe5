#include "content/screens/tutorial_templates.h"

#include "content/screens/screen_kit.h"
#include "content/screens/window_kit.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/screens/screen_clips.h"
#include "game/tutorials/instruction.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_mask_image.h"
#include "game/tutorials/tutorial_mask_plane.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

#include <memory>
#include <string>

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ClipProperty;
using engine::ConditionMode;
using engine::Curve;
using engine::WrapMode;

namespace content {

namespace {

constexpr float RING = 132; ///< Diameter of the ring that marks where the finger points.
constexpr float HAND = 200; ///< Size of the hand's picture.
constexpr float BUBBLE_W = 400;
constexpr float BUBBLE_H = 104;
constexpr float STICK = 300; ///< Diameter of a ghost stick.
constexpr float KNOB = 132;
/// The hole of the focus mask: its radius as a fraction of the screen height.
constexpr float FOCUS_SIZE = 0.07f;
const engine::Color Mint = engine::Color::Hex("#CDEEE4");

/// Flat keys: each segment eases in and out.
Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<engine::Keyframe> frames;
    for (const auto& [t, v] : keys)
        frames.push_back({t, v, 0, 0});
    return Curve(std::move(frames));
}

std::shared_ptr<AnimationClip> Clip(const char* name, WrapMode wrap = WrapMode::Once) {
    ScreenClips::RegisterProperties();
    return std::make_shared<AnimationClip>(name, wrap);
}

void Alpha(AnimationClip& clip, const std::string& path, Curve curve) {
    clip.SetFloatCurve(path, "CanvasGroup.alpha", std::move(curve));
}

void Scale(AnimationClip& clip, const std::string& path, const Curve& curve) {
    clip.SetVectorCurves(path, ClipProperty::ScaleX, curve, curve, Curve::Constant(1));
}

void Move(AnimationClip& clip, const std::string& path, Curve x, Curve y) {
    clip.SetVectorCurves(path, ClipProperty::PositionX, std::move(x), std::move(y), Curve::Constant(0));
}

RectTransform& Child(RectTransform& parent, std::string name, Vec2 centre, Vec2 size) {
    RectTransform& rt = engine::CreateUiObject(std::move(name), &parent.GetTransform());
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
    return rt;
}

engine::SoftBox& Round(RectTransform& rect, engine::Color color, float radius) {
    auto& box = rect.Owner().Add<engine::SoftBox>();
    box.SetColor(color);
    box.SetRadius(radius);
    box.raycastTarget = false;
    return box;
}

// The pointer: a ring where the fingertip presses and the hand above it, turned as a right hand
// reaches in from below. Its fingertip is at the pointer's origin.

void Pointer(RectTransform& pointer) {
    RectTransform& ring = Child(pointer, "Ring", {0, 0}, {RING, RING});
    engine::SoftBox& rim = Round(ring, engine::Color::White.WithAlpha(0.8f), RING / 2);
    rim.SetLineThickness(8);
    rim.SetShadow(colors::Ink.WithAlpha(0.15f), 4);
    Round(Child(ring, "Fill", {0, 0}, {RING - 16, RING - 16}), engine::Color::White.WithAlpha(0.2f), RING / 2);
    Round(Child(ring, "Dot", {0, 0}, {68, 68}), engine::Color::White.WithAlpha(0.8f), 34);
    ring.Owner().Add<engine::CanvasGroup>();
    RectTransform& hand = Child(pointer, "Hand", {52, -84}, {HAND, HAND});
    hand.GetTransform().SetLocalEulerAngles({0, 0, 20});
    Icon(hand, "finger");
}

/// A tap, again and again: the hand dips onto the ring, which ripples out.
std::shared_ptr<AnimationClip> TapClip(const char* name) {
    auto clip = Clip(name, WrapMode::Loop);
    Alpha(*clip, "", Curve::Constant(1));
    Move(*clip, "Pointer", Curve::Constant(0), Curve::Constant(0));
    // Pressed, the hand shrinks about its centre and moves so that the fingertip stays on the ring.
    Move(*clip, "Pointer/Hand", Keys({{0, 52}, {0.3f, 47}, {0.45f, 47}, {0.8f, 52}, {1.1f, 52}}),
         Keys({{0, -84}, {0.3f, -76}, {0.45f, -76}, {0.8f, -84}, {1.1f, -84}}));
    Scale(*clip, "Pointer/Hand", Keys({{0, 1}, {0.3f, 0.9f}, {0.45f, 0.9f}, {0.8f, 1}, {1.1f, 1}}));
    Scale(*clip, "Pointer/Ring", Keys({{0, 0.6f}, {0.3f, 0.6f}, {0.8f, 1.15f}, {1.1f, 1.15f}}));
    Alpha(*clip, "Pointer/Ring", Keys({{0, 0}, {0.3f, 1}, {0.8f, 0.2f}, {1.1f, 0}}));
    clip->SetLength(1.1f);
    return clip;
}

/// A press held down: the hand stays on the ring, which breathes.
std::shared_ptr<AnimationClip> HoldClip() {
    auto clip = Clip("Hold", WrapMode::Loop);
    Alpha(*clip, "", Curve::Constant(1));
    Move(*clip, "Pointer", Curve::Constant(0), Curve::Constant(0));
    Move(*clip, "Pointer/Hand", Curve::Constant(47), Curve::Constant(-76));
    Scale(*clip, "Pointer/Hand", Curve::Constant(0.9f));
    Scale(*clip, "Pointer/Ring", Keys({{0, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}}));
    Alpha(*clip, "Pointer/Ring", Curve::Constant(1));
    clip->SetLength(1.2f);
    return clip;
}

/// The hand and ring at rest, for the motions that carry the whole pointer.
void RestingHand(AnimationClip& clip) {
    Move(clip, "Pointer/Hand", Curve::Constant(52), Curve::Constant(-84));
    Scale(clip, "Pointer/Hand", Curve::Constant(1));
    Scale(clip, "Pointer/Ring", Curve::Constant(1));
}

/// A finger sliding from one side to the other and back: a look around, a slider.
std::shared_ptr<AnimationClip> SwipeClip(float reach) {
    auto clip = Clip("Swipe", WrapMode::Loop);
    Alpha(*clip, "", Keys({{0, 0}, {0.2f, 1}, {1.4f, 1}, {1.6f, 0}, {1.8f, 0}}));
    Move(*clip, "Pointer", Keys({{0, -reach}, {0.3f, -reach}, {1.3f, reach}, {1.8f, reach}}), Curve::Constant(0));
    Alpha(*clip, "Pointer/Ring", Curve::Constant(1));
    RestingHand(*clip);
    clip->SetLength(1.8f);
    return clip;
}

/// A thumb pushing a stick forward from its centre.
std::shared_ptr<AnimationClip> DragClip() {
    auto clip = Clip("Drag", WrapMode::Loop);
    Alpha(*clip, "", Keys({{0, 0}, {0.2f, 1}, {1.2f, 1}, {1.4f, 0}, {1.6f, 0}}));
    Move(*clip, "Pointer", Curve::Constant(0), Keys({{0, 0}, {0.3f, 0}, {1.1f, 120}, {1.6f, 120}}));
    Alpha(*clip, "Pointer/Ring", Curve::Constant(1));
    RestingHand(*clip);
    clip->SetLength(1.6f);
    return clip;
}

std::shared_ptr<AnimationClip> HiddenClip(const char* name) {
    auto clip = Clip(name);
    Alpha(*clip, "", Curve::Constant(0));
    return clip;
}

/// The HUD finger's motions: hidden, a tap or a held press on a tracked object (while it is near),
/// and the sticks' swipe and drag.
std::shared_ptr<AnimatorController> HudFingerController() {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* trigger : {"Idle", "Hide", "Drag", "Swipe"})
        controller->AddTrigger(trigger);
    controller->AddBool("Show");
    controller->AddBool("holdIdle");
    controller->AddState("Hidden", HiddenClip("Hidden"));
    controller->AddState("Away", HiddenClip("Away"));
    controller->AddState("Idle", TapClip("Idle"));
    controller->AddState("Hold", HoldClip());
    controller->AddState("Swipe", SwipeClip(150));
    controller->AddState("Drag", DragClip());
    controller->SetDefaultState("Hidden");
    controller->AddAnyStateTransition("Hidden").When("Hide");
    controller->AddAnyStateTransition("Away").When("Idle");
    controller->AddAnyStateTransition("Swipe").When("Swipe");
    controller->AddAnyStateTransition("Drag").When("Drag");
    controller->AddTransition("Away", "Idle").When("Show").When("holdIdle", ConditionMode::IfNot);
    controller->AddTransition("Away", "Hold").When("Show").When("holdIdle");
    controller->AddTransition("Idle", "Hold").When("holdIdle");
    controller->AddTransition("Hold", "Idle").When("holdIdle", ConditionMode::IfNot);
    controller->AddTransition("Idle", "Away").When("Show", ConditionMode::IfNot);
    controller->AddTransition("Hold", "Away").When("Show", ConditionMode::IfNot);
    return controller;
}

/// The overlay finger's motions, named as the tutorials ask for them.
std::shared_ptr<AnimatorController> OverlayFingerController() {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* trigger : {"IdleUI", "Swipe", "Hide"})
        controller->AddTrigger(trigger);
    controller->AddState("Hidden", HiddenClip("Hidden"));
    controller->AddState("IdleUI", TapClip("IdleUI"));
    controller->AddState("Swipe", SwipeClip(190));
    controller->SetDefaultState("Hidden");
    controller->AddAnyStateTransition("Hidden").When("Hide");
    controller->AddAnyStateTransition("IdleUI").When("IdleUI");
    controller->AddAnyStateTransition("Swipe").When("Swipe");
    return controller;
}

/// A finger object under `parent`: the animated root with its pointer, drawn over the target.
engine::Animator& Finger(RectTransform& parent, std::shared_ptr<AnimatorController> controller) {
    RectTransform& root = Child(parent, "Finger", {0, 0}, {0, 0});
    root.Owner().Add<engine::CanvasGroup>().alpha = 0;
    RectTransform& pointer = Child(root, "Pointer", {0, 0}, {0, 0});
    Pointer(pointer);
    return root.Owner().Add<engine::Animator>(std::move(controller));
}

/// The bubble's animator: it pops up while "Show" is set and shrinks away when it is cleared.
std::shared_ptr<AnimatorController> BubbleController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Show");
    auto hidden = Clip("BubbleHidden");
    Scale(*hidden, "", Curve::EaseInOut(0, 1, 0.15f, 0));
    auto shown = Clip("BubbleShown");
    Scale(*shown, "", Keys({{0, 0}, {0.2f, 1.08f}, {0.3f, 1}}));
    controller->AddState("Hidden", hidden);
    controller->AddState("Shown", shown);
    controller->SetDefaultState("Hidden");
    controller->AddTransition("Hidden", "Shown").When("Show");
    controller->AddTransition("Shown", "Hidden").When("Show", ConditionMode::IfNot);
    return controller;
}

Instruction& Bubble(RectTransform& parent) {
    RectTransform& bubble = Child(parent, "Bubble", {70, -266}, {BUBBLE_W, BUBBLE_H});
    bubble.GetTransform().SetLocalScale(engine::Vec3(0, 0, 1));
    // The tail points up at the hand.
    RectTransform& tail = Child(bubble, "Tail", {32, BUBBLE_H / 2 - 6}, {44, 44});
    tail.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Round(tail, engine::Color::White, 8);
    engine::SoftBox& face = Round(Child(bubble, "Face", {0, 0}, {BUBBLE_W, BUBBLE_H}), engine::Color::White, 48);
    face.SetShadow(colors::Ink.WithAlpha(0.19f), 8);
    RectTransform& label = Child(bubble, "Text", {0, 2}, {BUBBLE_W - 40, BUBBLE_H});
    auto& instruction = bubble.Owner().Add<Instruction>();
    instruction._instructionText = Label(label, "", 46, colors::Ink);
    instruction._animator = bubble.Owner().Add<engine::Animator>(BubbleController());
    return instruction;
}

void BuildOverlay(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<UITutorial>();
    // Every touch stops here unless a lifted control takes it first.
    RectTransform& blocker = Fill(screen, "Blocker");
    blocker.Owner().Add<engine::Image>().SetColor(engine::Color::Clear);
    RectTransform& maskRect = Fill(screen, "Mask");
    auto& dimmer = maskRect.Owner().Add<TutorialMaskImage>();
    dimmer.SetColor(colors::Dimmer);
    dimmer.raycastTarget = false;
    dimmer.SetEnabled(false);
    auto& mask = maskRect.Owner().Add<TutorialMaskPlane>();
    mask._image = dimmer;
    mask._focusSize = FOCUS_SIZE;
    ui._tutorialMask = mask;
    RectTransform& target = Child(screen, "Target", {0, 0}, {100, 100});
    ui._target = target;
    ui._finger = &Finger(target, OverlayFingerController()).Owner();
}

// The banner: "Open" pops it up, "Close" bounces it away, "Hide" drops it at once.

std::shared_ptr<AnimationClip> BannerClip(const char* name, Curve scale) {
    auto clip = Clip(name);
    Scale(*clip, "", scale);
    return clip;
}

} // namespace

engine::Template<UITutorial> TutorialScreen() { return {"UITutorial", BuildOverlay}; }

TaskWidget& TaskBanner(RectTransform& place) {
    auto& widget = place.Owner().Add<TaskWidget>();
    RectTransform& banner = Fill(place, "Banner");
    banner.SetPivot({0.5f, 0.5f});
    Plate(banner, colors::Panel, 44, colors::PanelLip);
    RectTransform& tile = Place(banner, "Icon", 16, 16, 100, 100);
    Round(tile, Mint, 30);
    Icon(Centered(tile, "Picture", 50, 50, 76, 76), "shelf");
    RectTransform& textRect = Place(banner, "Text", 136, 8, 630, 116);
    engine::Text& text = Label(textRect, "", 39.5f, colors::Ink, engine::TextAnchor::MiddleLeft);
    text.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    text.SetLineSpacing(0.95f);
    auto& player = banner.Owner().Add<engine::Animation>();
    player.playAutomatically = false;
    player.AddClip(BannerClip("Open", Keys({{0, 0}, {0.22f, 1.06f}, {0.32f, 1}})), "Open");
    player.AddClip(BannerClip("Close", Keys({{0, 1}, {0.12f, 1.06f}, {0.35f, 0}})), "Close");
    player.AddClip(BannerClip("Hide", Curve::EaseInOut(0, 1, 0.12f, 0)), "Hide");
    player.AddClip(BannerClip("Idle", Curve::Constant(1)), "Idle");
    player.AddClip(BannerClip("ClosedIdle", Curve::Constant(0)), "ClosedIdle");
    widget._animation = player;
    widget._text = text;
    return widget;
}

UIFinger& TutorialFinger(RectTransform& place) {
    auto& finger = place.Owner().Add<UIFinger>();
    finger._fingerAnimator = Finger(place, HudFingerController());
    finger._instruction = Bubble(place);
    return finger;
}

engine::Animator& StickHint(RectTransform& screen, bool right) {
    // Where the tutorial's finger shows the stick: a swipe on the right, a push on the left.
    const Vec2 at = right ? Vec2(0.75f, 1.0f / 3) : Vec2(0.2f, 0.25f);
    RectTransform& hint = engine::CreateUiObject(right ? "RightStickHint" : "LeftStickHint", &screen.GetTransform());
    hint.SetAnchors(at, at);
    hint.SetPivot({0.5f, 0.5f});
    hint.SetSizeDelta({STICK, STICK});
    hint.SetAnchoredPosition({0, 0});
    hint.Owner().Add<engine::CanvasGroup>().alpha = 0;
    engine::SoftBox& ring = Round(Child(hint, "Ring", {0, 0}, {STICK, STICK}), colors::Ink.WithAlpha(0.2f), STICK / 2);
    ring.SetLineThickness(0);
    engine::SoftBox& rim =
        Round(Child(hint, "Rim", {0, 0}, {STICK, STICK}), engine::Color::White.WithAlpha(0.7f), STICK / 2);
    rim.SetLineThickness(8);
    // Chevrons where the knob may go: all four ways to look around, forward to walk.
    const int ways = right ? 4 : 1;
    for (int i = 0; i < ways; ++i) {
        RectTransform& chevron = Child(hint, "Chevron" + std::to_string(i), {0, 0}, {STICK, STICK});
        chevron.GetTransform().SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(i)});
        Icon(Child(chevron, "Arrow", {0, STICK / 2 - 38}, {44, 44}), "chevron");
    }
    RectTransform& knob = Child(hint, "Knob", {0, 0}, {KNOB, KNOB});
    engine::SoftBox& face = Round(knob, engine::Color::White.WithAlpha(0.85f), KNOB / 2);
    face.SetShadow(colors::Ink.WithAlpha(0.25f), 8);

    const char* open = right ? "OpenRight" : "OpenLeft";
    const char* close = right ? "CloseRight" : "CloseLeft";
    auto shown = Clip(right ? "RightHintShown" : "LeftHintShown", WrapMode::Loop);
    Alpha(*shown, "", Curve::Constant(1));
    if (right) {
        Move(*shown, "Knob", Keys({{0, 0}, {0.5f, -70}, {1.1f, 70}, {1.6f, 0}}), Curve::Constant(0));
    } else {
        Move(*shown, "Knob", Curve::Constant(0), Keys({{0, 0}, {0.7f, 80}, {1.0f, 80}, {1.4f, 0}}));
    }
    shown->SetLength(1.6f);
    auto hidden = Clip(right ? "RightHintHidden" : "LeftHintHidden");
    Alpha(*hidden, "", Curve::Linear(0, 1, 0.25f, 0));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger(open);
    controller->AddTrigger(close);
    controller->AddState("Closed", hidden);
    controller->AddState("Open", shown);
    controller->SetDefaultState("Closed");
    controller->AddTransition("Closed", "Open").When(open).Duration(0.2f);
    controller->AddTransition("Open", "Closed").When(close).Duration(0.2f);
    return hint.Owner().Add<engine::Animator>(controller);
}

} // namespace content
