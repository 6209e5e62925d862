#include "match/EventManager.h"

#include "match/ScoringRules.h"
#include "platform/Platform.h"
#include "platform/audio/SoundSource.h"

#include <optional>

// The referee's cues to the crowd, and the thud of the pads.
namespace dm {

/// A sound of the crowd. Pitch and loudness are drawn afresh each time, so that no two are alike.
struct CrowdCue {
    struct Range {
        float low;
        float high;
    };

    const char* clip;
    Range scale;
    /// The source's volume from here on. The cheers for runs take it as the last cue left it.
    std::optional<float> volume{};
    Range pitch{0.85F, 1};
};

namespace {

constexpr CrowdCue kSix{"crowdSix", {0.72F, 0.82F}, 0.8F, {0.82F, 1}};
constexpr CrowdCue kOutCheer{"outCheer", {0.71F, 0.82F}, 0.8F, {0.8F, 1}};
constexpr CrowdCue kSoftClap{"softClap", {0.5F, 0.75F}, 0.8F};
constexpr CrowdCue kGroan{"crowdAwwB", {0.4F, 0.75F}, 0.8F};
constexpr CrowdCue kMediumClap{"mediumClap", {0.65F, 0.82F}, 0.75F};
constexpr CrowdCue kMilestone{"lightCheerB", {0.7F, 0.7F}, 0.75F};
constexpr CrowdCue kThrow{"crowdThrow", {0.45F, 0.75F}, 0.7F};
constexpr CrowdCue kPad{"padSound", {0.7F, 0.92F}, 0.75F};
constexpr CrowdCue kFour{"crowdfour", {0.9F, 0.9F}};

/// For one, two and three runs.
constexpr std::array<CrowdCue, 3> kTimedRuns{{
    {"lightCheer", {0.75F, 0.75F}},
    {"mediumCheer", {0.8F, 0.8F}},
    {"mediumCheer", {0.9F, 0.9F}},
}};
constexpr std::array<CrowdCue, 3> kEdgedRuns{{
    {"lightCheer", {0.9F, 0.9F}},
    {"mediumCheer", {0.6F, 0.6F}, std::nullopt, {0.5F, 0.8F}},
    {"mediumCheer", {0.6F, 0.6F}, std::nullopt, {0.5F, 0.8F}},
}};

} // namespace

void EventManager::Play(const CrowdCue& cue) {
    if (cue.volume) source->volume = *cue.volume;
    source->pitch = CosmeticFloat(cue.pitch.low, cue.pitch.high);
    source->PlayOnce({cue.clip}, CosmeticFloat(cue.scale.low, cue.scale.high));
}

Routine EventManager::PlayAfter(float seconds, CrowdCue cue) {
    co_await Seconds{seconds};
    Play(cue);
}

void EventManager::CheerRuns(const scoring::Delivery& delivery) {
    if (delivery.boundary == Boundary::Four) Play(kFour);
    // The crowd keeps quiet for a block, even one that is run for.
    if (delivery.IsOut() || delivery.boundary != Boundary::None || delivery.stroke == Stroke::Block) return;

    const auto& cues = delivery.stroke == Stroke::Timed ? kTimedRuns : kEdgedRuns;
    if (delivery.runsRan >= 1 && delivery.runsRan <= int(cues.size())) Play(cues.at(delivery.runsRan - 1));
}

void EventManager::startSixAudio() {
    Schedule(PlayAfter(0.6F, kSix));
}

void EventManager::startOutCheerAudio() {
    Schedule(PlayAfter(0.3F, kOutCheer));
}

void EventManager::StartSoftClap() {
    Schedule(PlayAfter(0.4F, kSoftClap));
}

void EventManager::StartAaawB() {
    Schedule(PlayAfter(0.3F, kGroan));
}

void EventManager::StartMediumClap() {
    Schedule(PlayAfter(0.3F, kMediumClap));
}

void EventManager::crowdLightCheerB() {
    Play(kMilestone);
}

void EventManager::CrowdThrow() {
    Play(kThrow);
}

void EventManager::HitPad() {
    Play(kPad);
}

} // namespace dm
