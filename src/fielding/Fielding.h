#pragma once

#include "fielding/FielderBody.h"

namespace dm {

/// An outfielder's body. Unlike the keeper he may duck, leap, drop a catch or stop the ball in a dive, and
/// his throw leaves the hand when its clip says so.
class Fielding : public FielderBody {
public:
    /// An outfielder has been sent after the ball.
    static inline Event ballWatch;
    static inline Event EnableThrowDestroyers;
    static inline Event HideRunButtons;

    Fielding();

    static void StartBallWatch() { ballWatch.Raise(); }

    void Collect(Body& ball) override;
    /// The throwing clip's event at the moment of release.
    void ReadyThrow();

private:
    void Enable() override;
    void ZoneEnter(Collider& other) override;
    void ZoneExit(Collider& other) override;
    Routine ThrowNow(Vec3 velocity) override;
    Routine KeepBall() override;

    void MeetInDive(Body& ball);
    Routine CollectedDive(float ballSpeed);
    Routine MissedNowRun();
    Routine TExitNowRun();
    void StartCelebB();
    Routine CelebrateB();
};

} // namespace dm
