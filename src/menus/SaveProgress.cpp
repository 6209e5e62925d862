#include "menus/SaveProgress.h"

#include "state/DataManager.h"
#include "state/SaveWaits.h"

namespace dm {

Routine SaveProgress(double pauseSeconds) {
    DataManager::Instance().SaveStats();
    co_await Seconds{pauseSeconds};
    co_await WhileSaving();
    DataManager::Instance().SaveMG();
    co_await WhileSaving();
}

} // namespace dm
