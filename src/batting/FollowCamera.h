#pragma once

#include "platform/Platform.h"

#include <optional>

namespace dm {

class Camera;

/// The main match camera, whoever bowls. It leaves its stance view to follow a ball that has been hit, turns
/// to the stumps that the throw goes to, and tells the referee when that turn is done.
class FollowCamera : public Component {
public:
    Ref<Camera> cam;
    Ref<SceneObject> legWide; ///< The wide zones move with the stance.
    Ref<SceneObject> offWide;

    Vec3 ballPos{0};             ///< Written by the ball in every frame.
    Ref<SceneObject> ballTarget; ///< What the camera looks at; without one, the ball tracker.

    /// After a contact with no shot made: reopens the run decision, and follows a ball that gets away.
    void StartBatContact();
    void StartPadContact();
    /// Follows a deflected ball from the side that suits its position.
    void FollowMissHit();
    /// Follows a ball that runs behind the striker, unless the umpire is deciding an appeal.
    void StartLookBehind();

    bool HasLeftStance() const;

protected:
    enum class View {
        FollowBallRight,
        FollowBallLeft,
        FollowBallBackLeft,
        FollowBallBackRight,
        FollowBallBehind
    };
    enum class ContactTest { Bat, PadFirst, PadSecond };

    /// How far the camera has turned, and how play stands.
    struct Turn {
        float yaw;
        float pitch;
        bool wickysEnd;
        bool returnBall;
    };

    /// Blends from one rotation toward another by a fraction.
    using Blend = Quat (*)(Quat from, Quat to, float fraction);

    /// One way of following the ball.
    struct Path {
        const char* name;
        std::optional<Vec3> chasePosition; ///< Empty: the camera only turns.
        bool (*isTurnDone)(const Turn&);
        float returnDamping;                         ///< Turning rate toward the stumps, a second.
        std::optional<Vec3> keepersEndPosition = {}; ///< Where it backs off to for a throw to the keeper.
        Blend returnTurn = Slerp;
    };

    struct Handling {
        float damping;        ///< Turning rate toward the ball, a second.
        float settledDegrees; ///< This close to the stumps, the return turn is done.
        float widestView = 0; ///< The field of view widens to this while following.
    };

    struct Stance {
        Vec3 position;
        Vec3 euler;
        Vec3 legWide;
        Vec3 offWide;
    };

    explicit FollowCamera(Handling handling) : handling(handling) {}

    /// Takes the view to which the camera comes back after each play.
    void SetStanceView(Vec3 position, Vec3 euler);
    void TakeStance(const Stance& stance);
    /// Starts that view; with none there is no turn for the referee to wait for.
    void FollowShot(std::optional<View> view);
    void FindBallTracker();
    static bool IsTurnBehindDone(const Turn& turn);

    virtual const Path& PathOf(View view) const = 0;
    virtual std::optional<View> MissHitView() const = 0;
    virtual bool IsBallAway(ContactTest test) const;
    virtual void AnnounceBatContact() {}

private:
    Routine BatContact();
    Routine PadContact();
    void FollowIfAway(ContactTest test);

    Routine Follow(View view);
    void ChaseBall(const Path& path);
    void TurnToStumps(const Path& path);
    /// One frame of gliding to `position` and turning to `target`; returns the degrees still to turn.
    float Glide(std::optional<Vec3> position, Vec3 target, float turnRate, Blend turn = Slerp);

    Handling handling;
    Vec3 currentPos{0};
    Vec3 currentRot{0};
};

} // namespace dm
