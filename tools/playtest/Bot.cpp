/*
 * Plays the part of a person at the screen: it advances the engine, looks for controls and posts
 * touches. Waiting and gestures come down to Tick, which keeps the count of seconds that the time
 * limits are measured against. Taps are swipes one tick long, and a wait that runs out throws a
 * Failure describing what was on the screen.
 */
#include "playtest/Bot.h"

#include "platform/Engine.h"
#include "platform/device/Window.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Inspect.h"

#include <fmt/format.h>

#include <filesystem>

namespace dm::playtest {
namespace {

using Kind = TouchEvent::Kind;

constexpr std::size_t kLogLinesShown = 40;

// Gives an empty text when there is no engine, so a Failure can be raised before one exists.
std::string Situation() {
    if (!Engine::Exists()) return {};
    const Engine& engine = Engine::Current();
    std::vector<std::string> controls;
    for (const ui::Sighting& control : ui::TappableControls()) controls.push_back(control.path);
    const auto& log = engine.log.RecentLines();
    // Taking the smaller count keeps the start inside the log: with 100 lines it shows the last
    // 40, with 12 it shows them all.
    const auto firstLine = log.end() - std::ptrdiff_t(std::min(log.size(), kLogLinesShown));
    return fmt::format("\nScene: {} at {:.1f} s, time scale {}\nTexts: {}\nControls: {}\nLog:\n{}",
                       engine.SceneName(), UnscaledTime(), TimeScale(), fmt::join(ui::VisibleTexts(), " | "),
                       fmt::join(controls, ", "), fmt::join(firstLine, log.end(), "\n"));
}

} // namespace

Failure::Failure(std::string_view reason) : std::runtime_error(std::string(reason) + Situation()) {}

Bot::Bot(const Options& options) : options(options), random(options.seed * 2 + 1) {
    if (options.show)
        window = std::make_unique<Window>(WindowOptions{
            .title = "Dunmarrow playtest", .size = options.windowSize, .waitsForDisplay = false});
    if (TakesShots()) std::filesystem::create_directories(options.shotsFolder);
}

// Defined here because the header only declares Window, and destroying the unique_ptr needs the
// whole type.
Bot::~Bot() = default;

// Time is counted unscaled, so waits still run out while the game's time scale is zero. The
// watcher comes last and sees the state after the tick and its picture.
void Bot::Tick() {
    secondsPlayed += UnscaledFrameTime();
    Engine::Current().Tick();
    if (window) window->Present();
    if (watcher) watcher();
}

void Bot::Wait(double seconds) {
    // Runs whole ticks, so it may overshoot by part of one; zero seconds means no tick.
    for (const double end = secondsPlayed + seconds; secondsPlayed < end;) Tick();
}

void Bot::Await(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    // The condition is tested before the first tick, so one that already holds costs no time.
    for (const double end = secondsPlayed + limitSeconds; !condition(); Tick())
        if (secondsPlayed > end) throw Failure(fmt::format("waited {} s in vain for {}", limitSeconds, what));
}

void Bot::AwaitScene(std::string_view name) {
    Await([name] { return CurrentSceneName() == name; }, fmt::format("the scene {}", name));
}

void Bot::Finger(Kind kind, Vec2 position, int finger) const {
    Engine::Current().input.Post({kind, finger, position});
}

void Bot::TapAt(Vec2 position) {
    Swipe([position](float) { return position; }, 1);
}

// Settled means found at the same point in two checks running, so the first check can never pass.
// Closing an alert takes ticks of its own, which makes the earlier point stale, hence the reset.
void Bot::Tap(std::string_view path) {
    std::optional<Vec2> point;
    const auto isSettled = [&] {
        if (HeedAlert()) point.reset();
        // Stores the new point and hands back the one from the check before.
        const std::optional<Vec2> before = std::exchange(point, ui::TapPoint(path));
        return point && point == before;
    };
    Await(isSettled, fmt::format("the control {}", path));
    TapAt(*point);
}

bool Bot::TryTap(std::string_view path) {
    // Looks once and does not wait for the control to come to rest; if it is absent, no tick
    // passes.
    const std::optional<Vec2> point = ui::TapPoint(path);
    if (point) TapAt(*point);
    return point.has_value();
}

bool Bot::HeedAlert() {
    const std::optional<Vec2> close = ui::TapPoint("SavingAlert/Close");
    if (!close) return false;
    // The message has to be read before the tap that closes it.
    alerts.push_back(ui::ReadText("SavingAlert/Message"));
    TapAt(*close);
    return true;
}

void Bot::Swipe(const std::function<Vec2(float)>& path, int ticks) {
    // Both ends are included, so 12 ticks make 13 touches: a press at 0, eleven moves and a
    // release at 1. At least one tick is needed, or there would be no release.
    for (int i = 0; i <= ticks; ++i) {
        Finger(i == 0 ? Kind::Down : (i == ticks ? Kind::Up : Kind::Move), path(float(i) / float(ticks)));
        Tick();
    }
}

void Bot::Shoot(const std::string& name) {
    // The name is recorded only when pictures are wanted, and a second request for it does
    // nothing.
    if (!TakesShots() || !shotsTaken.insert(name).second) return;
    // The picture has the virtual screen's shape, and the short side of the window that was asked for.
    const float scale = float(std::min(options.windowSize.x, options.windowSize.y)) / Device::kShortSide;
    const std::string file = fmt::format("{}/{}.png", options.shotsFolder, name);
    if (!Screenshot(file, RoundToInt(ScreenSize().x * scale), RoundToInt(ScreenSize().y * scale)))
        throw std::runtime_error("cannot write " + file);
}

} // namespace dm::playtest
