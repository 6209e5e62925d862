#include "menus/SaveProgress.h"

#include "state/DataManager.h"
#include "state/SaveWaits.h"

namespace dm {

Routine SaveProgress(double pauseSeconds) {
    // Both files hold the points, and a load takes the challenges' last: a game closed between the two saves
    // would have its purchase refunded.
    DataManager::Instance().SaveStats();
    co_await WhileSaving();
    DataManager::Instance().SaveMG();
    co_await WhileSaving();
    co_await Seconds{pauseSeconds};
}

} // namespace dm
