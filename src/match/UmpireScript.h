#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

class UmpireAnimScript;

/// The umpire at the bowler's end. He decides leg before wicket, and moves square when the batsmen run.
class UmpireScript : public Component {
public:
    static constexpr const char* kObjectName = "Umpire";
    static constexpr Vec3 kStartPos{0, 0, 13};

    static inline Event ShoutLBW;
    static inline Event OutLBW;
    static inline Event NotOutLBW;

    /// The scene's umpire, also before his wake call. A checked error where there is none.
    static UmpireScript& Instance();

    Vec3 pitchContact{0}; ///< Where this delivery pitched; zero for a full toss.
    Vec3 padContact{0};   ///< Where it first met the pads.

    /// Starts an appeal if `padContact` is anywhere near the line of the stumps.
    void CheckForLBW();
    void StartUmpRunRight();
    void StartUmpRunLeft();
    void ResetPosition();

private:
    void Wake() override;
    void Enable() override;
    void Start() override;

    Routine LBW();
    /// Signals the decision, and after a moment makes it count.
    Routine Decide();
    static void GiveOut();
    void AskToRun(Vec3 targetEnd);
    Routine RunAside(Vec3 targetEnd);
    void TurnTo(Vec3 direction);

    Ref<UmpireAnimScript> umpireAnim;
    float speed = 0.1F;
    bool umpOnTheMove = false;
};

} // namespace dm
