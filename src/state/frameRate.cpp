/*
 * Smooths the time between frames and draws it, with the matching frame rate, as a label across
 * the top of the screen.
 */
#include "state/frameRate.h"

#include "platform/render/Painter.h"
#include "platform/scene/Clock.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace dm {
namespace {

constexpr float kNewFrameWeight = 0.1F;
constexpr float kShortestFrame = 0.00005F; ///< Seconds. Less shows as 0.0 ms: the game is paused.
constexpr float kHeightPercent = 2;
constexpr Color kInk{0, 0, 0.5F, 1};

} // namespace

void frameRate::FrameUpdate() {
    // Moves a tenth of the way to the newest frame: from 20 ms, a 30 ms frame gives 21 ms.
    deltaTime += (FrameTime() - deltaTime) * kNewFrameWeight;
}

std::string frameRate::Label() const {
    // Avoids dividing by zero before the first frame.
    const float framesPerSecond = deltaTime < kShortestFrame ? 0 : 1 / deltaTime;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, framesPerSecond);
}

void frameRate::Paint(Painter& painter) {
    // A height of 1080 gives 21.6, cut to 21.
    const float height = std::floor(painter.Size().y * kHeightPercent / 100);
    const ui::TextStyle style{.font = ui::Font::Body, .size = height, .color = kInk};
    ui::DrawLabel(painter, {{0, 0}, {painter.Size().x, height}}, Label(), style.Left().AtTop());
}

} // namespace dm
