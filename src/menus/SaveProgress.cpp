#include "menus/SaveProgress.h"

#include "state/DataManager.h"
#include "state/SaveWaits.h"

namespace dm {

Routine SaveProgress() {
    constexpr double kPauseSeconds = 0.5;
    DataManager::Instance().SaveStats();
    co_await Seconds{kPauseSeconds};
    co_await WhileSaving();
    DataManager::Instance().SaveMG();
    co_await WhileSaving();
}

} // namespace dm
