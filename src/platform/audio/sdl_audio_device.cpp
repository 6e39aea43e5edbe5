/*
 * Plays stereo float audio by pushing it onto SDL's queue. Open tries the default device, then the
 * dummy driver, and starts playback on whichever opened. After that the caller asks FramesWanted
 * how much the queue lacks and passes that much to Submit, which applies the volume on the way.
 */
#include "platform/audio/sdl_audio_device.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

/// Queued audio kept ahead of playback: enough to ride out a slow frame, little enough not to lag.
constexpr double kLeadSeconds = 0.08;
// Two channels of four-byte floats, so 8 bytes a frame.
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));

/// The sound library of some systems writes its own complaints to standard error while SDL
/// probes for a device; keep them out of the player's terminal while a device is opened.
class QuietStandardError {
public:
    // Keeps a duplicate of the current descriptor so that the destructor can put it back; the
    // redirection lasts as long as the object's scope.
    QuietStandardError()
        : _saved(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStandardError() {
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

SDL_AudioDeviceID OpenDefault(int rate, int& obtainedRate) {
    const QuietStandardError quiet;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request; SDL converts the format and channel count
    // itself. The caller must therefore mix at the obtained rate.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    obtainedRate = have.freq > 0 ? have.freq : rate;
    return id;
}

bool InitAudio() {
    const QuietStandardError quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int rate) {
    bool silent = false;
    int obtained = rate;
    SDL_AudioDeviceID id = 0;
    if (InitAudio()) id = OpenDefault(rate, obtained);
    if (id == 0) {
        Log::Warning(std::string("no sound device (") + SDL_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL picks its driver when the audio subsystem starts, so the variable is set between
        // shutting down and starting again.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) id = OpenDefault(rate, obtained);
        silent = true;
    }
    if (id == 0) {
        Log::Error(std::string("cannot open even the silent sound driver: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, obtained, silent));
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, int rate, bool silent)
    : _id(id)
    , _rate(rate)
    , _silent(silent) {
    // Room for twice the lead: at 48000 Hz that is 3841 frames, times two channels, times two, or
    // 15364 floats.
    _scaled.resize(static_cast<std::size_t>(kLeadSeconds * rate + 1) * 2 * 2);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::FramesWanted() const {
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(_id)) / kBytesPerFrame;
    const int lead = static_cast<int>(kLeadSeconds * _rate);
    // At 48000 Hz the lead is 3840 frames, so 1840 queued frames leave 2000 wanted. A fuller queue
    // gives 0, not a negative count.
    return std::max(0, lead - queued);
}

void SdlAudioDevice::Submit(const float* frames, int count) {
    const float* data = frames;
    if (_volume != 1) {
        const std::size_t n = static_cast<std::size_t>(count) * 2;
        if (_scaled.size() < n) _scaled.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            _scaled[i] = frames[i] * _volume;
        data = _scaled.data();
    }
    // SDL copies the samples into its queue, so the scratch buffer can be reused at the next call.
    if (SDL_QueueAudio(_id, data, static_cast<Uint32>(count * kBytesPerFrame)) != 0) {
        Log::Warning(std::string("sound output dropped: ") + SDL_GetError());
    }
}

void SdlAudioDevice::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

} // namespace engine
