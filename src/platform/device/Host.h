#pragma once

#include "platform/device/FramePacer.h"
#include "platform/device/Window.h"

#include <memory>
#include <string>

union SDL_Event;

namespace dm {

class Engine;
class Speaker;

/// The desktop's per-user folder for a program's data, made if need be. Throws if there is none.
std::string UserDataFolder(const std::string& programName);

/// Runs an engine in real time on the desktop: its window, the mouse and fingers, sound and vibration.
class Host {
public:
    /// Throws `std::runtime_error` if there is no usable display. Without sound or vibration it plays on.
    Host(Engine& engine, const WindowOptions& options);
    ~Host();

    /// Plays until the window is closed.
    void Run();

private:
    class Vibrator;

    void PlayFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetBackgrounded(bool hidden);
    double TimeOf(const SDL_Event& event) const;

    Engine& engine;
    Window window;
    std::unique_ptr<Speaker> speaker;
    std::unique_ptr<Vibrator> vibrator;
    FramePacer pacer;
    double lastFrameTime = 0;
    bool backgrounded = false;
    bool closed = false;
};

} // namespace dm
