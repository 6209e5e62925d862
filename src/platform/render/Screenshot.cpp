#include "platform/render/Screenshot.h"

#include "platform/Engine.h"
#include "platform/device/Window.h"
#include "platform/render/Renderer.h"

#include <utility>

namespace dm {

Bitmap Screenshot(int width, int height) {
    const glm::ivec2 size{width, height};
    Device& device = Engine::Current().device;
    const glm::ivec2 windowSize = std::exchange(device.windowSize, size);
    const RenderFrame frame = RenderFrame::OfScene(size);
    device.windowSize = windowSize;
    return Window::Any().Graphics().Capture(frame, size);
}

bool Screenshot(const std::string& file, int width, int height) {
    return Screenshot(width, height).SavePng(file);
}

Bitmap Photograph(const DrawList& list, int width, int height) {
    const glm::ivec2 size{width, height};
    RenderFrame frame(size, size);
    frame.world = list;
    return Window::Any().Graphics().CaptureOnce(frame, size);
}

} // namespace dm
