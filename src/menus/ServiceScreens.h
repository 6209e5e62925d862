#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace dm {

class PropAnimator;
namespace ui {
class Text;
}

/// Shows the leaderboard and the achievements for game services that have no screens of their own.
class ServiceScreens : public Component {
public:
    static constexpr const char* kShown = "Shown"; ///< The parameter of both slides.

    struct AchievementRow {
        Ref<ui::Text> title;
        Ref<ui::Text> description;
        Ref<SceneObject> earnedLook;
    };

    void Close();

    Ref<PropAnimator> leaderboardSlide;
    Ref<ui::Text> boardName, bestScore, latestScore;

    Ref<PropAnimator> achievementsSlide;
    std::vector<AchievementRow> rows;
    Ref<ui::Text> earnedCount;

private:
    void Enable() override;

    void ShowLeaderboard();
    void ShowAchievements();
};

} // namespace dm
