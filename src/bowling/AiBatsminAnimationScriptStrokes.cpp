#include "bowling/AiBatShots.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/SwingTargetScript.h"
#include "platform/animation/AimSolver.h"
#include "platform/animation/Animator.h"

#include <optional>
#include <span>

// How the computer batsman's body plays each stroke and block, and where it can meet the ball.
namespace dm {
namespace {

using namespace intervals;
using enum AiStroke;
using enum AiBatsminAnimationScript::SBATSMINSTATE;
using Top = AiBatsminAnimationScript::SBATSMINSTATET;
using BatShot = AiBatShots::AIBATSTATE;

/// The footwork of a block, by the ball's line.
struct BlockLine {
    Interval x;
    float xPosAdd;     ///< Metres that he shuffles across.
    bool late = false; ///< He lets a wide ball come further.
    bool legBlock = false;
};

constexpr float kGlancedFromX = 0.28F; // metres down the leg side
constexpr float kHighBlockFromY = 0.65F;
constexpr float kDuckFromY = 1.4F;

// clang-format off
constexpr BlockLine kRightHandedBlocks[] = {
    {AtMost(-kGlancedFromX), -0.08F, true, true},
    {AtLeast(0.28),          0.11F,  true},
    {AtLeast(0.14),          0.05F,  true},
    {AtMost(-0.105),         0,      false, true},
    {AtMost(0.015),          -0.1F},
    {kAny,                   0},
};

constexpr BlockLine kLeftHandedBlocks[] = {
    {AtMost(-0.28),          -0.11F, true},
    {AtLeast(kGlancedFromX), 0.08F,  true, true},
    {AtLeast(0.105),         0,      false, true},
    {AtLeast(-0.015),        0.1F},
    {AtMost(-0.21),          -0.05F, true},
    {AtMost(-0.14),          -0.02F, true},
    {kAny,                   0},
};
// clang-format on

const BlockLine& BlockLineFor(bool leftHanded, float x) {
    using Lines = std::span<const BlockLine>;
    const Lines lines = leftHanded ? Lines(kLeftHandedBlocks) : Lines(kRightHandedBlocks);
    return *std::ranges::find_if(lines, [x](const BlockLine& line) { return line.x.Contains(x); });
}

/// Null for the strokes that the log does not mention.
const char* LogName(AiStroke stroke) {
    switch (stroke) {
    case Drive: return "Drive";
    case DriveLegSide: return "DriveLeg";
    case Pull: return "Pull";
    case Swing:
    case SwingOut: return "Swing";
    case Cut: return "Cut";
    case BackOffside: return "BackOffside";
    case Block: return "Block";
    case BlockLefty: return "BlockLefty";
    case Leave:
    case Duck: return "leave";
    default: return nullptr;
    }
}

void LimitAcross(SwingTargetScript& target, float halfWidth) {
    target.xClamp = -halfWidth;
    target.xClampMax = halfWidth;
}

void LimitAlong(SwingTargetScript& target, Interval z) {
    target.zClamp = z.low;
    target.zClampMax = z.high;
}

} // namespace

/// How a stroke is played at some balls, and the box in which it can meet them. Lengths are metres.
struct AiBatsminAnimationScript::StrokePose {
    AiStroke stroke;
    Interval height;
    Interval reach; ///< How far the ball is to either side of him.
    SBATSMINSTATE state;
    std::optional<Top> top; ///< Empty: the whole body plays `state`.
    BatShot bat;
    float aimWeight;
    Interval z;
    std::optional<float> lowest = {};
    std::optional<float> halfWidth = {};
};

const AiBatsminAnimationScript::StrokePose& AiBatsminAnimationScript::PoseFor(AiStroke stroke, float height,
                                                                              float reach) const {
    // clang-format off
    static constexpr StrokePose poses[] = {
        {Drive,        AtMost(1.2),  kAny,        DRIVE,          {},            BatShot::DRIVE,       0.85F, Closed(-8, -7.9)},
        {Drive,        kAny,         kAny,        PULL,           {},            BatShot::PULL,        0.85F, Closed(-8, -7.9), 1},
        {DriveLegSide, AtMost(1.2),  kAny,        SWING,          Top::DRIVE,    BatShot::DRIVE,       0.75F, Closed(-8.1, -8)},
        {DriveLegSide, kAny,         kAny,        SWING,          Top::PULL,     BatShot::PULL,        0.9F,  Closed(-8.1, -8), 1.1F},
        {Pull,         AtMost(0.7),  kAny,        SCOOP,          Top::PULL,     BatShot::PULL,        0.8F,  Closed(-8, -7.9)},
        {Pull,         kAny,         kAny,        PULL,           {},            BatShot::PULL,        0.9F,  Closed(-8, -7.9), 0.9F},
        {Swing,        AtMost(1.1),  kAny,        SWING,          {},            BatShot::SWING,       0.7F,  Closed(-8, -7.9)},
        {Swing,        kAny,         kAny,        PULL,           {},            BatShot::PULL,        0.93F, Closed(-8, -7.9), 1},
        {SwingOut,     AtMost(1.21), Above(0.25), SWINGOUT,       {},            BatShot::READY,       0.7F,  Closed(-9.15, -8.6)},
        {SwingOut,     AtMost(1.21), kAny,        STEPBACK,       Top::SWINGOUT, BatShot::READY,       0.7F,  Closed(-9.15, -8.6)},
        {SwingOut,     kAny,         kAny,        SWINGOUT,       Top::PULL,     BatShot::PULL,        0.96F, Closed(-9.15, -8.6), 1},
        {Cut,          Below(0.5),   Above(0.98), CUT,            {},            BatShot::CUT,         0.5F,  Closed(-9.5, -8.85)},
        {Cut,          Below(0.5),   kAny,        STEPBACKCROUCH, Top::CUT,      BatShot::CUT,         0.5F,  Closed(-9.5, -8.85)},
        {Cut,          Above(1.3),   Above(0.97), CUT,            {},            BatShot::CUT,         0.5F,  Closed(-9.5, -8.85), 1.4F},
        {Cut,          Above(1.3),   kAny,        STEPBACK,       Top::CUT,      BatShot::CUT,         0.5F,  Closed(-9.5, -8.85), 1.4F},
        {Cut,          kAny,         Above(0.97), SHOULDERGUIDE,  Top::CUT,      BatShot::CUT,         0.85F, Closed(-9.5, -8.85), 0.55F},
        {Cut,          kAny,         kAny,        STEPBACK,       Top::CUT,      BatShot::CUT,         0.85F, Closed(-9.5, -8.85)},
        {BackOffside,  kAny,         kAny,        BACKSHOTOFF,    {},            BatShot::BACKSHOTOFF, 0.6F,  Closed(-9.5, -8.8)},
        {LegGlance,    AtMost(0.8),  kAny,        LEGGLANCE,      {},            BatShot::LEGGLANCE,   0.4F,  Closed(-9, -8.7), {}, 0.35F},
        {LegGlance,    kAny,         kAny,        LEGGLANCE,      Top::PULL,     BatShot::PULL,        0.85F, Closed(-8.6, -8), 1, 0.45F},
        {Glance,       Above(1.39),  kAny,        SHOULDERGUIDE,  {},            BatShot::READY,       0.75F, Closed(-9.3, -7.5), 1},
        {Glance,       Above(0.9),   kAny,        MIDGUIDE,       {},            BatShot::READY,       0.55F, Closed(-9.3, -7.5)},
        {Glance,       kAny,         kAny,        GLANCE,         {},            BatShot::GLANCE,      0.55F, Closed(-9.3, -7.5)},
    };
    static constexpr StrokePose scoopedSix =
        {LegGlance,    AtMost(0.8),  kAny,        SCOOP,          {},            BatShot::READY,       0.4F,  Closed(-9, -8.7), {}, 0.35F};
    // clang-format on
    if (six && stroke == scoopedSix.stroke && scoopedSix.height.Contains(height)) return scoopedSix;
    return *std::ranges::find_if(poses, [&](const StrokePose& pose) {
        return pose.stroke == stroke && pose.height.Contains(height) && pose.reach.Contains(reach);
    });
}

void AiBatsminAnimationScript::Play(AiStroke stroke) {
    if (const char* name = LogName(stroke)) Log(name);
    switch (stroke) {
    case None: return;
    case Block: PlayBlock(false); break;
    case BlockLefty: PlayBlock(true); break;
    case Leave: LetGo(LEAVE); break;
    case Duck: LetGo(STRIKEDUCK); break;
    default: PlayShot(stroke);
    }
    StopAimIKPostShot();
}

void AiBatsminAnimationScript::PlayShot(AiStroke stroke) {
    const float reach = std::abs(Object().Position().x - predictedBallPos.x);
    const StrokePose& pose = PoseFor(stroke, predictedBallPos.y, reach);
    LimitAlong(*swingTarget, pose.z);
    swingTarget->yClamp = pose.lowest.value_or(swingTarget->yClamp);
    if (pose.halfWidth) LimitAcross(*swingTarget, *pose.halfWidth);
    AnimComp->SetLayerWeight(pose.top ? 1 : 0);
    SetAimWeight(pose.aimWeight);
    SetStates(pose.state, pose.top.value_or(StateT));
    batShots->SetAiBatShotState(pose.bat);
}

void AiBatsminAnimationScript::PlayBlock(bool leftHanded) {
    const BlockLine& line = BlockLineFor(leftHanded, predictedBallPos.x);
    LimitAlong(*swingTarget, Closed(line.late ? -8.9 : -8.7, -8.5));
    LimitAcross(*swingTarget, 0.32F);
    xPosAdd = line.xPosAdd;
    if (line.late && line.legBlock) {
        PlayShot(LegGlance);
        return;
    }
    AnimComp->SetLayerWeight(0);
    if (predictedBallPos.y >= kDuckFromY) {
        SetAimWeight(0);
        SetAiBatState(STRIKEDUCK);
    } else if (predictedBallPos.y >= kHighBlockFromY) {
        PlayHighBlock();
    } else {
        PlayLowBlock(leftHanded, line.legBlock);
    }
}

void AiBatsminAnimationScript::PlayHighBlock() {
    swingTarget->yClampMax = 1.1F;
    LimitAcross(*swingTarget, 0.23F);
    SetAimWeight(0.75F);
    SetAiBatState(HIGHBLOCK);
    batShots->HoldUpright();
    Object().Parent()->SetPosition(currentPos + kRight * xPosAdd).SetLocalEuler({0, yRotAdd, 0});
}

void AiBatsminAnimationScript::PlayLowBlock(bool leftHanded, bool legBlock) {
    swingTarget->yClampMax = leftHanded ? 0.6F : 0.75F;
    SetAimWeight(0.7F);
    SetAiBatState(legBlock ? BLOCKLEG : BLOCK);
    batShots->SetAiBatShotState(BatShot::BLOCK);
    Object().Parent()->SetPosition(currentPos + kRight * xPosAdd);
}

void AiBatsminAnimationScript::LetGo(SBATSMINSTATE state) {
    AnimComp->SetLayerWeight(0);
    aimIK->SetEnabled(false);
    SetAiBatState(state);
}

} // namespace dm
