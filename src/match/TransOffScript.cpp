#include "match/TransOffScript.h"

#include "match/EventManager.h"
#include "platform/animation/PropAnimator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void TransOffScript::ResetCams() {
    CamThree->SetEnabled(false);
    CamTwo->SetEnabled(false);
    MainCam->SetEnabled(true);
    if (CSBatsmin) CSBatsmin->SetActive(false);
}

void TransOffScript::TransOff() {
    TransPanel->SetActive(false);
    // The overlay does not run while it is inactive, so it is put back to its start at once.
    TransAnimComp->JumpTo(false);
    LogoAnimComp->JumpTo(false);
    EventManager::Instance().showTrans = false;
}

} // namespace dm
