/*
 * Shows a fading marker near where the ball is to pitch. `PlaceMarker` blurs it by bowler level
 * and waits first, `TouchPlaceMarker` shows it at once in a fixed small size, and both end in the
 * shared `Show` routine. `Start` must run first, as it finds the bowler whose level and type
 * `PlaceMarker` reads.
 */
#include "bowler/PitchMarker.h"

#include "bowler/BowlerScript.h"
#include "platform/Platform.h"
#include "platform/render/Marker.h"
#include "state/GameManager.h"

#include <array>

namespace dm {
namespace {

// Size and scatter grow with the level, so a better bowler's marker tells the batsman less: up to
// 0.09 m off at level 1, 0.24 m at level 5.
struct Vagueness {
    Vec3 scale;
    /// Metres that the marker may lie to either side of the aim.
    float scatter;
};

/// Bowler levels 1 to 5.
constexpr std::array<Vagueness, 5> kVagueness{{
    {{0.35F, 0.35F, 1}, 0.09F},
    {{0.5F, 0.5F, 1}, 0.13F},
    {{0.9F, 0.75F, 1}, 0.17F},
    {{1.22F, 1.02F, 1}, 0.19F},
    {{1.42F, 1.22F, 1}, 0.24F},
}};

constexpr Vec3 kPlayersScale{0.27F, 0.27F, 1};
constexpr float kHeight = 0.02F; ///< Metres above the aim point.
constexpr float kLeastDelaySeconds = 0.3F;
constexpr float kShowSeconds = 2.5F;
constexpr float kFadeSeconds = 0.5F;
constexpr float kHideAfterSeconds = 0.6F;

} // namespace

void PitchMarker::Start() {
    graphicImage->Object().SetActive(false);
    bowlerScript = FindByTag<BowlerScript>("BowlerTag");
}

void PitchMarker::PlaceMarker() {
    const GameManager& game = GameManager::Instance();
    if (game.pMarkerHidden || game.pMarkerSpecial) return;
    if (game.pMarkerSpinHidden && bowlerScript->IsSpinner()) return;
    StartRoutine(MarkerPlacment());
}

/// A quick next ball takes the marker over, or the last showing would hide it early.
void PitchMarker::TouchPlaceMarker() {
    StopAllRoutines();
    StartRoutine(TouchMarkerPlacment());
}

Routine PitchMarker::TouchMarkerPlacment() {
    Object().SetLocalScale(kPlayersScale);
    co_await Show(kShowSeconds);
}

Routine PitchMarker::MarkerPlacment() {
    const Vagueness& vagueness = kVagueness[std::clamp(bowlerScript->bowlerLevel, 1, 5) - 1];
    const float bowlerLevelup = kLeastDelaySeconds + bowlerScript->UpGLevel;
    // What the delay gains the showing loses, so the fade-out begins 2.8 s after the start either
    // way: with `UpGLevel` 0.2, 0.5 s and then 2.3 s.
    const float fadeoutTime = kShowSeconds - bowlerScript->UpGLevel;
    Object().SetLocalScale(vagueness.scale);
    Object().SetLocalPosition({RandomFloat(-vagueness.scatter, vagueness.scatter), kHeight, 0});
    co_await Seconds{bowlerLevelup};
    co_await Show(fadeoutTime);
}

Routine PitchMarker::Show(float fadeoutTime) {
    constexpr bool kInRealTime = true;
    graphicImage->Object().SetActive(true);
    graphicImage->SetAlpha(0);
    graphicImage->FadeTo(1, kFadeSeconds, kInRealTime);
    co_await Seconds{fadeoutTime};
    graphicImage->FadeTo(0, kFadeSeconds);
    // Outlasts the 0.5 s fade, so the image is not switched off while it is still visible.
    co_await Seconds{kHideAfterSeconds};
    graphicImage->Object().SetActive(false);
}

} // namespace dm
