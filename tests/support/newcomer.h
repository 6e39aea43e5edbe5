#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/floor/arrow_indicator.h"
#include "game/floor/box_container.h"
#include "game/floor/container_product.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/floor/trash_can.h"
#include "game/framework/events/game_events.h"
#include "game/player/carriable_box.h"
#include "game/player/hands_controller.h"
#include "game/player/player.h"
#include "game/till/cash_button.h"
#include "game/till/cash_register.h"
#include "game/till/products_on_belt.h"
#include "game/tutorials/instruction.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"
#include "game/widgets/goal_marker.h"
#include "support/bot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// A first-time player who knows only what the screen shows. It reads the texts and buttons of
/// the screens and the HUD, the pointing finger, its bubble and the shelf's ring where they are
/// drawn, and the shop's objects only where the camera shows them and nothing nearer hides them
/// (the box in its own hands included). It never asks where the player stands, where a zone or a
/// stand point lies, or what a system or the saved record holds. It acts through the bot's
/// fingers: it turns with drags until what it wants stands in the middle of the picture, walks in
/// short pushes of the stick, and taps or holds where the finger, the ring or the object shows.
class Newcomer {
public:
    /// `step` runs one frame; `screen` is the screen size in pixels.
    Newcomer(Bot& fingers, std::function<void()> step, engine::Vec2 screen)
        : _fingers(fingers)
        , _step(std::move(step))
        , _screen(screen) {
        GameEvents::OnCustomerPayed.Subscribe(this, &Newcomer::Paid);
    }
    ~Newcomer() { GameEvents::OnCustomerPayed.Unsubscribe(this, &Newcomer::Paid); }
    Newcomer(const Newcomer&) = delete;
    Newcomer& operator=(const Newcomer&) = delete;

    /// Shoppers it took payment from, and of those by cash and by card.
    int served = 0, cash = 0, card = 0;

    /// A text drawn on the screen (or on a screen in the shop, as the camera shows it).
    struct Label {
        std::string text;
        engine::Vec2 at;  ///< Its middle, in pixels from the lower left.
        engine::Rect box; ///< Its rectangle on the screen (world texts: a point).
        bool world = false;
        float depth = 0; ///< World texts: metres in front of the camera.
    };
    /// A button drawn on the screen and its words.
    struct Key {
        std::string words;
        engine::Rect box;
    };
    /// Where an object of the shop shows in the picture.
    struct Sight {
        engine::Vec2 at;
        float depth; ///< Metres in front of the camera.
    };

    /// One look at the picture and one move; what it did, or empty when it only waited.
    std::string Act() {
        _did.clear();
        _hiddenBefore = std::exchange(_hiddenAhead, false);
        const bool moved = AnswerScreens() || FollowTheBanner();
        if (!_hiddenAhead) _stepsToHidden = 0;
        if (moved) {
            // Many moves for one task and it is still asked for: the person is lost where they
            // stand (on the pallet, in a corner, at a unit's back); they back off and look the
            // other way.
            const std::string task = BannerText();
            // Held at the till the moves are the serving's, however many, and the view stays on
            // the counter, where the next shopper comes.
            const bool heldAtTheTill = !Carrying() && !HandsInView();
            if (task != _lastTask) {
                _sameMoves = 0;
            } else if (++_sameMoves % 60 == 0 && !heldAtTheTill) {
                // Back off, and aside round what may stand in the way, one way and then the other.
                const float side = (_sameMoves / 60) % 2 == 1 ? 0.9f : -0.9f;
                StepForward(0.4f, 0, -0.8f);
                StepForward(1.2f, side, 0);
                Turn(75);
                _hiddenAhead = false;
                _did = "back off and look elsewhere";
            }
            _lastTask = task;
            return _did;
        }
        Wait(0.1f);
        return {};
    }

    /// Taps the day summary's button and waits for the next day's shop; false when it never comes.
    bool StartNextDay() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (const auto next = FindKey("Next day")) {
                Wait(0.5f);
                _fingers.Tap(next->box.Center());
                _newDay = true; // the store opens again from its sign
                _dayClock.clear();
                Wait(2.0f);
                continue;
            }
            if (attempt > 0 && !FindKey("Next day")) {
                Wait(2.0f);
                return true;
            }
            Wait(0.5f);
        }
        return !FindKey("Next day");
    }

    /// The banner's task as drawn, once it has been typed out (it stays the same for a moment).
    [[nodiscard]] std::string Task() {
        const std::string now = BannerText();
        if (now != _bannerSeen) {
            _bannerSeen = now;
            _bannerSince = Now();
        }
        return Now() - _bannerSince >= 0.3f ? now : std::string();
    }

    /// What it sees, for a stall.
    [[nodiscard]] std::string Describe() const {
        std::string out = "task \"" + BannerText() + "\"";
        if (const auto f = HudFinger()) {
            out += "; finger at " + Point(*f) + " \"" + Bubble() + "\"";
            out += ", a tap there meets " + Meets(*f);
        }
        if (const auto f = OverlayFinger()) out += "; overlay finger at " + Point(*f);
        if (const auto r = Ring()) out += "; ring at " + Point(r->at);
        if (const auto m = Marker()) out += "; marker at " + Point(*m);
        for (const auto& [arrow, a] : Seen<ArrowIndicator>())
            out += "; floating arrow at " + Point(a.at) + ", " + std::to_string(a.depth).substr(0, 4) + " m";
        out += "; carrying " + std::to_string(Carrying());
        if (std::getenv("NEWCOMER_DEBUG")) {
            const engine::Camera* camera = engine::Camera::Main();
            for (const auto& scene : engine::Application::Get().Scenes().Loaded())
                for (const auto& root : scene->Roots())
                    for (const auto& b : root->GetAllInChildren<BoxContainer>()) {
                        const auto e = Extent(b->Owner());
                        if (!e || !camera) continue;
                        const engine::Vec3 p = camera->WorldToScreenPoint(e->Center());
                        out += "; box at " + Point({p.x, p.y}) + " z " + std::to_string(p.z).substr(0, 4) + " seen " +
                               std::to_string(See(b->Owner()).has_value()) + " ray " + Meets({p.x, p.y});
                    }
        }
        if (std::getenv("NEWCOMER_DEBUG"))
            for (const Label& l : Labels())
                if (l.world)
                    out += "; world text \"" + l.text + "\" at " + Point(l.at) + ", " +
                           std::to_string(l.depth).substr(0, 4) + " m";
        for (const Sight& g : BeltGoods())
            out += "; goods on the belt at " + Point(g.at) + ", " + std::to_string(g.depth).substr(0, 4) + " m";
        out += "; doing " + _did;
        out += "; keys:";
        for (const Key& k : Keys())
            out += " [" + k.words + "]";
        return out;
    }

private:
    // What the picture shows.

    /// The first thing a tap's ray meets at a point of the screen, for a stall's report.
    [[nodiscard]] static std::string Meets(engine::Vec2 at) {
        const engine::Camera* camera = engine::Camera::Main();
        auto* physics = engine::Application::Get().Module<engine::PhysicsWorld>();
        if (!camera || !physics) return "nothing";
        const engine::Ray ray = camera->ScreenPointToRay(at);
        std::string out;
        for (const auto& hit :
             physics->RaycastAll(ray.origin, ray.direction, 10, engine::Layers::All, engine::QueryTriggers::Ignore)) {
            if (!hit.collider) continue;
            std::string path;
            for (const engine::Transform* t = &hit.collider->GetTransform(); t; t = t->Parent())
                path = t->Owner().Name() + (path.empty() ? "" : "/" + path);
            out += (out.empty() ? "" : ", then ") + path + " at " +
                   std::to_string(glm::length(hit.point - ray.origin)).substr(0, 4) + " m";
        }
        return out.empty() ? "nothing" : out;
    }

    [[nodiscard]] static std::string Point(engine::Vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }

    /// How opaque an object of a canvas is drawn: its groups' alphas, and nothing when shrunk away.
    [[nodiscard]] static float Drawn(const engine::SceneObject& object, bool world = false) {
        if (!object.ActiveInHierarchy()) return 0;
        float alpha = 1;
        for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            const auto group = t->Owner().Get<engine::CanvasGroup>();
            if (group && group->Enabled()) {
                alpha *= group->alpha;
                if (group->ignoreParentGroups) break;
            }
        }
        // A screen in the shop is drawn at the world's small scale.
        const engine::Vec3 scale = object.GetTransform().LossyScale();
        if (!world && (std::abs(scale.x) < 0.05f || std::abs(scale.y) < 0.05f)) return 0;
        return alpha;
    }

    [[nodiscard]] static std::vector<const engine::Canvas*> Canvases() {
        std::vector<const engine::Canvas*> out;
        if (const auto* ui = engine::Application::Get().Module<engine::UiModule>()) {
            for (const engine::Canvas* c : ui->Canvases())
                if (c && c->IsActiveAndEnabled()) out.push_back(c);
        }
        return out;
    }

    static constexpr float kReadable = 2.5f; ///< Metres within which a screen in the shop can be read.

    [[nodiscard]] std::vector<Label> Labels() const {
        std::vector<Label> out;
        const engine::Camera* camera = engine::Camera::Main();
        for (const engine::Canvas* canvas : Canvases()) {
            for (const auto& text : canvas->Owner().GetAllInChildren<engine::Text>()) {
                if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->GetColor().a < 0.3f) continue;
                if (Drawn(text->Owner(), canvas->IsWorld()) < 0.3f) continue;
                if (!canvas->IsWorld()) {
                    const engine::Rect box = text->GetRectTransform().ScreenRect();
                    out.push_back({text->GetText(), box.Center(), box, false});
                    continue;
                }
                if (!camera) continue;
                const engine::Vec3 p = camera->WorldToScreenPoint(text->GetTransform().Position());
                if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > _screen.x || p.y > _screen.y) continue;
                if (p.z > kReadable) continue;
                // A screen turned away shows its back, and its words cannot be read.
                const engine::Vec3 eye = camera->GetTransform().Position();
                if (glm::dot(text->GetTransform().Forward(), text->GetTransform().Position() - eye) <= 0) continue;
                out.push_back({text->GetText(), {p.x, p.y}, {p.x, p.y, 0, 0}, true, p.z});
            }
        }
        return out;
    }
    [[nodiscard]] std::optional<Label> FindLabel(const std::string& text, bool world = false) const {
        for (const Label& l : Labels())
            if (l.text == text && l.world == world) return l;
        return std::nullopt;
    }

    /// The buttons a finger could press now, on the screens and the HUD.
    [[nodiscard]] static std::vector<Key> Keys() {
        std::vector<Key> out;
        for (const engine::Canvas* canvas : Canvases()) {
            if (canvas->IsWorld()) continue;
            for (const auto& button : canvas->Owner().GetAllInChildren<engine::Button>()) {
                if (!button->IsActiveAndEnabled() || !button->IsInteractable() || Drawn(button->Owner()) < 0.5f)
                    continue;
                std::string words;
                for (const auto& t : button->Owner().GetAllInChildren<engine::Text>()) {
                    if (t->GetText().empty() || Drawn(t->Owner()) < 0.3f) continue;
                    if (words.find(t->GetText()) != std::string::npos) continue; // a shadow under the face
                    words += (words.empty() ? "" : " ") + t->GetText();
                }
                const auto rect = button->Owner().Get<engine::RectTransform>();
                if (rect) out.push_back({words, rect->ScreenRect()});
            }
        }
        return out;
    }
    [[nodiscard]] static std::optional<Key> FindKey(const std::string& words) {
        for (const Key& k : Keys())
            if (k.words == words) return k;
        return std::nullopt;
    }

    [[nodiscard]] static std::string BannerText() {
        const TaskWidget* banner = TutorialSteps::Banner();
        if (!banner || !banner->_text || Drawn(banner->_text->Owner()) < 0.3f) return {};
        return banner->_text->GetText();
    }

    /// The direct child of `object` called `name`, or none.
    [[nodiscard]] static const engine::SceneObject* Child(const engine::SceneObject* object, std::string_view name) {
        if (!object) return nullptr;
        for (const auto& c : object->Children())
            if (c->Name() == name) return c.get();
        return nullptr;
    }

    /// Where a finger object's tip is drawn, when it is.
    [[nodiscard]] static std::optional<engine::Vec2> Fingertip(const engine::SceneObject* finger) {
        if (!finger || Drawn(*finger) < 0.5f) return std::nullopt;
        const engine::SceneObject* pointer = Child(finger, "Pointer");
        const auto rect = (pointer ? pointer : finger)->Get<engine::RectTransform>();
        if (!rect) return std::nullopt;
        return rect->ScreenRect().Center();
    }
    [[nodiscard]] static std::optional<engine::Vec2> HudFinger() {
        const UIFinger* finger = TutorialSteps::Finger();
        return finger ? Fingertip(Child(&finger->Owner(), "Finger")) : std::nullopt;
    }
    [[nodiscard]] static std::optional<engine::Vec2> OverlayFinger() {
        const UITutorial* overlay = TutorialSteps::Overlay();
        if (!overlay || !overlay->Owner().ActiveInHierarchy()) return std::nullopt;
        return Fingertip(overlay->GetFinger());
    }
    /// The finger's speech bubble, while it is drawn.
    [[nodiscard]] static std::string Bubble() {
        const UIFinger* finger = TutorialSteps::Finger();
        const Instruction* bubble = finger ? finger->_instruction.Get() : nullptr;
        if (!bubble || !bubble->_instructionText || Drawn(bubble->Owner()) < 0.5f) return {};
        return bubble->_instructionText->GetText();
    }
    /// The arrow at the screen's edge that points at something out of view.
    [[nodiscard]] static std::optional<engine::Vec2> Marker() {
        const auto* marker = dynamic_cast<const GoalMarker*>(IGoalMarker::Instance);
        if (!marker || !marker->_markerImage || Drawn(marker->_markerImage->Owner()) < 0.1f) return std::nullopt;
        return marker->_markerImage->ScreenRect().Center();
    }

    [[nodiscard]] static bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }
    [[nodiscard]] static const engine::SceneObject* CarriedBox() {
        if (!Carrying()) return nullptr;
        return &Player::Instance->CurrentContainer()->BoxComponent().Owner();
    }

    /// The drawn meshes of an object and its children, as one box in the world.
    [[nodiscard]] static std::optional<engine::Bounds> Extent(const engine::SceneObject& object) {
        std::optional<engine::Bounds> all;
        for (const auto& r : object.GetAllInChildren<engine::MeshRenderer>()) {
            if (!r->IsActiveAndEnabled()) continue;
            const engine::Bounds b = r->WorldBounds();
            if (!all) {
                all = b;
            } else {
                all->min = glm::min(all->min, b.min);
                all->max = glm::max(all->max, b.max);
            }
        }
        return all;
    }

    /// Whether `object` draws anything at a point of the world (within a few centimetres).
    [[nodiscard]] static bool DrawnAt(const engine::SceneObject& object, engine::Vec3 point) {
        const auto extent = Extent(object);
        if (!extent) return false;
        const engine::Vec3 slack(0.03f);
        return glm::all(glm::greaterThanEqual(point, extent->min - slack)) &&
               glm::all(glm::lessThanEqual(point, extent->max + slack));
    }

    /// The rectangle the carried box covers on the screen.
    [[nodiscard]] std::optional<engine::Rect> CarriedRect() const {
        const engine::SceneObject* box = CarriedBox();
        const engine::Camera* camera = engine::Camera::Main();
        const auto extent = box && camera ? Extent(*box) : std::nullopt;
        if (!extent) return std::nullopt;
        engine::Vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 corner((i & 1) ? extent->max.x : extent->min.x, (i & 2) ? extent->max.y : extent->min.y,
                                      (i & 4) ? extent->max.z : extent->min.z);
            const engine::Vec3 p = camera->WorldToScreenPoint(corner);
            if (p.z <= 0) continue;
            lo = glm::min(lo, engine::Vec2(p.x, p.y));
            hi = glm::max(hi, engine::Vec2(p.x, p.y));
        }
        if (hi.x < lo.x) return std::nullopt;
        return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    [[nodiscard]] static bool Within(const engine::Transform* t, const engine::SceneObject& object) {
        for (; t; t = t->Parent())
            if (&t->Owner() == &object) return true;
        return false;
    }

    /// Whether a point of `object` shows in the picture: in front, on screen, off the carried box
    /// and with nothing nearer along the camera's ray.
    [[nodiscard]] std::optional<Sight> Visible(const engine::SceneObject& object, engine::Vec3 point,
                                               const engine::SceneObject* holder) const {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return std::nullopt;
        const engine::Vec3 p = camera->WorldToScreenPoint(point);
        constexpr float kMargin = 20;
        if (p.z <= 0 || p.x < kMargin || p.y < kMargin || p.x > _screen.x - kMargin || p.y > _screen.y - kMargin)
            return std::nullopt;
        const engine::SceneObject* carried = CarriedBox();
        if (carried != &object) {
            if (const auto rect = CarriedRect(); rect && rect->Contains({p.x, p.y})) return std::nullopt;
        }
        auto* physics = engine::Application::Get().Module<engine::PhysicsWorld>();
        const engine::Vec3 eye = camera->GetTransform().Position();
        const engine::Vec3 to = point - eye;
        const float distance = glm::length(to);
        if (physics && distance > 0.05f) {
            const auto hit = physics->Raycast(eye, to / distance, distance - 0.05f, engine::Layers::All,
                                              engine::QueryTriggers::Ignore);
            // A touch box hides only where something is drawn: the till's invisible box, or a pallet
            // place's box over its flat mat, hides nothing.
            if (hit && hit->collider && DrawnAt(hit->collider->Owner(), hit->point) &&
                !Within(&hit->collider->GetTransform(), object) &&
                !Within(&object.GetTransform(), hit->collider->Owner()) &&
                !(carried && Within(&hit->collider->GetTransform(), *carried)) &&
                !(holder && Within(&hit->collider->GetTransform(), *holder)))
                return std::nullopt;
        }
        return Sight{{p.x, p.y}, p.z};
    }

    /// Where `object` shows in the picture: the first of its middle and the points halfway to its
    /// corners that nothing hides. What `holder` (a belt, a shelf) holds is seen through its own
    /// touch boxes.
    [[nodiscard]] std::optional<Sight> See(const engine::SceneObject& object,
                                           const engine::SceneObject* holder = nullptr) const {
        if (!object.ActiveInHierarchy()) return std::nullopt;
        const auto extent = Extent(object);
        if (!extent) return std::nullopt;
        const engine::Vec3 c = extent->Center();
        if (auto s = Visible(object, c, holder)) return s;
        const engine::Vec3 h = extent->Size() * 0.25f;
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 at = c + engine::Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            if (auto s = Visible(object, at, holder)) return s;
        }
        return std::nullopt;
    }

    /// Every object of the level with a component T, as the picture shows it, nearest first.
    template <class T>
    [[nodiscard]] std::vector<std::pair<T*, Sight>> Seen(const std::function<bool(T&)>& which = {}) const {
        std::vector<std::pair<T*, Sight>> out;
        for (const auto& scene : engine::Application::Get().Scenes().Loaded()) {
            for (const auto& root : scene->Roots()) {
                for (const auto& c : root->template GetAllInChildren<T>()) {
                    if (which && !which(*c)) continue;
                    if (const auto s = See(c->Owner())) out.emplace_back(c.Get(), *s);
                }
            }
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second.depth < b.second.depth; });
        return out;
    }

    /// The ring round the front of a shelf that takes the carried box, where the picture shows it.
    [[nodiscard]] std::optional<Sight> Ring() const {
        if (!Carrying()) return std::nullopt;
        for (const auto& [shelf, seen] : Seen<Shelf>()) {
            const engine::SceneObject* ring = Child(&shelf->Owner(), "Highlight");
            if (!ring || !ring->ActiveInHierarchy()) continue;
            if (const auto s = See(*ring, &shelf->Owner())) return s;
        }
        return std::nullopt;
    }

    // Moves.

    [[nodiscard]] static float Now() { return engine::Application::Get().GetTime().unscaledTime; }
    void Wait(float seconds) {
        const float end = Now() + seconds;
        while (Now() < end)
            _step();
    }
    template <class F> bool WaitFor(F done, float seconds) {
        const float end = Now() + seconds;
        while (Now() < end) {
            if (done()) return true;
            _step();
        }
        return done();
    }

    /// Degrees of view across the screen, each way.
    [[nodiscard]] static engine::Vec2 Fov() {
        const engine::Camera* camera = engine::Camera::Main();
        const float v = camera ? camera->fieldOfView : 70.0f;
        const float aspect = camera ? camera->Aspect() : 0.5f;
        const float h = glm::degrees(2 * std::atan(std::tan(glm::radians(v) / 2) * aspect));
        return {h, v};
    }

    /// Drags until the point drawn at `at` comes to the middle of the picture, sideways (and up
    /// or down when `pitch`).
    void Centre(engine::Vec2 at, bool pitch) {
        const engine::Vec2 fov = Fov();
        const engine::Vec2 off = (at - _screen * 0.5f) / (_screen * 0.5f);
        const float yaw = glm::degrees(std::atan(off.x * std::tan(glm::radians(fov.x) / 2)));
        const float up = pitch ? glm::degrees(std::atan(off.y * std::tan(glm::radians(fov.y) / 2))) : 0.0f;
        const engine::Vec2 drag(std::clamp(yaw / _fingers.turnPerPixel, -300.0f, 300.0f),
                                std::clamp(up / _fingers.turnPerPixel, -300.0f, 300.0f));
        if (glm::length(drag) > 4) {
            _fingers.Drag(drag);
        } else {
            Wait(0.1f); // it stands where it is wanted already
        }
    }
    void Turn(float degrees) { _fingers.Drag({degrees / _fingers.turnPerPixel, 0}); }
    /// The arrow at the edge points the way round: a good turn that way. When the arrow has moved
    /// to the other edge, the turn went past the thing, and the next turn back is half as long.
    void TurnToArrow(engine::Vec2 arrow) {
        const float side = arrow.x - _screen.x / 2;
        const float rise = arrow.y - _screen.y / 2;
        // At the top or the bottom edge: the thing is above or below the view.
        const float pitch = std::abs(rise) > _screen.y * 0.4f ? (rise > 0 ? 25.0f : -25.0f) : 0.0f;
        int way = std::abs(side) > _screen.x * 0.3f ? (side > 0 ? 1 : -1) : 0;
        // Looking up or down has not brought it into view a few times over: it is round about,
        // on the side the arrow leans to.
        if (way == 0 && pitch != 0 && ++_upDownTries > 3) {
            way = side >= 0 ? 1 : -1;
            _arrowTurn = 45;
        }
        if (way != 0) _upDownTries = 0;
        if (way != 0 && way == -_arrowWay)
            _arrowTurn = std::max(8.0f, _arrowTurn * 0.5f);
        else if (way != 0 && way == _arrowWay)
            _arrowTurn = std::min(45.0f, _arrowTurn * 1.5f);
        if (way != 0) _arrowWay = way;
        const float before = ViewPitch();
        _fingers.Drag({static_cast<float>(way) * _arrowTurn / _fingers.turnPerPixel, pitch / _fingers.turnPerPixel});
        _pitchFix -= (ViewPitch() - before) / _fingers.turnPerPixel;
        // The view looks as far down (or up) as it can and the thing is lower still: it stands
        // too near, at the player's feet; a step back brings it into the picture.
        if (way == 0 && pitch != 0 && std::abs(ViewPitch() - before) < 1) StepForward(0.4f, 0, -0.8f);
    }
    /// Degrees the view looks up (negative: down).
    [[nodiscard]] static float ViewPitch() {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return 0;
        return glm::degrees(std::asin(std::clamp(camera->GetTransform().Forward().y, -1.0f, 1.0f)));
    }

    /// A short push of the stick forward (and a little aside).
    void StepForward(float seconds = 0.35f, float aside = 0, float ahead = 0.8f) {
        const float end = Now() + seconds;
        _fingers.Walk({aside, ahead}, [&] { return Now() < end; });
        Wait(0.15f);
    }

    /// A step towards something `depth` metres ahead; when the last step got no nearer, something
    /// is in the way and the next steps go round it, to one side and then the other.
    void WalkOn(float depth) {
        if (depth > _lastDepth - 0.05f)
            ++_blocked;
        else
            _blocked = 0;
        _lastDepth = depth;
        if (_blocked == 0) {
            StepForward();
            return;
        }
        const float side = (_detours++ / 3) % 2 == 0 ? 1.0f : -1.0f;
        const float end = Now() + 0.6f;
        _fingers.Walk({side, 0.2f}, [&] { return Now() < end; });
        StepForward(0.3f);
        _lastDepth = 1e9f; // the next step is judged afresh
    }

    /// How far off the picture shows something drawn straight ahead, at the height of the eyes.
    [[nodiscard]] static float AheadDepth() {
        constexpr float kFar = 10;
        const engine::Camera* camera = engine::Camera::Main();
        auto* physics = engine::Application::Get().Module<engine::PhysicsWorld>();
        if (!camera || !physics) return kFar;
        engine::Vec3 ahead = camera->GetTransform().Forward();
        ahead.y = 0;
        if (glm::length(ahead) < 1e-3f) return kFar;
        ahead = glm::normalize(ahead);
        const engine::Vec3 eye = camera->GetTransform().Position();
        const engine::SceneObject* carried = CarriedBox();
        for (const auto& hit :
             physics->RaycastAll(eye, ahead, kFar, engine::Layers::All, engine::QueryTriggers::Ignore)) {
            if (!hit.collider || !DrawnAt(hit.collider->Owner(), hit.point)) continue;
            if (carried && Within(&hit.collider->GetTransform(), *carried)) continue;
            return glm::length(hit.point - eye);
        }
        return kFar;
    }

    /// The edge arrow went away as it was turned to, and the picture shows neither the thing nor
    /// the arrow over it: it stands ahead, behind something nearer. A person walks on that way,
    /// round what is in the way, for a few steps before looking round again.
    bool WalkOnToHidden(const char* what) {
        constexpr int kSteps = 12;
        if (!_hiddenBefore || _stepsToHidden >= kSteps) return false;
        ++_stepsToHidden;
        _hiddenAhead = true;
        _did = std::string("walk on towards ") + what + ", hidden ahead";
        WalkOn(AheadDepth());
        return true;
    }

    void TapAt(engine::Vec2 at) {
        _fingers.Tap(at);
        Wait(0.3f);
    }
    void HoldAt(engine::Vec2 at, float seconds) {
        _fingers.Press(at);
        const float end = Now() + seconds;
        while (Now() < end)
            _step();
        _fingers.Lift(at);
        _step();
        Wait(0.3f);
    }
    bool TapKey(const std::string& words) {
        const auto key = FindKey(words);
        if (!key) return false;
        Wait(0.3f);
        TapAt(key->box.Center());
        return true;
    }

    /// Goes up to the nearest object of T that the picture shows (or looks round for one) and taps
    /// it, or the finger when it shows; true when it moved.
    template <class T> bool GoAndTap(const char* what, float reach, const std::function<bool(T&)>& which = {}) {
        if (const auto f = HudFinger()) {
            _did = std::string("tap the finger on ") + what;
            Wait(0.2f);
            TapAt(*f);
            // Nothing came of it: a step nearer, as a person would try.
            if (++_tapsHere % 2 == 0 && HudFinger()) {
                Centre(*f, false);
                StepForward(0.25f);
            }
            return true;
        }
        const auto seen = Seen<T>(which);
        if (seen.empty()) {
            if (const auto m = Marker()) {
                _did = std::string("turn to the arrow for ") + what;
                TurnToArrow(*m);
                _hiddenAhead = true;
                return true;
            }
            // The edge arrow has gone, the thing is ahead but hidden behind something: the arrow
            // that floats over it shows where to walk.
            if (auto arrows = Seen<ArrowIndicator>(); !arrows.empty()) {
                const Sight a = arrows.front().second;
                if (std::abs(a.at.x - _screen.x / 2) > _screen.x * 0.1f) {
                    _did = std::string("turn to the floating arrow over ") + what;
                    Centre(a.at, false);
                    return true;
                }
                _did = std::string("walk to the floating arrow over ") + what;
                WalkOn(a.depth);
                return true;
            }
            if (WalkOnToHidden(what)) return true;
            return LookRound(what);
        }
        // Of those in reach, the one it is looking at is tapped, before a nearer one at the edge.
        Sight s = seen.front().second;
        for (const auto& [thing, sight] : seen) {
            if (sight.depth <= reach && std::abs(sight.at.x - _screen.x / 2) <= _screen.x * 0.3f) {
                s = sight;
                break;
            }
        }
        _lookedRound = 0;
        // Within reach it is tapped where it is drawn; further off it is turned to first.
        const float offCentre = std::abs(s.at.x - _screen.x / 2);
        if (offCentre > _screen.x * (s.depth <= reach ? 0.3f : 0.08f)) {
            // Turned to it again and again and it will not come to the middle: it stands at the
            // player's feet, where a turn swings it round; a step back brings it before the eyes.
            if (++_turnsHere % 6 == 0) {
                _did = std::string("step back from ") + what;
                StepForward(0.5f, 0, -0.8f);
                return true;
            }
            _did = std::string("turn to ") + what;
            Centre(s.at, false);
            return true;
        }
        if (s.depth > reach) {
            _did = std::string("step to ") + what;
            StepForward();
            return true;
        }
        _did = std::string("tap ") + what;
        TapAt(s.at);
        // Not taken: a little nearer.
        if (++_tapsHere % 2 == 0) StepForward(0.2f);
        return true;
    }

    /// Turns to look elsewhere, and now and then straightens the view and walks a little.
    bool LookRound(const char* what) {
        _did = std::string("look round for ") + what;
        ++_lookedRound;
        // Looking at the ceiling or the floor: the view comes level (a little down) first.
        if (const float pitch = ViewPitch(); std::abs(pitch + 10) > 15) {
            _fingers.Drag({0, (-10 - pitch) / _fingers.turnPerPixel});
            _pitchFix = 0;
            return true;
        }
        if (_lookedRound % 9 == 0) {
            _fingers.Drag({0, _pitchFix});
            _pitchFix = 0;
            StepForward(0.6f);
            return true;
        }
        Turn(40);
        return true;
    }

    // The screens, whatever the task.

    bool AnswerScreens() {
        if (FindLabel("Set price")) return SetPrice();
        if (const auto f = OverlayFinger()) return FollowOverlayFinger(*f);
        if (TapKey("OK")) {
            _did = "close the level-up card";
            return true;
        }
        if (FindKey("Next day")) return false; // the day summary: the next day starts from it
        if (ShopWindowOpen()) {
            // Nothing more to buy: the veil below the window closes it.
            _did = "close the shop";
            TapAt({_screen.x / 2, _screen.y * 0.02f});
            return true;
        }
        if (const auto hint = FindLabel("Follow the objectives")) {
            _did = "tap the objectives hint";
            Wait(0.5f);
            TapAt(hint->at);
            return true;
        }
        return false;
    }

    /// The time of day the HUD shows ("8:00"), or empty.
    [[nodiscard]] std::string ClockText() const {
        for (const Label& l : Labels()) {
            const auto colon = l.text.find(':');
            if (!l.world && colon != std::string::npos && colon > 0 && colon + 3 == l.text.size() &&
                std::isdigit(static_cast<unsigned char>(l.text[0])))
                return l.text;
        }
        return {};
    }
    /// Whether the HUD's clock has shown the same time for the last few seconds.
    [[nodiscard]] bool ClockStill() {
        const std::string now = ClockText();
        if (now != _clockSeen) {
            _clockSeen = now;
            _clockSince = Now();
        }
        return !now.empty() && Now() - _clockSince > 3;
    }

    /// The shop window's title shows (not the HUD's button of that name).
    [[nodiscard]] bool ShopWindowOpen() const {
        const auto keys = Keys();
        for (const Label& l : Labels()) {
            if (l.world || l.text != "Shop") continue;
            if (std::none_of(keys.begin(), keys.end(), [&](const Key& k) { return k.box.Contains(l.at); })) return true;
        }
        return false;
    }

    /// The price screen: the price goes to the market price with the round buttons either side of
    /// the slider, then it is applied.
    bool SetPrice() {
        Wait(0.05f);
        const auto market = FindLabel("Market price");
        const auto caption = FindLabel("Price");
        std::optional<Label> marketValue, priceValue;
        for (const Label& l : Labels()) {
            if (l.world || l.text.empty() || l.text[0] != '$') continue;
            if (market && std::abs(l.at.y - market->at.y) < 20 && l.at.x > market->at.x) marketValue = l;
            // The price stands in large figures under its caption.
            if (caption && l.at.y < caption->at.y && caption->at.y - l.at.y < 200 &&
                std::abs(l.at.x - caption->at.x) < 150)
                priceValue = l;
        }
        if (marketValue && priceValue && Cents(marketValue->text) != Cents(priceValue->text)) {
            // The two wordless round buttons level with each other, wide apart: minus left, plus right.
            std::vector<Key> round;
            for (const Key& k : Keys())
                if (k.words.empty()) round.push_back(k);
            for (const Key& a : round)
                for (const Key& b : round) {
                    if (std::abs(a.box.Center().y - b.box.Center().y) > 20 ||
                        b.box.Center().x - a.box.Center().x < _screen.x * 0.5f)
                        continue;
                    const bool up = Cents(marketValue->text) > Cents(priceValue->text);
                    _did = up ? "raise the price" : "lower the price";
                    _fingers.Tap((up ? b : a).box.Center());
                    return true;
                }
        }
        if (const auto f = OverlayFinger()) return FollowOverlayFinger(*f);
        _did = "apply the price";
        return TapKey("Apply") || (Wait(0.2f), true);
    }

    /// The overlay darkens all but one control and a finger taps on it or swipes along it.
    bool FollowOverlayFinger(engine::Vec2 first) {
        // A swipe carries the finger along; a tap keeps it in one place.
        engine::Vec2 lo = first, hi = first;
        const float end = Now() + 1.0f;
        while (Now() < end) {
            _step();
            if (const auto f = OverlayFinger()) {
                lo = glm::min(lo, *f);
                hi = glm::max(hi, *f);
            }
        }
        if (hi.x - lo.x > 40) {
            _did = "swipe where the finger swipes";
            const engine::Vec2 middle = (lo + hi) * 0.5f;
            _fingers.Swipe(middle, {hi.x, middle.y}, 20);
            Wait(0.5f);
            return true;
        }
        _did = "tap where the overlay's finger taps";
        TapAt((lo + hi) * 0.5f);
        Wait(0.3f);
        return true;
    }

    // The tasks of the banner.

    bool FollowTheBanner() {
        const std::string task = Task();
        const bool serving = task.empty() || task.rfind("Serve", 0) == 0 || task == "Ring up items." ||
                             task == "Take payment" || task == "Give change" || task == "Stand at the checkout";
        // A shopper at the counter with goods or money is served whatever the task.
        const auto payment = Payment();
        const auto goods = BeltGoods();
        const bool waiting = (payment && payment->depth < 2.5f) || (!goods.empty() && goods.front().depth < 2.0f);
        if ((serving || waiting) && AtTheTill()) return Serve();
        // Held at the till (its hands put away) with a task elsewhere: a step back off it.
        if (!serving && !Carrying() && !HandsInView()) {
            _did = "step off the till";
            StepForward(0.5f, 0, -0.8f);
            return true;
        }
        if (task == "Take a look around") {
            _did = "look around";
            _fingers.Drag({140, 0});
            _fingers.Drag({-140, 0});
            return true;
        }
        if (task == "Move around a bit") {
            _did = "walk a bit";
            StepForward(0.8f);
            return true;
        }
        if (task == "End this day" || (task.empty() && FindKey("End day"))) {
            _did = "end the day";
            return TapKey("End day");
        }
        if (Carrying()) {
            if (task == "Make room in the storage") return GoAndTap<TrashCan>("the bin", 1.6f);
            return Stock();
        }
        if (task == "Open Store" || task == "Open store") return GoAndTap<SignBoard>("the sign", 1.8f);
        if (task == "Take container of cereals")
            return GoAndTap<BoxContainer>("a box of cereals", 1.4f, [](BoxContainer& b) {
                return b.ContainerProductType() == ProductType::Cereal;
            });
        if (task == "Pick up the box" || task == "Take container" || task == "Make room in the storage" ||
            task.rfind("Put the groceries on the", 0) == 0)
            return GoAndTap<BoxContainer>("a box", 1.4f, [](BoxContainer& b) { return b.HasItems() || true; });
        if (task == "Stand at the checkout") return GoAndTap<CashRegister>("the till", 1.8f);
        if (task.rfind("Serve", 0) == 0 || task == "Ring up items." || task == "Take payment" || task == "Give change")
            return ServeFromTheFloor();
        // No task and the clock stands still: the store is closed; the edge arrow shows the sign.
        if (_newDay) {
            const std::string clock = ClockText();
            if (_dayClock.empty())
                _dayClock = clock;
            else if (!clock.empty() && clock != _dayClock)
                _newDay = false; // the day's clock runs: the store is open
        }
        // Once a day has run, the clock standing at the opening hour means the store has not
        // opened yet, however the new day came; on the first day the tutorials open it.
        const std::string clockNow = ClockText();
        if (!clockNow.empty() && clockNow != "8:00") _clockHasRun = true;
        const bool morning = _clockHasRun && clockNow == "8:00";
        if ((_newDay || morning) && task.empty() && BannerText().empty() && ClockStill()) {
            if (!HandsInView() && !Carrying()) {
                // Held at the till: a step back off it.
                _did = "step off the till";
                StepForward(0.5f, 0, -0.8f);
                return true;
            }
            if (Seen<SignBoard>().empty())
                if (const auto m = Marker()) {
                    _did = "turn to the arrow for the sign";
                    TurnToArrow(*m);
                    return true;
                }
            const bool moved = GoAndTap<SignBoard>("the sign", 1.8f);
            if (_did == "tap the sign") Wait(3.0f); // the clock starts when it opens
            return moved;
        }
        // No task: the shop's day goes on, and the till is where the shoppers come.
        if (task.empty() && BannerText().empty()) return ServeFromTheFloor();
        return false;
    }

    /// Goes to the goods a shopper has put on the belt and taps them from beside the till, or
    /// looks for the till.
    bool ServeFromTheFloor() {
        // The till holds the player: the next shopper comes to the counter in view.
        if (!Carrying() && !HandsInView()) return Serve();
        const auto goods = BeltGoods();
        if (goods.empty() || HudFinger()) return GoAndTap<CashRegister>("the till", 1.8f);
        const Sight s = goods.front();
        if (std::abs(s.at.x - _screen.x / 2) > _screen.x * 0.15f && s.depth > 2.2f) {
            _did = "turn to the belt";
            Centre(s.at, false);
            return true;
        }
        if (s.depth > 2.2f) {
            _did = "step to the belt";
            StepForward();
            return true;
        }
        _did = "tap the goods on the belt from the floor";
        TapAt(s.at);
        if (++_tapsHere % 2 == 0) StepForward(0.2f);
        return true;
    }

    /// Puts the carried goods on the shelf the ring (or the finger) shows.
    bool Stock() {
        // A hold that placed nothing: the shelf is further than it looked, or at the picture's
        // edge; it turns to it and steps a little nearer before it holds again.
        // Close to a unit and still no ring: it faces the unit's back or side; it goes round,
        // aside and on, twice one way (a row of units is longer than one) and then the other.
        const auto goRound = [&](const char* what) {
            _did = std::string("go round to the ") + what;
            const float side = ((++_roundsHere + 1) / 2) % 2 == 1 ? 1.0f : -1.0f;
            StepForward(0.5f, 0, -0.8f);
            StepForward(1.6f, side, 0.1f);
            StepForward(0.8f);
            Turn(-side * 90);
            return true;
        };
        const auto holdThere = [&](engine::Vec2 at, const char* what) {
            ++_holdsHere;
            // Still nothing after a few tries from nearer.
            if (_holdsHere % 8 == 0) return goRound(what);
            if (_holdsHere % 2 == 0) {
                _did = std::string("step to the ") + what;
                Centre(at, false);
                StepForward(0.25f);
                return true;
            }
            _did = std::string("hold on the ") + what;
            HoldAt(at, 3);
            return true;
        };
        if (const auto ring = Ring()) return holdThere(ring->at, "ring");
        if (const auto f = HudFinger()) return holdThere(*f, "finger");
        // Many looks and steps and still neither ring nor finger: it stands at a unit's back or
        // side, where neither shows; it goes round.
        if (++_unguidedHere % 16 == 0) return goRound("shelf");
        if (const auto m = Marker()) {
            _did = "turn to the arrow";
            TurnToArrow(*m);
            _hiddenAhead = true;
            return true;
        }
        // An arrow floats over a unit with room for what the box holds: walk up to below it.
        if (auto arrows = Seen<ArrowIndicator>(); !arrows.empty()) {
            // Of several, the nearest.
            const Sight a = arrows.front().second;
            if (std::abs(a.at.x - _screen.x / 2) > _screen.x * 0.1f) {
                _did = "turn to the floating arrow";
                Centre(a.at, false);
                return true;
            }
            _did = "walk to the floating arrow";
            WalkOn(a.depth);
            return true;
        }
        // The shelf the game asks for is in view: walk up to the nearest unit in the middle.
        const auto units = Seen<ItemStorage>();
        for (const auto& [unit, s] : units) {
            if (std::abs(s.at.x - _screen.x / 2) > _screen.x * 0.3f) continue;
            if (std::abs(s.at.x - _screen.x / 2) > _screen.x * 0.1f) {
                _did = "turn to a shelf unit";
                Centre(s.at, false);
                return true;
            }
            _did = "step to a shelf unit";
            StepForward(0.3f);
            return true;
        }
        if (WalkOnToHidden("the shelf")) return true;
        return LookRound("a shelf");
    }

    // The till.

    [[nodiscard]] bool ShoppersWaiting() const { return !Seen<Customer>().empty(); }
    /// The till's view: the register's screen stands in the picture.
    [[nodiscard]] bool AtTheTill() const {
        for (const char* word : {"Change", "Card payment", "Paid!", "Due $"})
            if (FindLabel(word, true)) return true;
        const auto goods = BeltGoods();
        if (!goods.empty() && goods.front().depth < 2.0f) return true;
        const auto payment = Payment();
        return payment && payment->depth < 2.5f;
    }
    /// Whether the player's hands show at the bottom of the picture. The till puts them away while
    /// it holds the player, and the view then stays on the counter.
    [[nodiscard]] bool HandsInView() const {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return true;
        for (const auto& scene : engine::Application::Get().Scenes().Loaded())
            for (const auto& root : scene->Roots())
                for (const auto& hands : root->GetAllInChildren<HandsController>()) {
                    const engine::Transform* t = hands->Hands();
                    const auto extent = t ? Extent(t->Owner()) : std::nullopt;
                    if (!extent) continue;
                    for (int i = 0; i < 8; ++i) {
                        const engine::Vec3 corner((i & 1) ? extent->max.x : extent->min.x,
                                                  (i & 2) ? extent->max.y : extent->min.y,
                                                  (i & 4) ? extent->max.z : extent->min.z);
                        const engine::Vec3 p = camera->WorldToScreenPoint(corner);
                        if (p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= _screen.x && p.y <= _screen.y) return true;
                    }
                }
        return false;
    }
    /// The note or card a shopper holds out, where the picture shows it.
    [[nodiscard]] std::optional<Sight> Payment() const {
        for (const auto& [customer, seen] : Seen<Customer>()) {
            const CustomerPaymentInHand* payment = customer->CustomerPaymentInHand();
            if (!payment) continue;
            if (const auto s = See(payment->Owner(), &customer->Owner())) return s;
        }
        return std::nullopt;
    }
    /// The goods on the belt, where the picture shows them, nearest first.
    [[nodiscard]] std::vector<Sight> BeltGoods() const {
        std::vector<Sight> out;
        for (const auto& scene : engine::Application::Get().Scenes().Loaded()) {
            for (const auto& root : scene->Roots()) {
                for (const auto& belt : root->GetAllInChildren<ProductsOnBelt>()) {
                    for (const auto& item : belt->Owner().GetAllInChildren<ContainerProduct>())
                        if (const auto at = See(item->Owner(), &belt->Owner())) out.push_back(*at);
                }
            }
        }
        std::sort(out.begin(), out.end(), [](const Sight& a, const Sight& b) { return a.depth < b.depth; });
        return out;
    }

    bool Serve() {
        if (const auto change = FindLabel("Change", true); change && FindLabel("Giving", true)) return GiveChange();
        // The terminal keeps the last sum it asked for after it was paid: each card once.
        if (!_typed && FindLabel("Due $", true)) return TypeAmount();
        if (const auto f = HudFinger()) {
            _did = "tap the finger at the till";
            TapAt(*f);
            return true;
        }
        // Goods on the belt go over the scanner one tap at a time.
        if (const auto goods = BeltGoods(); !goods.empty()) {
            _did = "tap the goods on the belt";
            Wait(0.3f);
            TapAt(goods.front().at);
            return true;
        }
        if (const auto payment = Payment()) {
            _did = "take the payment";
            _typed = false;
            Wait(0.4f);
            TapAt(payment->at);
            return true;
        }
        Wait(0.2f);
        return false;
    }

    /// The value a register or terminal text shows, in cents.
    [[nodiscard]] static long Cents(const std::string& text) {
        std::string digits;
        for (char c : text)
            if ((c >= '0' && c <= '9') || c == '.' || c == ',') digits += c == ',' ? '.' : c;
        return digits.empty() ? -1 : std::lround(std::atof(digits.c_str()) * 100);
    }
    /// The value drawn on the register's row of `caption`: the nearest world text level with it.
    [[nodiscard]] std::optional<std::string> RowValue(const std::string& caption) const {
        const auto at = FindLabel(caption, true);
        if (!at) return std::nullopt;
        std::optional<Label> best;
        for (const Label& l : Labels()) {
            if (!l.world || l.text == caption || Cents(l.text) < 0) continue;
            if (std::abs(l.at.y - at->at.y) > 25 || l.at.x <= at->at.x) continue;
            if (!best || l.at.x - at->at.x < best->at.x - at->at.x) best = l;
        }
        return best ? std::optional<std::string>(best->text) : std::nullopt;
    }

    bool GiveChange() {
        const auto change = RowValue("Change");
        const auto giving = RowValue("Giving");
        if (!change) return false;
        const long left = Cents(*change) - (giving ? Cents(*giving) : 0);
        if (left < 0) {
            // Too much given: the red key takes it all back.
            const auto clear = Seen<CashButton>([](CashButton& b) { return b.Nomianal() == CashButton::CLEAR; });
            if (clear.empty()) return false;
            _did = "take the change back";
            TapAt(clear.front().second.at);
            return true;
        }
        if (left == 0) {
            const auto ok = FindLabel("OK", true);
            if (!ok) return false;
            _did = "confirm the change";
            _byCash = true;
            TapAt(ok->at);
            return true;
        }
        // The largest note or coin in the drawer that is not too much.
        std::optional<Label> best;
        long bestValue = 0;
        for (const Label& l : Labels()) {
            if (!l.world) continue;
            long value = -1;
            // Notes read "$5", coins "25¢"; the screen's amounts carry cents and are not money to give.
            if (l.text.find('.') != std::string::npos) continue;
            if (l.text.size() > 1 && l.text[0] == '$')
                value = std::atol(l.text.c_str() + 1) * 100;
            else if (l.text.size() > 2 && l.text.compare(l.text.size() - 2, 2, "\u00A2") == 0)
                value = std::atol(l.text.c_str());
            if (value > 0 && value <= left && value > bestValue) {
                best = l;
                bestValue = value;
            }
        }
        if (!best) return false;
        _did = "give " + best->text;
        _fingers.Tap(best->at);
        Wait(0.15f);
        return true;
    }

    bool TypeAmount() {
        const auto due = FindLabel("Due $", true);
        if (!due) return false;
        std::optional<Label> needed;
        for (const Label& l : Labels()) {
            if (!l.world || Cents(l.text) < 0 || std::abs(l.at.y - due->at.y) > 20 || l.at.x <= due->at.x) continue;
            // The sum due follows the caption's "$"; the sum typed so far carries its own.
            const bool typedSoFar = l.text[0] == '$';
            if (!needed || (needed->text[0] == '$' && !typedSoFar) ||
                (typedSoFar == (needed->text[0] == '$') && l.at.x < needed->at.x))
                needed = l;
        }
        if (!needed) return false;
        // The terminal's keys: the labels nearest its screen.
        const auto press = [&](const std::string& key) {
            std::optional<Label> nearest;
            for (const Label& l : Labels())
                if (l.world && l.text == key && std::abs(l.at.y - due->at.y) > 20 &&
                    (!nearest || glm::distance(l.at, due->at) < glm::distance(nearest->at, due->at)))
                    nearest = l;
            if (!nearest) return false;
            _fingers.Tap(nearest->at);
            Wait(0.1f);
            return true;
        };
        _did = "type " + needed->text;
        for (char c : needed->text) {
            if (c >= '0' && c <= '9')
                press(std::string(1, c));
            else if (c == '.' || c == ',')
                press(",");
        }
        _byCash = false;
        _typed = true;
        press("OK");
        Wait(0.3f);
        return true;
    }
    /// A shopper paid: in cash or by card, as it was last paid.
    void Paid(float) {
        ++served;
        ++(_byCash ? cash : card);
    }

    Bot& _fingers;
    std::function<void()> _step;
    engine::Vec2 _screen;
    std::string _did;
    std::string _lastTask;     ///< The task the last move was made for.
    bool _clockHasRun = false; ///< The clock has shown another time than the opening hour.
    int _sameMoves = 0;        ///< Moves made in a row for that task.
    std::string _bannerSeen;
    float _bannerSince = 0;
    int _lookedRound = 0;
    int _tapsHere = 0;
    int _holdsHere = 0;
    int _roundsHere = 0;   ///< Times it went round a unit, to choose the side.
    int _turnsHere = 0;    ///< Turns to a thing it means to tap.
    int _unguidedHere = 0; ///< Moves made to stock with neither ring nor finger in view.
    bool _newDay = false;  ///< A new day began and its clock has not moved yet.
    std::string _dayClock; ///< The time the clock showed when the day began.
    std::string _clockSeen;
    float _clockSince = 0;
    float _pitchFix = 0;
    bool _byCash = true;
    bool _typed = false; ///< The sum the terminal shows was typed, and no payment was taken since.
    float _lastDepth = 1e9f;
    int _blocked = 0;
    int _detours = 0;
    int _arrowWay = 0;          ///< The side the edge arrow stood on at the last turn towards it.
    float _arrowTurn = 45.0f;   ///< Degrees of the next turn towards the edge arrow.
    int _upDownTries = 0;       ///< Looks up or down towards the edge arrow since the last turn aside.
    bool _hiddenAhead = false;  ///< This move turned or walked towards the edge arrow's thing.
    bool _hiddenBefore = false; ///< The move before did, and the arrow may have gone with it.
    int _stepsToHidden = 0;     ///< Steps walked on in a row towards a thing hidden ahead.
};

} // namespace testing_support
