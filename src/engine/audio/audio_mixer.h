#pragma once

#include "engine/core/object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A bus of the mixer: its volume in decibels applies to every source routed to it and to its
/// child groups.
class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent)
        : _name(std::move(name))
        , _parent(parent) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] AudioMixerGroup* Parent() const { return _parent; }
    float volumeDb = 0; ///< Decibels; -80 and below is silence.
    bool mute = false;

    /// The linear gain of this group with all its parents.
    [[nodiscard]] float Gain() const;

private:
    std::string _name;
    AudioMixerGroup* _parent;
};

/// Decibels to a linear factor; -80 dB and below is silence.
float DecibelsToGain(float db);

/// The game's mixer: a master group with named groups below it, parameters exposed by name that
/// set a group's volume in decibels, and snapshots (a set of parameter values) that the mixer can
/// move to over a time. A parameter set by hand stays where it was put until cleared.
class AudioMixer final : public Object {
public:
    AudioMixer();
    /// A mixer with "Master", "Music" and "SFX" groups whose volumes are exposed as
    /// "MasterVolume", "MusicVolume" and "SFXVolume".
    static std::shared_ptr<AudioMixer> Standard();

    [[nodiscard]] AudioMixerGroup& Master() { return *_groups.front(); }
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;

    /// Exposes a group's volume under a parameter name.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    /// Sets an exposed parameter (decibels); false when there is no such parameter.
    bool SetFloat(std::string_view parameter, float value);
    [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;
    /// Hands the parameter back to the snapshots.
    void ClearFloat(std::string_view parameter);

    /// Adds a snapshot of parameter values; parameters it does not name keep their value.
    void AddSnapshot(std::string name, std::vector<std::pair<std::string, float>> values);
    [[nodiscard]] bool HasSnapshot(std::string_view name) const;
    /// Moves the parameters to a snapshot over `seconds`; false when there is no such snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);
    /// Advances a snapshot transition by real seconds.
    void Update(float seconds);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group = nullptr;
        bool manual = false;
        float from = 0, to = 0; ///< The snapshot transition's ends, decibels.
    };
    struct Snapshot {
        std::string name;
        std::vector<std::pair<std::string, float>> values;
    };
    Parameter* Find(std::string_view name);

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
    std::vector<Snapshot> _snapshots;
    float _transitionTime = 0;
    float _transitionLength = 0;
    bool _transitioning = false;
};

} // namespace engine
