/*
 * Connects the engine to SDL's window, events, sound and vibration, and drives its main loop. In
 * the foreground, each frame notes the time elapsed, posts input, runs the ticks due, presents and
 * sleeps until the next tick. In the background the loop blocks on events, so no ticks run.
 * `lastFrameTime` is reset wherever time passes that must not be caught up.
 */
#include "platform/device/Host.h"

#include "platform/Engine.h"
#include "platform/audio/Speaker.h"
#include "platform/device/Log.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace dm {
namespace {

using Kind = TouchEvent::Kind;

constexpr int kMouseFinger = -1;

double WallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::string UserDataFolder(const std::string& programName) {
    // SDL creates the folder if it is not there yet, and returns a string that the caller must
    // free.
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath(nullptr, programName.c_str()),
                                                      SDL_free};
    if (!path) throw std::runtime_error(fmt::format("there is no folder for saves: {}", SDL_GetError()));
    std::string folder = path.get();
    folder.pop_back(); // the separator
    return folder;
}

class Host::Vibrator {
public:
    // Remembers whether the subsystem started, so that the destructor quits it only to match a
    // successful start.
    Vibrator() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        if (haptic) SDL_HapticRumbleInit(haptic);
    }
    ~Vibrator() {
        if (haptic) SDL_HapticClose(haptic);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Buzz() const {
        constexpr float kStrength = 0.8F;
        constexpr Uint32 kMilliseconds = 250;
        if (haptic) SDL_HapticRumblePlay(haptic, kStrength, kMilliseconds);
    }

private:
    bool started;
    SDL_Haptic* haptic = nullptr;
};

Host::Host(Engine& engine, const WindowOptions& options)
    : engine(engine), window(options), speaker(Speaker::Open()), vibrator(std::make_unique<Vibrator>()),
      pacer(engine) {
    // A finger must not also arrive as a mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    engine.device.windowSize = window.PixelSize();
    // This callback and the sound one capture `this`, so the host must stay at its address while
    // they are set.
    engine.device.vibrator = [this] { vibrator->Buzz(); };
    if (speaker)
        engine.Service<SoundOutput>().play = [this](const OneShot& shot) { speaker->Play(shot); };
    else
        Log("No sound device: playing in silence");
}

// The engine is only referenced and can outlive the host, so the callbacks into the host are
// removed.
Host::~Host() {
    engine.device.vibrator = nullptr;
    engine.Service<SoundOutput>().play = nullptr;
}

void Host::Run() {
    window.Present();
    Log("First frame");
    // Read after the first present, so that its cost is not counted as time to catch up.
    lastFrameTime = WallTime();
    while (!closed) {
        SDL_Event event;
        if (!backgrounded)
            PlayFrame();
        else if (SDL_WaitEvent(&event))
            Handle(event);
    }
}

void Host::PlayFrame() {
    const double now = WallTime();
    // Comes before the events are handled, since `TimeOf` dates them against the ticks that are
    // owed by now.
    pacer.Elapse(now - std::exchange(lastFrameTime, now));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const int scenesBefore = engine.SceneLoads();
    // Nothing has moved if no tick ran, so the last picture stays.
    if (pacer.CatchUp() > 0) window.Present();
    // The time that a scene took to load is not play that was missed.
    if (engine.SceneLoads() != scenesBefore) lastFrameTime = WallTime();

    // The pacer knows time only up to the start of this frame, so the work done since is
    // subtracted: with 16 ms to the next tick and 5 ms spent, it sleeps 11 ms.
    const double spare = pacer.SecondsToNextTick() - (WallTime() - lastFrameTime);
    if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
}

void Host::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_APP_WILLENTERBACKGROUND: SetBackgrounded(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetBackgrounded(false); break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(event); break;
    default: break;
    }
}

void Host::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetBackgrounded(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetBackgrounded(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine.device.windowSize = window.PixelSize();
        // Touches begun under the old size would continue at positions that no longer match.
        engine.input.CancelAll();
        break;
    default: break;
    }
}

void Host::HandleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // Motion counts only while the left button is held, as a finger reports no hovering; other
    // buttons are ignored.
    if (moved ? (event.motion.state & SDL_BUTTON_LMASK) == 0 : event.button.button != SDL_BUTTON_LEFT) return;

    const Kind kind = moved ? Kind::Move : (event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up);
    const Vec2 point = moved ? Vec2{event.motion.x, event.motion.y} : Vec2{event.button.x, event.button.y};
    // Dividing by the window's size in points, the unit of mouse events, gives the 0 to 1 range in
    // which SDL reports fingers.
    engine.input.Post({kind, kMouseFinger, window.ToScreen(point / Vec2{window.PointSize()}), TimeOf(event)});
}

void Host::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const Kind kind =
        event.type == SDL_FINGERMOTION ? Kind::Move : (event.type == SDL_FINGERDOWN ? Kind::Down : Kind::Up);
    engine.input.Post({kind, int(finger.fingerId), window.ToScreen({finger.x, finger.y}), TimeOf(event)});
}

void Host::SetBackgrounded(bool hidden) {
    // Several events can announce the same change, such as minimised and then hidden; only the
    // first one acts.
    if (std::exchange(backgrounded, hidden) == hidden) return;
    Log(hidden ? "In the background" : "In the foreground");
    engine.input.CancelAll();
    // On the way back, this keeps the time spent hidden from being ticked as missed play.
    lastFrameTime = WallTime();
    if (speaker) speaker->SetPaused(hidden);
}

double Host::TimeOf(const SDL_Event& event) const {
    // Both times are milliseconds on SDL's clock: an event stamped 1000 and handled at 1012
    // happened 0.012 seconds ago.
    return pacer.TimeAgo(double(SDL_GetTicks() - event.common.timestamp) / 1000);
}

} // namespace dm
