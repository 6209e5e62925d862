#include "platform/device/Window.h"

#include "platform/device/Device.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace dm {
namespace {

constexpr float kShareOfDesktopHeight = 0.9F;
constexpr int kSmallestSide = 180;

Window* openWindow = nullptr;
[[maybe_unused]] bool hasStartedGraphics = false;

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// With no display SDL quietly falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

/// Outside a desktop session Wayland cannot work, and merely trying it prints an error of its own.
void PassOverWaylandWithoutSession() {
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen", SDL_HINT_DEFAULT);
#endif
}

glm::ivec2 PortraitThatFits() {
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = RoundToInt(static_cast<float>(desktop.h) * kShareOfDesktopHeight) / 16 * 16;
    return {height * 9 / 16, height};
}

void AskForGraphics(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

} // namespace

/// Keeps SDL's video system running.
struct Window::Video {
    explicit Video(bool offscreen) {
        PassOverWaylandWithoutSession();
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Only a window has an event loop that would answer the interrupt key.
        if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("no usable display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A hidden window with its context, which is null if either could not be made.
struct Window::Surface {
    Surface(const WindowOptions& options, int samples) {
        constexpr Uint32 kFlags =
            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        const glm::ivec2 size = options.size.x > 0 ? options.size : PortraitThatFits();
        AskForGraphics(samples);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y, kFlags));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) : video(std::make_unique<Video>(options.offscreen)) {
    if (FellBackOnUnseenDriver())
        throw std::runtime_error("no usable display (is DISPLAY or WAYLAND_DISPLAY set?)");
    hasStartedGraphics = true;
    surface = std::make_unique<Surface>(options, 0);
    if (!surface->context) throw Failure("cannot start OpenGL ES 3");

    // Only a live context tells whether the graphics are real hardware, which can afford multisampling.
    if (!options.offscreen && !Renderer::IsSoftware()) {
        auto smoother = std::make_unique<Surface>(options, Renderer::kSamples);
        if (smoother->context) surface.swap(smoother);
    }
    SDL_GL_MakeCurrent(Handle(), surface->context.get());
    SDL_GL_SetSwapInterval(options.waitsForDisplay ? 1 : 0);
    SDL_SetWindowMinimumSize(Handle(), kSmallestSide, kSmallestSide);
    SDL_ShowWindow(Handle());
    renderer = std::make_unique<Renderer>();
    openWindow = this;
}

Window::~Window() {
    openWindow = nullptr;
}

Window& Window::Any() {
    // Never destroyed: by the time that statics are, the graphics driver may have unloaded itself.
    if (openWindow == nullptr)
        openWindow = new Window({.size = glm::ivec2{kSmallestSide}, .offscreen = true});
    return *openWindow;
}

void Window::Present() {
    renderer->Show(RenderFrame::OfScene(PixelSize()));
    SDL_GL_SwapWindow(Handle());
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Viewport viewport = Viewport::Letterbox(ScreenSize(), PixelSize());
    const Vec2 pixel = Vec2{fraction.x, 1 - fraction.y} * Vec2{PixelSize()};
    return (pixel - Vec2{viewport.corner}) / Vec2{viewport.size} * ScreenSize();
}

SDL_Window* Window::Handle() const {
    return surface->window.get();
}

} // namespace dm

#ifdef __SANITIZE_ADDRESS__
/// Mesa leaks a little with every context, so leaks are looked for only in runs that never had one.
extern "C" int __lsan_is_turned_off() {
    return dm::hasStartedGraphics ? 1 : 0;
}
#endif
