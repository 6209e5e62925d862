#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace dm {

namespace ui {
class Frame;
}

/// The buttons that lead on from a match: to the next innings, a super over, or out of the scene. A cup
/// match's result goes into the cup here.
class ButtonFunctions : public Component {
public:
    /// A tied cup match goes on, in the same scene, for one more over. `gameType` and the target are already
    /// set.
    static inline Event sOver;

    /// The result panel's button.
    void nextScene();
    /// The innings break's button.
    void StartNextInnings();
    /// Leaves a running match. A cup match is saved, to resume at this ball.
    void StartLoadMainMenuWS();
    /// Leaves at once and saves nothing.
    void MainMenu();
    void HideShowSwipeGuide();

    Ref<SceneObject> loadingImage;
    Ref<ui::Frame> loadingRing;
    Ref<SceneObject> SwipeGuide;

private:
    void Enable() override;
    void FrameUpdate() override;

    void StartSuperOver();
    /// Gives the cup its overs back; false if no super over was being played.
    bool EndSuperOver();

    void BookCupMatch();
    void BookFinal();
    void StartLoadBetweenScene();

    Routine LoadBetweenScene();
    Routine LoadMainMenuWS();
    Routine SaveMiniGame();
    Routine NextInnings();

    std::optional<int> cupOvers; ///< The cup's match length, while super overs are played.
};

} // namespace dm
