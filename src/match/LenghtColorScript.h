#pragma once

#include "platform/Platform.h"
#include "platform/ui/Sprite.h"

#include <array>

namespace dm {

namespace ui {
class Image;
}

class TouchBowlingScript;

/// Tells the player what is being bowled: an icon for the delivery, a strip of the over's balls and the
/// bouncers that are left. It sits on the icon's object.
class LenghtColorScript : public Component {
public:
    // The icon appears as the computer's bowler runs in.
    void OutSwingUI() { StartRoutine(ShowAfterDelay(outSwing)); }
    void InSwingUI() { StartRoutine(ShowAfterDelay(inSwing)); }
    void OffSpinUI() { StartRoutine(ShowAfterDelay(offSpin)); }
    void WristSpinUI() { StartRoutine(ShowAfterDelay(wristSpin)); }
    void StraightUI() { StartRoutine(ShowAfterDelay(straight)); }
    void HideDeliveryUI() { StartRoutine(ShowAfterDelay(hiddenD)); }

    // The icon appears at once, and the strip's next mark is chosen.
    void SlowUI() { ShowNow(slow, slowDir); }
    void ShortUI() { ShowNow(shortInd, downDir); }
    void OutSwingUIP() { ShowNow(outSwing, outSwingDir); }
    void InSwingUIP() { ShowNow(inSwing, inSwingDir); }
    void OffSpinUIP() { ShowNow(offSpin, outSwingDir); }
    void WristSpinUIP() { ShowNow(wristSpin, inSwingDir); }
    void SlowUIP() { ShowNow(slow, slowDir); }
    void StraightUIP() { ShowNow(straight, straightDir); }

    /// Marks ball `ballNo` of the over on the strip.
    void DeliveryDir();
    /// Shows the marks of the first `ballNo` balls again.
    void ShowDilDir();
    void StartHideDilDir();
    /// Shows how many bouncers the over has left, and tells the swipe input whether one may be bowled.
    void NumberOfBouncesLeft();

    int ballNo = 0;         ///< balls bowled in the over; set it before each strip operation
    bool dirHidden = false; ///< the strip is hidden, or about to be

    Sprite inSwing, outSwing, offSpin, wristSpin, slow, straight, shortInd, hiddenD;
    Sprite inSwingDir, outSwingDir, straightDir, slowDir, downDir;
    std::array<Ref<ui::Image>, 7> dirImg;
    Ref<ui::Image> bouncerA;
    Ref<ui::Image> bouncerB;

private:
    void Wake() override;

    void ShowNow(const Sprite& icon, const Sprite& direction);
    Routine ShowIcon(Sprite icon);
    Routine ShowAfterDelay(Sprite icon);
    Routine HideDilDir();

    Ref<ui::Image> imgInd;
    Ref<TouchBowlingScript> TouchBowlScript;
    Sprite currentDirSprite;
};

} // namespace dm
