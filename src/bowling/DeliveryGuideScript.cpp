#include "bowling/DeliveryGuideScript.h"

#include "batting/Batsmin.h"
#include "bowling/SwipeBowling.h"
#include "platform/Platform.h"
#include "platform/render/Marker.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

#include <span>

namespace dm {
namespace {

/// Each marker's x and z.
using Spots = std::array<Vec2, DeliveryGuideScript::kMarkers>;

struct Plan {
    Sprite DeliveryGuideScript::*picture;
    std::array<float, DeliveryGuideScript::kMarkers> opacities;
    /// By `AreaLayout`. A spinner's plans are the same round the wicket as over it, so they have only two.
    std::array<Spots, 3> layouts;
};

// By weakness code, from 1.
constexpr Plan kPacePlans[] = {
    // An in-swinger on a good length
    {&DeliveryGuideScript::inSwing,
     {1, 0.6F, 0.6F, 0.45F},
     {{{{{0.29F, -6}, {0.01F, -9.1F}, {1.04F, -9.1F}, {0.37F, -1.01F}}},
       {{{-0.02F, -6.1F}, {-0.01F, -9.1F}, {-0.47F, -9.1F}, {-0.01F, -1.01F}}},
       {{{-0.07F, -6.1F}, {-0.01F, -9.1F}, {-1, -9.1F}, {-0.21F, -1.01F}}}}}},
    // An out-swinger on a good length
    {&DeliveryGuideScript::outSwing,
     {1, 0.6F, 0.6F, 0.45F},
     {{{{{0.29F, -5.9F}, {0.01F, -9}, {1.04F, -9.1F}, {0.37F, -1.01F}}},
       {{{-0.19F, -5.9F}, {-0.01F, -9}, {-0.97F, -9.1F}, {-0.1F, -1.01F}}},
       {{{-0.25F, -5.9F}, {-0.01F, -9}, {-1, -9.1F}, {-0.25F, -1.01F}}}}}},
    // A straight short ball
    {&DeliveryGuideScript::straight,
     {0.6F, 0.45F, 0.6F, 1},
     {{{{{0.29F, -6.1F}, {0.01F, -9.1F}, {1.04F, -9.1F}, {0.37F, -1.01F}}},
       {{{-0.02F, -6.1F}, {-0.01F, -9.1F}, {-0.47F, -9.1F}, {-0.01F, -1.01F}}},
       {{{-0.07F, -6.1F}, {-0.01F, -9.1F}, {-1, -9.1F}, {-0.21F, -1.01F}}}}}},
    // A straight slower ball on a good length
    {&DeliveryGuideScript::slow,
     {1, 1, 0.6F, 0.6F},
     {{{{{0.29F, -5.9F}, {0.01F, -9}, {1.04F, -9.1F}, {0.37F, -1.1F}}},
       {{{-0.19F, -5.9F}, {-0.01F, -9}, {-0.97F, -9.1F}, {-0.1F, -1.1F}}},
       {{{-0.25F, -5.9F}, {-0.01F, -9}, {-1, -9.1F}, {-0.25F, -1.1F}}}}}},
    // An out-swinging slower ball on a good length
    {&DeliveryGuideScript::outSwing,
     {1, 0.6F, 0.45F, 0.6F},
     {{{{{0.29F, -5.9F}, {0.01F, -9}, {1.04F, -9.1F}, {0.37F, -1.01F}}},
       {{{-0.19F, -5.9F}, {-0.01F, -9}, {-0.97F, -9.1F}, {-0.1F, -1.02F}}},
       {{{-0.25F, -5.9F}, {-0.01F, -9}, {-1, -9.1F}, {-0.25F, -1.03F}}}}}},
    // A yorker at the stumps
    {&DeliveryGuideScript::straight,
     {0.5F, 1, 0.6F, 0.45F},
     {{{{{0.29F, -6.1F}, {0.01F, -9.1F}, {1.04F, -9.1F}, {0.37F, -1.03F}}},
       {{{-0.02F, -6.1F}, {-0.01F, -9.1F}, {-0.47F, -9.1F}, {-0.01F, -1.03F}}},
       {{{-0.07F, -6.1F}, {-0.01F, -9.1F}, {-1, -9.1F}, {-0.21F, -1.03F}}}}}},
    // A wide yorker
    {&DeliveryGuideScript::straight,
     {0.5F, 0.6F, 1, 0.45F},
     {{{{{0.29F, -6.1F}, {0.01F, -9.1F}, {1.04F, -9.1F}, {0.37F, -1.03F}}},
       {{{-0.02F, -6.1F}, {-0.01F, -9.1F}, {-0.47F, -9.1F}, {-0.01F, -1.03F}}},
       {{{-0.07F, -6.1F}, {-0.01F, -9.1F}, {-1, -9.1F}, {-0.21F, -1.03F}}}}}},
};

constexpr Plan kSpinPlans[] = {
    // A full, wide leg break
    {&DeliveryGuideScript::wristSpin,
     {0.6F, 0.6F, 1, 0.3F},
     {{{{{0.3F, -6.75F}, {0.1F, -7.74F}, {0.6F, -7.67F}, {0.4F, -5.8F}}},
       {{{0.28F, -6.75F}, {0, -7.64F}, {0.5F, -7.67F}, {0.35F, -5.8F}}}}}},
    // A full off break at the stumps
    {&DeliveryGuideScript::offSpin,
     {0.6F, 1, 0.6F, 0.45F},
     {{{{{-0.35F, -6.75F}, {-0.15F, -7.74F}, {0.3F, -7.67F}, {-0.1F, -5.74F}}},
       {{{-0.45F, -6.75F}, {-0.3F, -7.64F}, {-0.1F, -7.67F}, {-0.3F, -5.74F}}}}}},
    // A googly on a good length
    {&DeliveryGuideScript::wristSpin,
     {1, 0.6F, 0.6F, 0.45F},
     {{{{{-0.3F, -6.75F}, {-0.1F, -7.74F}, {0.35F, -7.67F}, {-0.1F, -5.74F}}},
       {{{-0.4F, -6.75F}, {-0.25F, -7.64F}, {-0.07F, -7.67F}, {-0.25F, -5.74F}}}}}},
    // A doosra on a good length
    {&DeliveryGuideScript::offSpin,
     {1, 0.6F, 0.6F, 0.45F},
     {{{{{0.25F, -6.75F}, {0.07F, -7.74F}, {0.55F, -7.67F}, {0.35F, -5.8F}}},
       {{{0.25F, -6.75F}, {0.07F, -7.74F}, {0.55F, -7.67F}, {0.35F, -5.8F}}}}}},
    // A full, wide doosra
    {&DeliveryGuideScript::offSpin,
     {0.45F, 0.6F, 1, 0.45F},
     {{{{{0.3F, -6.75F}, {0.1F, -7.74F}, {0.6F, -7.67F}, {0.4F, -5.8F}}},
       {{{0.28F, -6.75F}, {0, -7.64F}, {0.5F, -7.67F}, {0.35F, -5.8F}}}}}},
    // A full googly at the stumps
    {&DeliveryGuideScript::wristSpin,
     {0.45F, 1, 0.6F, 0.45F},
     {{{{{-0.35F, -6.75F}, {-0.15F, -7.74F}, {0.3F, -7.67F}, {-0.1F, -5.74F}}},
       {{{-0.45F, -6.75F}, {-0.3F, -7.64F}, {-0.1F, -7.67F}, {-0.3F, -5.74F}}}}}},
};

constexpr float kFadeSeconds = 1;

// The good-length and short markers are drawn out along the pitch, less so on a spinner's areas.
constexpr Vec3 kLongScale{0.5F, 1, 1};
constexpr Vec3 kSpinGoodScale{0.5F, 0.7F, 1};
constexpr Vec3 kSpinShortScale{0.5F, 0.5F, 1};

const Plan* FindPlan(std::span<const Plan> plans, int weakness) {
    return weakness >= 1 && weakness <= std::ssize(plans) ? &plans[weakness - 1] : nullptr;
}

/// In real time, since the button may be pressed while the match is paused.
void FadeIn(auto& picture, float opacity) {
    picture.SetAlpha(0);
    picture.FadeTo(opacity, kFadeSeconds, true);
}

} // namespace

void DeliveryGuideScript::StartShowPlan() {
    GameManager& game = GameManager::Instance();
    if (game.miniBowl || game.bowlingPlans <= 0) return;
    SetTimeScale(1);
    --game.bowlingPlans;
    LayOutPlan();
    ShowPlan();
}

void DeliveryGuideScript::StartHidePlan() {
    for (const Ref<Marker>& marker : markers) marker->Object().SetActive(false);
}

void DeliveryGuideScript::MarkAreas(const TargetAreas& areas, bool spinner) {
    const auto spot = [](const TargetArea& area) { return Vec2{area.centre.x, area.centre.z}; };
    Spots spots{};
    spots[bT] = spot(areas.goodAreaGood);
    spots[bT2] = spot(areas.goodAreaFullRightA);
    spots[bT3] = spot(areas.goodAreaFullRightB);
    spots[bT4] = spot(areas.goodAreaShortRightA);
    Place(spots, spinner);
}

void DeliveryGuideScript::LayOutPlan() {
    const SwipeBowling& bowler = *FindByTag<SwipeBowling>("BowlerTag");
    const Batsmin& lineUp = *FindByTag<Batsmin>("BatsminTag");
    const Plan* plan = bowler.IsSpinner() ? FindPlan(kSpinPlans, lineUp.weaknessLevelSpin)
                                          : FindPlan(kPacePlans, lineUp.weaknessLevelPace);
    if (!plan) return;
    const AreaLayout layout =
        bowler.IsSpinner() ? std::min(bowler.Layout(), AreaLayout::LeftHander) : bowler.Layout();
    Place(plan->layouts[static_cast<int>(layout)], false);
    opacities = plan->opacities;
    img->Show(this->*plan->picture);
}

void DeliveryGuideScript::Place(const Spots& spots, bool forSpin) {
    for (int i = 0; i < kMarkers; ++i) markers[i]->Object().SetPosition({spots[i].x, 0, spots[i].y});
    markers[bT]->Object().SetLocalScale(forSpin ? kSpinGoodScale : kLongScale);
    markers[bT4]->Object().SetLocalScale(forSpin ? kSpinShortScale : kLongScale);
}

void DeliveryGuideScript::ShowPlan() {
    for (int i = 0; i < kMarkers; ++i) {
        markers[i]->Object().SetActive(true);
        FadeIn(*markers[i], opacities[i]);
    }
    FadeIn(*img, 1);
}

} // namespace dm
