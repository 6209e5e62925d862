/*
 * Looks for save trouble each frame and opens the dialog with it, taking no more until the player
 * closes it.
 */
#include "menus/SavingAlert.h"

#include "platform/ui/Text.h"
#include "state/DataManager.h"

namespace dm {

void SavingAlert::Close() {
    panel->SetActive(false);
}

void SavingAlert::FrameUpdate() {
    if (panel->IsActive() || DataManager::Instance().Trouble().empty()) return;
    message->SetText(DataManager::Instance().TakeTrouble());
    panel->SetActive(true);
}

} // namespace dm
