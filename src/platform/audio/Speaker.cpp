/*
 * Plays one-shots through OpenAL on a fixed pool of voices. `Open` starts a worker that makes the
 * library as PCM, while uploads and playback stay with the caller of `Play`. Each `Play` finds or
 * makes the sound's buffer, takes a voice, and starts it. A loopback device goes through the same
 * steps but prepares nothing ahead, so its sounds are made on demand.
 */
#include "platform/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace dm {
namespace {

constexpr int kVoices = 24;

std::vector<short> ToPcm(const Samples& samples) {
    std::vector<short> pcm(samples.size());
    // Clamping comes first, since a sample beyond 1 would overflow a short: 1.5 becomes 32767 and
    // -1 becomes -32767.
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return short(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767)); });
    return pcm;
}

std::map<std::string, std::vector<short>> MakeLibrary() {
    std::map<std::string, std::vector<short>> library;
    for (const std::string& name : SoundNames()) library[name] = ToPcm(MakeSound(name));
    return library;
}

ALuint Upload(const std::vector<short>& pcm) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(short)), kSampleRate);
    return buffer;
}

bool IsSounding(ALuint voice) {
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    std::unique_ptr<Speaker> speaker = Connect(alcOpenDevice(nullptr), nullptr);
    if (speaker) speaker->preparation = std::async(std::launch::async, MakeLibrary);
    return speaker;
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_MONO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kSampleRate,
                                  0};
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

// Takes over the device: it passes to the new speaker, or is closed here if no context can be
// made.
std::unique_ptr<Speaker> Speaker::Connect(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<Speaker>(new Speaker(device, context));
    alcCloseDevice(device);
    return nullptr;
}

Speaker::Speaker(ALCdevice* device, ALCcontext* context) : device(device), context(context), voices(kVoices) {
    alcMakeContextCurrent(context);
    alGenSources(kVoices, voices.data());
}

Speaker::~Speaker() {
    // Voices go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source. The context must still be current for both.
    alDeleteSources(kVoices, voices.data());
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Speaker::Play(const OneShot& shot) {
    const ALuint buffer = BufferFor(shot.name);
    const ALuint voice = TakeVoice();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    alSourcef(voice, AL_GAIN, shot.volume);
    alSourcef(voice, AL_PITCH, shot.pitch);
    alSourcePlay(voice);
}

void Speaker::SetPaused(bool paused) {
    if (paused)
        alcDevicePauseSOFT(device);
    else
        alcDeviceResumeSOFT(device);
}

Samples Speaker::Render(int count) {
    Samples mix(static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(device, mix.data(), count);
    return mix;
}

unsigned Speaker::BufferFor(const std::string& name) {
    // Polls without waiting. `get` leaves the future invalid, so the finished library is uploaded
    // just once; names already made on demand keep their buffers, which voices may be using.
    if (preparation.valid() && preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        for (const auto& [prepared, pcm] : preparation.get())
            if (!buffers.contains(prepared)) buffers[prepared] = Upload(pcm);
    if (!buffers.contains(name)) buffers.emplace(name, Upload(ToPcm(MakeSound(name))));
    return buffers.at(name);
}

/// A silent voice, or else the one that has sounded longest.
unsigned Speaker::TakeVoice() {
    // The order of `voices` is the order of starting, so the voice taken moves to the back. If b
    // alone is silent in a, b, c, the order becomes a, c, b.
    auto voice = std::find_if_not(voices.begin(), voices.end(), IsSounding);
    if (voice == voices.end()) voice = voices.begin();
    std::rotate(voice, voice + 1, voices.end());
    return voices.back();
}

} // namespace dm
