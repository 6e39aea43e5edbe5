/*
 * Turns group volumes in decibels into linear gains and moves exposed volumes towards snapshots. A
 * parameter writes straight into its group's volume, and gains are worked out from there on
 * request, so no stored gain needs refreshing. Manual values and transitions share that one
 * volume; the manual flag keeps a transition from overwriting a value set by hand.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Every 20 dB is a factor of ten: 0 gives 1, -20 gives 0.1.
float DecibelsToGain(float db) { return db <= -80 ? 0.0f : std::pow(10.0f, db / 20.0f); }

float AudioMixerGroup::Gain() const {
    float gain = 1;
    // Gains multiply up the parent chain, so one muted ancestor silences everything below it.
    for (const AudioMixerGroup* g = this; g; g = g->_parent)
        gain *= g->mute ? 0.0f : DecibelsToGain(g->volumeDb);
    return gain;
}

// The master must stay the first group, since Master returns the front of the list.
AudioMixer::AudioMixer() { _groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr)); }

std::shared_ptr<AudioMixer> AudioMixer::Standard() {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->ExposeVolume("MasterVolume", mixer->Master());
    mixer->ExposeVolume("MusicVolume", mixer->AddGroup("Music"));
    mixer->ExposeVolume("SFXVolume", mixer->AddGroup("SFX"));
    return mixer;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // Each group has its own allocation, so the raw pointers in parameters and child groups
    // survive growth of the list.
    _groups.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : &Master()));
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups) {
        if (g->Name() == name) return g.get();
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    _parameters.push_back({std::move(parameter), &group, false, group.volumeDb, group.volumeDb});
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    for (auto& p : _parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    Parameter* p = Find(parameter);
    if (!p) return false;
    p->manual = true;
    p->group->volumeDb = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const auto& p : _parameters) {
        if (p.name == parameter) return p.group->volumeDb;
    }
    return std::nullopt;
}

void AudioMixer::ClearFloat(std::string_view parameter) {
    if (Parameter* p = Find(parameter)) {
        p->manual = false;
        // Takes the transition's end value at once; if a transition is still running, the next
        // Update puts the volume back on its path.
        p->group->volumeDb = p->to;
    }
}

void AudioMixer::AddSnapshot(std::string name, std::vector<std::pair<std::string, float>> values) {
    _snapshots.push_back({std::move(name), std::move(values)});
}

bool AudioMixer::HasSnapshot(std::string_view name) const {
    return std::any_of(_snapshots.begin(), _snapshots.end(), [&](const Snapshot& s) { return s.name == name; });
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto it =
        std::find_if(_snapshots.begin(), _snapshots.end(), [&](const Snapshot& s) { return s.name == snapshot; });
    if (it == _snapshots.end()) return false;
    for (auto& p : _parameters) {
        // Starting from the current volume lets a new transition interrupt another without a jump.
        // Parameters the snapshot does not name get equal ends and so hold still.
        p.from = p.to = p.group->volumeDb;
        for (const auto& [name, value] : it->values) {
            if (name == p.name) p.to = value;
        }
    }
    _transitionTime = 0;
    _transitionLength = std::max(0.0f, seconds);
    _transitioning = true;
    // Applies a zero-length transition at once; a longer one stays at its start.
    Update(0);
    return true;
}

void AudioMixer::Update(float seconds) {
    if (!_transitioning) return;
    _transitionTime += seconds;
    // The blend is linear in decibels: from 0 to -20 over 2 seconds, it stands at -10 after 1
    // second.
    const float t = _transitionLength > 0 ? std::min(1.0f, _transitionTime / _transitionLength) : 1.0f;
    for (auto& p : _parameters) {
        if (!p.manual) p.group->volumeDb = p.from + (p.to - p.from) * t;
    }
    if (t >= 1) _transitioning = false;
}

} // namespace engine
