/*
 * Fills a leaderboard panel and an achievements panel from the data held in ServiceViews, each
 * when its own request is raised, and slides it in through its animator's flag. The texts are set
 * before the flag, so a panel never comes in with stale ones. Closing clears both flags, whichever
 * panel is open.
 */
#include "menus/ServiceScreens.h"

#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"
#include "platform/services/ServiceViews.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace dm {

void ServiceScreens::Enable() {
    Listen(ServiceViews::Instance().LeaderboardRequested, &ServiceScreens::ShowLeaderboard);
    Listen(ServiceViews::Instance().AchievementsRequested, &ServiceScreens::ShowAchievements);
}

void ServiceScreens::Close() {
    leaderboardSlide->SetBool(kShown, false);
    achievementsSlide->SetBool(kShown, false);
}

void ServiceScreens::ShowLeaderboard() {
    const LeaderboardView& board = ServiceViews::Instance().leaderboard;
    boardName->SetText(board.name);
    // A player without a score is shown 0.
    bestScore->SetText(std::to_string(board.best.value_or(0)));
    latestScore->SetText(std::to_string(board.latest.value_or(0)));
    leaderboardSlide->SetBool(kShown, true);
}

void ServiceScreens::ShowAchievements() {
    const std::vector<AchievementView>& all = ServiceViews::Instance().achievements;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The scene must supply at least as many rows as there are achievements, because `at`
        // throws past the end.
        const AchievementRow& row = rows.at(i);
        row.title->SetText(all[i].title);
        row.description->SetText(all[i].description);
        row.earnedLook->SetActive(all[i].unlocked);
    }
    const auto earned = std::ranges::count(all, true, &AchievementView::unlocked);
    earnedCount->SetText(fmt::format("{} / {}", earned, all.size()));
    achievementsSlide->SetBool(kShown, true);
}

} // namespace dm
