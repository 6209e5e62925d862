#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace dm {

struct ChallengePreset;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// The menu's twelve challenges: shows the stars won and the levels opened, and sets up the one that is
/// picked.
class MiniGamesScript : public Component {
public:
    static constexpr std::size_t kStarsPerLevel = 3;
    static constexpr std::size_t starLength = 12 * kStarsPerLevel;
    static constexpr std::size_t kLockedLevels = 6;

    void CheckStars();

    // Each writes its whole set-up and shows its card.
    void SuperOverL1();
    void SuperOverL2();
    void SuperSixL1();
    void SuperSixL2();
    void SuperBoundrysL1();
    void SuperBoundrysL2();
    void SuperBlockL1();
    void SuperBlockL2();
    void SurvivalL1();
    void SurvivalL2();
    void SurvivalL3();
    void BottleBowl();

    void LoadMiniGame();
    void CancelMiniGame();

    /// Three for each level: boundaries, over, block, sixes and survival 1; boundaries, over, block, survival
    /// and sixes 2; survival 3; bottles.
    std::array<Ref<ui::Image>, starLength> stars;
    /// Boundaries 2, over 2, block 2, survival 2, survival 3, sixes 2.
    std::array<Ref<ui::Button>, kLockedLevels> lUpButtons;
    std::array<Ref<ui::Image>, kLockedLevels> locks;
    Ref<ui::Text> starCount;
    Ref<SceneObject> MiniPlayPanel;
    Ref<ui::Text> miniTitle, miniInfo;
    Ref<SceneObject> loadingImage;

private:
    void Start() override;

    void checkLevelUnlock();
    void Choose(const ChallengePreset& preset);
};

} // namespace dm
