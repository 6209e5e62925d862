/*
 * Takes pictures offscreen, either of the current scene or of a draw list alone. Scene pictures
 * use the renderer's lasting cache, while photographs go through `CaptureOnce` and leave nothing
 * in it.
 */
#include "platform/render/Screenshot.h"

#include "platform/Engine.h"
#include "platform/device/Window.h"
#include "platform/render/Renderer.h"

#include <utility>

namespace dm {

Bitmap Screenshot(int width, int height) {
    const glm::ivec2 size{width, height};
    Device& device = Engine::Current().device;
    // The device takes on the picture's size only while the scene is put into a frame.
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

// Whatever differs between a picture on black and one on white is the ground showing through.
Bitmap PhotographCutOut(DrawList list, int width, int height) {
    list.lighting.background = kWhite;
    const Bitmap onWhite = Photograph(list, width, height);
    list.lighting.background = kBlack;
    Bitmap picture = Photograph(list, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color dark = picture.At(x, y);
            // Cover a adds 1 - a of a white ground and nothing of a black one. Green 0.7 on white
            // and 0.2 on black give cover 0.5, and dividing by it restores the color's own 0.4.
            const float cover = 1 - (onWhite.At(x, y).g - dark.g);
            picture.Set(x, y,
                        cover > 0 ? Color{dark.r / cover, dark.g / cover, dark.b / cover, cover} : kClear);
        }
    }
    return picture;
}

} // namespace dm
