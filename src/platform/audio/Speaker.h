#pragma once

#include "platform/audio/SoundLibrary.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace dm {

/// A request to play a sound once.
struct OneShot {
    std::string name;
    float volume = 1;
    float pitch = 1;
};

/// Where a run's sounds go (an engine service). With nothing connected the game plays on in silence.
struct SoundOutput {
    std::function<void(const OneShot&)> play;
};

/// A sound device that mixes overlapping one-shots. There is one at a time.
class Speaker {
public:
    /// The system's output, or null when it has none.
    static std::unique_ptr<Speaker> Open();
    /// A device that is heard only through `Render`.
    static std::unique_ptr<Speaker> OpenLoopback();
    ~Speaker();

    void Play(const OneShot& shot);
    /// Holds or releases everything that is sounding, for while the game is in the background.
    void SetPaused(bool paused);
    /// The next samples of a loopback device's mix.
    Samples Render(int count);

private:
    Speaker(ALCdevice_struct* device, ALCcontext_struct* context);
    static std::unique_ptr<Speaker> Connect(ALCdevice_struct* device, const int* attributes);

    unsigned BufferFor(const std::string& name);
    unsigned TakeVoice();

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::vector<unsigned> voices; ///< the one that started longest ago first
    std::map<std::string, unsigned> buffers;
    /// The whole library, made on another thread so that no sound's first use stalls a frame.
    std::future<std::map<std::string, std::vector<short>>> preparation;
};

} // namespace dm
