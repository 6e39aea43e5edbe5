/*
 * Blends several animation clips into one pose and writes it to the objects below a root. Bind()
 * resolves a clip's curves to channels, one accumulator per animated object or property, and clips
 * that touch the same target share its channel. A frame is then Begin() to clear the accumulators,
 * Add() for each playing clip with its time and weight, and Apply() to write the sums. Where the
 * weights add up to less than 1, the target's present value fills the rest. FireEvents() stands
 * apart and sends a clip's events to components on the root.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {
namespace {

// These range checks need the Euler and quaternion members to sit next to each other in the enum,
// Euler first.
bool IsRotation(ClipProperty p) { return p >= ClipProperty::EulerX && p <= ClipProperty::RotationW; }
bool IsQuaternion(ClipProperty p) { return p >= ClipProperty::RotationX && p <= ClipProperty::RotationW; }

Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat AsQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }

} // namespace

int PoseMixer::TransformChannelFor(SceneObject& target) {
    for (std::size_t i = 0; i < _transforms.size(); ++i) {
        if (_transforms[i].target.Get() == &target) return static_cast<int>(i);
    }
    _transforms.push_back({Ref<SceneObject>(target)});
    return static_cast<int>(_transforms.size() - 1);
}

int PoseMixer::FloatChannelFor(SceneObject& target, const AnimatedProperties::Accessor* accessor) {
    for (std::size_t i = 0; i < _floats.size(); ++i) {
        if (_floats[i].target.Get() == &target && _floats[i].accessor == accessor) return static_cast<int>(i);
    }
    _floats.push_back({Ref<SceneObject>(target), accessor});
    return static_cast<int>(_floats.size() - 1);
}

// Binding a clip again returns its earlier index. The index is what Add() expects, and it stays
// valid because bindings are only appended here.
int PoseMixer::Bind(const ClipPtr& clip) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].clip == clip) return static_cast<int>(i);
    }
    Binding binding{clip, {}, {}};
    const auto& curves = clip->Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& c = curves[i];
        SceneObject* target = _root;
        if (!c.path.empty()) {
            Transform* found = _root->GetTransform().Find(c.path);
            // A curve whose object is not found is dropped, and the clip's other curves still
            // play.
            if (!found) continue;
            target = &found->Owner();
        }
        const int curve = static_cast<int>(i);
        if (c.property == ClipProperty::Float) {
            const auto* accessor = AnimatedProperties::Find(c.name);
            if (!accessor) {
                Log::Warning("clip " + clip->Name() + " animates the unknown property " + c.name);
                continue;
            }
            binding.items.push_back({curve, FloatChannelFor(*target, accessor), c.property});
        } else if (IsRotation(c.property)) {
            // Rotation curves are gathered per object, because a rotation can only be built from
            // its components together. Euler and quaternion curves of one object form separate
            // groups.
            const int channel = TransformChannelFor(*target);
            const bool quaternion = IsQuaternion(c.property);
            RotationGroup* group = nullptr;
            for (auto& g : binding.rotations) {
                if (g.channel == channel && g.quaternion == quaternion) group = &g;
            }
            if (!group) {
                // A slot of -1 means the clip has no curve for that component, and Add() then
                // takes it from the object's current rotation.
                binding.rotations.push_back({channel, {-1, -1, -1, -1}, quaternion});
                group = &binding.rotations.back();
            }
            const int base = static_cast<int>(quaternion ? ClipProperty::RotationX : ClipProperty::EulerX);
            // The slot is the distance from the first member of its kind, so the enum order must
            // match the x, y, z, w order of AsVec4().
            group->curves[static_cast<int>(c.property) - base] = curve;
        } else {
            binding.items.push_back({curve, TransformChannelFor(*target), c.property});
        }
    }
    _bindings.push_back(std::move(binding));
    return static_cast<int>(_bindings.size() - 1);
}

void PoseMixer::Begin() {
    for (auto& t : _transforms) {
        // The stored active flag needs no reset: with a weight of 0 Apply() ignores it, and the
        // first Add() that carries one overwrites it.
        t.position = t.positionWeight = t.scale = t.scaleWeight = Vec3(0);
        t.rotation = Vec4(0);
        t.rotationWeight = t.activeWeight = 0;
    }
    for (auto& f : _floats)
        f.value = f.weight = 0;
}

void PoseMixer::Add(int index, float time, float weight) {
    if (weight <= 0) return;
    // The index is not checked, so callers must leave out clips that have no binding.
    const Binding& binding = _bindings[index];
    const auto& curves = binding.clip->Curves();
    for (const Item& item : binding.items) {
        const float v = curves[item.curve].curve.Evaluate(time);
        if (item.property == ClipProperty::Float) {
            auto& f = _floats[item.channel];
            f.value += v * weight;
            f.weight += weight;
            continue;
        }
        auto& t = _transforms[item.channel];
        switch (item.property) {
        case ClipProperty::PositionX:
        case ClipProperty::PositionY:
        case ClipProperty::PositionZ: {
            const int axis = static_cast<int>(item.property) - static_cast<int>(ClipProperty::PositionX);
            t.position[axis] += v * weight;
            // Weights are kept per axis, so a clip that animates only the height leaves the other
            // two axes untouched.
            t.positionWeight[axis] += weight;
            break;
        }
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
        case ClipProperty::ScaleZ: {
            const int axis = static_cast<int>(item.property) - static_cast<int>(ClipProperty::ScaleX);
            t.scale[axis] += v * weight;
            t.scaleWeight[axis] += weight;
            break;
        }
        case ClipProperty::Active:
            // An on/off state cannot be averaged, so the clip with the greatest weight decides. On
            // a tie the one added first keeps its say.
            if (weight > t.activeWeight) {
                t.activeWeight = weight;
                t.active = v >= 0.5f;
            }
            break;
        default:
            break;
        }
    }
    for (const RotationGroup& g : binding.rotations) {
        auto& t = _transforms[g.channel];
        SceneObject* target = t.target.Get();
        if (!target) continue;
        const Quat current = target->GetTransform().LocalRotation();
        Quat q;
        if (g.quaternion) {
            Vec4 v = AsVec4(current);
            for (int i = 0; i < 4; ++i) {
                if (g.curves[i] >= 0) v[i] = curves[g.curves[i]].curve.Evaluate(time);
            }
            // Curves evaluated one by one rarely give a unit quaternion, so it is normalised
            // before it is weighted. A length near zero has no direction, and the current rotation
            // is used.
            const float len = glm::length(v);
            q = len > 1e-6f ? AsQuat(v / len) : current;
        } else {
            Vec3 euler = ToEuler(current);
            for (int i = 0; i < 3; ++i) {
                if (g.curves[i] >= 0) euler[i] = curves[g.curves[i]].curve.Evaluate(time);
            }
            q = FromEuler(euler);
        }
        Vec4 v = AsVec4(q);
        // Flipping to the side of the running sum stops equal rotations of opposite sign from
        // cancelling.
        if (t.rotationWeight > 0 && glm::dot(v, t.rotation) < 0) v = -v;
        t.rotation += v * weight;
        t.rotationWeight += weight;
    }
}

void PoseMixer::Apply() {
    for (auto& t : _transforms) {
        SceneObject* target = t.target.Get();
        if (!target) continue;
        Transform& transform = target->GetTransform();
        if (t.positionWeight != Vec3(0)) {
            Vec3 p = transform.LocalPosition();
            for (int i = 0; i < 3; ++i) {
                // The sum is already weighted, so only the remainder comes from the present value:
                // 8 at weight 0.25 over a present 4 gives 2 + 4 * 0.75 = 5. The max keeps that
                // remainder from going negative when the weights exceed 1.
                if (t.positionWeight[i] > 0) p[i] = t.position[i] + p[i] * std::max(0.0f, 1 - t.positionWeight[i]);
            }
            transform.SetLocalPosition(p);
        }
        if (t.scaleWeight != Vec3(0)) {
            Vec3 s = transform.LocalScale();
            for (int i = 0; i < 3; ++i) {
                if (t.scaleWeight[i] > 0) s[i] = t.scale[i] + s[i] * std::max(0.0f, 1 - t.scaleWeight[i]);
            }
            transform.SetLocalScale(s);
        }
        if (t.rotationWeight > 0) {
            Vec4 current = AsVec4(transform.LocalRotation());
            if (glm::dot(current, t.rotation) < 0) current = -current;
            const Vec4 v = t.rotation + current * std::max(0.0f, 1 - t.rotationWeight);
            const float len = glm::length(v);
            // Normalising makes the total weight irrelevant to the result's length. If the
            // rotations cancel out, the object keeps the one it has.
            if (len > 1e-6f) transform.SetLocalRotation(AsQuat(v / len));
        }
        if (t.activeWeight > 0 && target->ActiveSelf() != t.active) target->SetActive(t.active);
    }
    for (auto& f : _floats) {
        SceneObject* target = f.target.Get();
        if (!target || f.weight <= 0) continue;
        float value = f.value;
        if (f.weight < 1) {
            const std::optional<float> current = f.accessor->get ? f.accessor->get(*target) : std::nullopt;
            // With a sum of 3 at weight 0.5 and a present value of 10, the result is 3 + 10 * 0.5
            // = 8. When the present value cannot be read, the sum is divided by its weight
            // instead, giving 6.
            value = current ? value + *current * (1 - f.weight) : value / f.weight;
        }
        f.accessor->set(*target, value);
    }
}

void PoseMixer::FireEvents(const AnimationClip& clip, float from, float to, bool atEnd) const {
    const auto& events = clip.Events();
    // An interval that runs backwards delivers nothing.
    if (events.empty() || to < from) return;
    const float length = clip.Length();
    const bool loops = clip.Looping() && length > 0;
    auto deliver = [&](const AnimationEvent& event) {
        for (const auto& component : _root->Components()) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get());
            if (!receiver || !component->IsActiveAndEnabled()) continue;
            // An exception is logged for its receiver alone, so the remaining receivers and events
            // still get their turn.
            try {
                receiver->OnAnimationEvent(event);
            } catch (const std::exception& e) {
                Hooks::LogException(e);
            }
        }
    };
    if (!loops) {
        for (const auto& event : events) {
            // The interval leaves out its end, so calls that follow on from each other deliver an
            // event on the boundary once. At the end of a clip no later call would pick it up,
            // which is why atEnd includes it.
            if ((event.time >= from && event.time < to) || (atEnd && event.time == to)) deliver(event);
        }
        return;
    }
    // Each pass of a looping clip: the passes that the interval [from, to) touches.
    for (float pass = std::floor(from / length); pass * length < to; pass += 1) {
        for (const auto& event : events) {
            // For a looping clip the interval is in unwrapped time. With a length of 2 and an
            // interval from 3.5 to 4.5, an event at 0.25 falls at 2.25 in pass 1, too early, and
            // at 4.25 in pass 2, where it is delivered.
            const float t = pass * length + event.time;
            if (t >= from && t < to) deliver(event);
        }
    }
}

} // namespace engine
