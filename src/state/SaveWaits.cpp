/*
 * Each routine checks its `DataManager` flag again every frame until the flag clears.
 */
#include "state/SaveWaits.h"

#include "state/DataManager.h"

namespace dm {

Routine WhileSaving() {
    while (DataManager::Instance().saving) co_await NextFrame{};
}

Routine WhileLoading() {
    while (DataManager::Instance().loading) co_await NextFrame{};
}

} // namespace dm
