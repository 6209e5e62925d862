#pragma once

#include "platform/Platform.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"
#include "state/TeamNumbers.h"

#include <array>
#include <optional>
#include <vector>

namespace dm {

class Animator;
class MeshRenderer;
class PlayerLooks;
class PropAnimator;
class Teams;

namespace ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace ui

/// The levelling screen: browses the teams, sells each up to five level-ups in batting, fielding or bowling,
/// and takes one back for a redo token. A model player in the team's kit acts each level-up out.
class TeamLevelUpScript : public Component {
public:
    enum class STANDINSTATE { IDLE, BATLVL, FIELDLVL, BOWLLVL };

    void Next();
    void Back();
    void IsInt();
    void IsAPL();

    // Each asks to confirm a level-up or, in redo mode, taking one back.
    void BatLvlupButton();
    void FieldLvlupButton();
    void BowlLvlupButton();

    /// Buys the level-up for the team on show, if that team may have one and the points cover it.
    void Levelup();
    void CloseNotifi();
    /// Switches redo mode on or off. It also ends with the last token.
    void activateReallocate();
    void LevelDown();
    void CloseReallocate();

    void StartMainMenu();

    STANDINSTATE StandInState() const { return State; }

    // The model player.
    Ref<Animator> AnimComp;
    Ref<PlayerLooks> looks;
    MaterialRef kitMaterial, skinMaterial;
    MaterialRef flatMaterial; ///< Makes him a silhouette.
    Ref<MeshRenderer> skinRender, clothesRender;
    std::vector<Ref<MeshRenderer>> facialHair;
    Ref<SceneObject> bat, ball;
    MaterialRef grass;

    // The effects of a level-up, placed in the space of `stage`, whose origin is at his waist.
    Ref<SceneObject> stage;
    ObjectTemplate fx;
    Ref<SceneObject> fXSprite; ///< A child of `stage`.
    Ref<PropAnimator> fXAnimComp;

    Ref<ui::Text> pointsRequired, awesomePoints, teamName, teamLVL;
    Ref<ui::Image> intTeams, aplTeams;
    Ref<SceneObject> aplTeamsImg;
    std::array<Sprite, kAllStarsTeam> intSprites;
    std::array<Sprite, kTeamCount - kAllStarsTeam> aplSprites;

    Ref<ui::Button> batUpgrade, fieldUpgrade, bowlUpgrade;
    Ref<ui::Slider> batSlider, fieldSlider, bowlSlider;                ///< Before any level-up.
    Ref<ui::Slider> batSliderLvlUp, fieldSliderLvlUp, bowlSliderLvlUp; ///< With the level-ups.
    Ref<ui::Text> batLeveltext, fieldLeveltext, bowlLeveltext;

    Ref<SceneObject> redoButton;
    Ref<ui::Text> noOfRedos;
    Ref<SceneObject> redoBatImg, redoFieldImg, redoBowlImg;

    Ref<SceneObject> notifiPanel;
    Ref<ui::Text> lvlTypetext, lvlTypeDetailstext;
    Ref<SceneObject> reallocatePanel;
    Ref<ui::Text> lvlDownTypetext, lvlDownTypeDetailstext;

private:
    enum class Skill { Batting, Fielding, Bowling };

    void Start() override;
    void SetStandInState(STANDINSTATE state);

    void Browse(int step);
    void ShowTeam(int index);
    void NextTeam();
    void DressModel();
    void ShowLevels();
    void ShowSilhouette();
    bool IsLocked() const;

    void CheckUpgrade();
    std::string PriceLine() const;
    /// Of the next level-up for the team on show; none if it can have no more.
    std::optional<int> Price() const;
    bool CanLevelUp() const;
    void SetSkillButtons(bool interactable);
    void SetRedoMode(bool on);
    void ShowPoints();

    void Choose(Skill skill);
    void AskToLevelUp();
    void AskToReallocate();

    Routine LevelUpBat();
    Routine LevelUpField();
    Routine LevelUpBowl();
    void Pay(TeamLevels& skillCounts, STANDINSTATE act);
    Routine Conjure(Ref<SceneObject> prop, Vec3 place);
    Routine LevelDownBat();
    Routine LevelDownField();
    Routine LevelDownBowl();
    void TakeBack(TeamLevels& skillCounts);
    Routine FinishChange();
    Routine MainMenu();

    STANDINSTATE State = STANDINSTATE::IDLE;
    Ref<Teams> teams;
    int i = 0;        ///< The number of the team on show, minus one.
    bool APL = false; ///< The league's list is being browsed.
    bool redo = false;
    bool changing = false; ///< A level change is being acted out or saved.
    Skill chosen = Skill::Batting;
};

} // namespace dm
