#pragma once

#include "platform/Platform.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace dm {

class PropAnimator;

namespace ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace ui

/// The bat shop: a carousel of the plain bat, the six brands and the bowling plans, with one button that
/// raises the brand on show by a level or buys a plan. What is bought is saved on leaving.
class BatViewer : public Component {
public:
    static constexpr int kPlainPage = 0;
    static constexpr int kPlansPage = 7;

    // These three do nothing while an upgrade burns.
    void NextBat();
    void PrevBat();
    void UpgradeBat();

    void StartMainMenu();

    Ref<SceneObject> bat;
    MaterialRef batMaterial;
    Ref<SceneObject> BrandUIImage;
    Sprite plainImage, gmImage, bosImage, abImage, bsImage, wkImage, rapImage;
    Ref<ui::Text> brandName;
    Ref<SceneObject> batLevelGO;
    Ref<ui::Text> batLevelText;
    Ref<ui::Slider> levelBar;

    Ref<SceneObject> plan, planStock;
    Ref<ui::Text> bowlingPlansText, planNumbersText;

    Ref<ui::Text> awesomePoints, pointsRequired;
    Ref<SceneObject> unlockButton;
    Ref<ui::Text> upgradeButtonText;
    Ref<ui::Text> noOfferText; ///< Lies under the button, and says why that is not there.
    Ref<ui::Button> prevButton, nextButton;
    Ref<ui::Slider> pageMarker;

    Ref<SceneObject> TransPanel;
    Ref<PropAnimator> TransAnimComp;
    Ref<SoundSource> source;
    SoundClip FireSound{"FireSound"};

private:
    void Start() override;

    void TurnTo(int page);
    void ShowBat();
    void ShowLevel(int newLevel);
    void ShowPlans();
    void ShowPoints();
    void CheckUnlockable();
    void CheckPlanPoints();

    void BuyPlan();
    Routine BatUpgrade();
    Routine MainMenu();

    Ref<ui::Image> brandImg;
    int brandNo = kPlainPage;
    int level = 0; ///< Of the bat on show; the plain one has none.
    bool backFromPlans = false;
    bool upgrading = false;
};

} // namespace dm
