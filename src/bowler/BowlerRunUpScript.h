#pragma once

#include "fielding/FieldRunner.h"

namespace dm {

class BowlerAnim;
class BowlingController;
class Collider;
struct RunUpPath;

/// Moves the bowler over the ground: back to his mark, in to the crease, and after the ball when he fields
/// off his own bowling. It sits on his root, which is tagged "RunUpTag".
class BowlerRunUpScript : public FieldRunner {
public:
    /// Raised, outside the challenges, whenever he has gone back to a mark, so that the runners take the
    /// other side.
    static inline Event RoundTheWicket;

    /// The wide zone in which he notices a ball coming back.
    Ref<Collider> bowlerCollider;
    /// The capsule on his body that takes the ball.
    Ref<Collider> catchCollider;
    bool appealling = false;

    /// Puts him on the mark for his kind of bowling and side of the wicket, facing down the pitch.
    void StartPosition();

    void StartFastRunUp();
    void StartLFastRunUp();
    void StartLFastRunUpRound();
    void StartSpinRunUp();
    void StartLSpinRunUp();
    void StartLSpinRunUpRound();

    // Fielding off his own bowling.
    /// Goes after `ball`.
    void StartChaseBall();
    /// The ball has beaten his dive.
    void AbandonDive();
    void StartReturnRotate() override;
    void StartJustWatch();
    void StopJustWatch();
    void StumpsCover();
    void StopStumping() override;
    void Stand();

private:
    /// The routines in which he follows the ball, of which a new one ends the last.
    static constexpr std::string_view kWatchTag = "bJustWatch";

    void Start() override;
    void Enable() override;

    Vec3 Mark() const;
    Routine RunUp(RunUpPath path);

    void ZoneEnter(Collider& other) override;
    void ResetFielding();
    Routine ChaseBall();
    /// Returns false when the chase has ended in a dive.
    bool ChaseStep(Vec3 lastFwd);
    void EndChase();
    Routine CheckForDive();
    /// Dives if the ball is within the window, and says whether he did.
    bool StartSideDive(const DiveWindow& window, const BallSighting& sighting, Vec3 predictedPos);
    Routine SideDive(float sideways);
    Routine JustWatch();
    Routine ReturnRotate();
    Routine StumpsCoverPos();

    Ref<BowlingController> controller;
    Ref<BowlerAnim> bowlerAnim;
    Quat normRotation = kNoRotation;
};

} // namespace dm
