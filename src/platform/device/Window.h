#pragma once

#include "platform/scene/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace dm {

class Renderer;

struct WindowOptions {
    std::string title{};
    glm::ivec2 size{0};          ///< In desktop points; 0 gives a portrait window that fits the desktop.
    bool offscreen = false;      ///< Graphics for screenshots only, which need no display.
    bool waitsForDisplay = true; ///< `Present` keeps to the display's refresh rate.
};

/// The phone's screen on a desktop: a resizable window with its graphics. There is one at a time.
class Window {
public:
    /// Throws `std::runtime_error`, with one clear line, if there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or else an offscreen one that stays for the rest of the process.
    static Window& Any();

    /// Draws the current engine's scene and shows it.
    void Present();

    /// In pixels, of which a HiDPI display has more than points. Keep `Device::windowSize` equal to it.
    glm::ivec2 PixelSize() const;
    /// In desktop points, as mouse events count.
    glm::ivec2 PointSize() const;
    /// From a place in the window, 0 to 1 from its top left, to the virtual screen (bottom left, y up).
    Vec2 ToScreen(Vec2 fraction) const;

    SDL_Window* Handle() const;
    Renderer& Graphics() const { return *renderer; }

private:
    struct Video;
    struct Surface;

    std::unique_ptr<Video> video;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<Renderer> renderer;
};

} // namespace dm
