/*
 * Lets the player browse teams and change their level-ups. ShowTeam passes the team's index to
 * Teams and has its stats worked out, NextTeam redraws the screen, and CheckUpgrade decides which
 * buttons work. A skill button records the choice and opens a dialog; confirming it starts a
 * routine that changes the counts and points, saves, and redraws. `changing` stays set through
 * that routine, so a second change cannot begin. The counts, redo tokens and points themselves are
 * kept in UnlockScript and GameManager.
 */
#include "menus/TeamLevelUpScript.h"

#include "match/PlayerLooks.h"
#include "menus/SaveProgress.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PropAnimator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/TeamTable.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"

#include <fmt/core.h>

namespace dm {
namespace {

/// Awesome points, by the level-ups that the team has already.
constexpr std::array<int, kMaxTeamLevel> kPrices{500, 750, 1100, 1500, 2000};

// Team numbers start at 1, while `i` and the lists by team start at 0.
constexpr int kAllStarsIndex = kAllStarsTeam - 1;
constexpr int kFirstLeagueIndex = kFirstLeagueTeam - 1;

constexpr Vec3 kFxPlace{0, -0.615F, -0.003F};
constexpr Vec3 kFxEuler{-90, 0, 0};
constexpr Vec3 kBatFlashPlace{-0.126F, 0.615F, 0};
constexpr Vec3 kBallFlashPlace{0.153F, 0.624F, 0};
constexpr double kReachSeconds = 0.8;
constexpr double kActSeconds = 2;
constexpr double kSettleSeconds = 0.3;

// Start sets the close-up tiling and MainMenu puts back the other, which matches the one
// StadiumScript uses.
constexpr Vec2 kCloseUpGrassTiling{1, 1};
constexpr Vec2 kMatchGrassTiling{12, 12};

struct SkillWords {
    const char* title;
    const char* benefit;
};

/// By `Skill`.
constexpr std::array<SkillWords, 3> kSkillWords{{
    {"BATTING", "Improve shot timing and running speed between the wickets"},
    {"FIELDING", "Improve speed and skill including throw speed and accuracy"},
    {"BOWLING", "Improve bowling skills increasing wicket chances"},
}};

// The codes of `PlayerLooks::Dress`.
enum Skin { Lite = 1, Dark, Ind, Med };
enum Beard { Shaven = 0, ShortAndMoustache = 1, Long = 4, ShortAndGoatee = 6 };
enum Hair { Black, Brown, Light, Ginger };

// A team that names only a skin gets a shaven face and brown hair.
struct ModelLooks {
    Skin skin;
    Beard beard = Shaven;
    Hair hair = Brown;
};

// clang-format off
/// By team.
constexpr std::array<ModelLooks, kTeamCount> kModels{{
    {Lite}, {Lite}, {Med, ShortAndMoustache, Black}, {Lite, ShortAndGoatee, Light}, {Lite},
    {Ind}, {Med}, {Dark}, {Ind}, {Dark},
    {Lite}, {Med, Long, Black}, {Med, Shaven, Black}, {Lite, ShortAndMoustache, Ginger}, {Lite},
    {Lite}, {Med}, {Med}, {Med}, {Med},
    {Ind}, {Med, ShortAndMoustache, Black}, {Lite, ShortAndGoatee, Light},
}};
// clang-format on

void ShowLevel(ui::Text& number, ui::Slider& levelled, float level, ui::Slider& base, float baseLevel) {
    // Only the number is rounded: a level of 3.6 reads 4, while its bar stands at 3.6.
    number.SetNumber(RoundToInt(level));
    levelled.SetValue(level);
    base.SetValue(baseLevel);
}

void CheckAllTeamsAchievement() {
    UnlockScript& unlocks = UnlockScript::Instance();
    const auto levelled = std::ranges::count_if(unlocks.tmL, [](int levelUps) { return levelUps >= 1; });
    if (levelled < kTeamCount - 1) return; // the all-stars take no level-ups
    GameServicesScript::Instance().UnlockOnce(unlocks.allTeamsAch, &GameServicesScript::UnlockAllTeams);
}

} // namespace

void TeamLevelUpScript::Start() {
    fXAnimComp->SetBool("Smashed", false);
    for (const auto& hidden : {fXSprite, notifiPanel, bat, ball}) hidden->SetActive(false);
    grass->tiling = kCloseUpGrassTiling;
    ShowPoints();
    SetRedoMode(false);
    // Has to come before IsInt, which leads to ShowTeam and its use of `teams`.
    teams = FindByTag<Teams>("TeamsTag");
    IsInt();
}

void TeamLevelUpScript::SetStandInState(STANDINSTATE state) {
    State = state;
    AnimComp->SetInt("StandInState", state);
}

void TeamLevelUpScript::Next() {
    Browse(1);
}

void TeamLevelUpScript::Back() {
    Browse(-1);
}

void TeamLevelUpScript::IsInt() {
    APL = false;
    ShowTeam(0);
}

void TeamLevelUpScript::IsAPL() {
    APL = true;
    ShowTeam(kFirstLeagueIndex);
}

void TeamLevelUpScript::Browse(int step) {
    const int first = APL ? kFirstLeagueIndex : 0;
    const int count = int(APL ? aplSprites.size() : intSprites.size());
    // Wraps round within the open list. Adding `count` keeps the left side of % from going
    // negative: in a list of 10, stepping back from the first gives (0 - 1 + 10) % 10 = 9, the
    // last.
    ShowTeam(first + (i - first + step + count) % count);
}

void TeamLevelUpScript::ShowTeam(int index) {
    // levelStatsCheck is passed no team, so the index goes into `teams` first. The check in turn
    // precedes NextTeam, which draws the levels but does not work them out.
    i = teams->t = index;
    teams->levelStatsCheck();
    NextTeam();
}

// Redraws the screen for the team at `i` and does not itself move to another one. FinishChange
// relies on this to refresh the screen after a change.
void TeamLevelUpScript::NextTeam() {
    UnlockScript& unlocks = UnlockScript::Instance();
    unlocks.t = i;
    aplTeamsImg->SetActive(APL);
    intTeams->SetEnabled(!APL);
    // The league's pictures have a list of their own that starts at 0, so the index of the first
    // league team is subtracted for it.
    if (APL)
        aplTeams->Show(aplSprites.at(i - kFirstLeagueIndex));
    else
        intTeams->Show(intSprites.at(i));
    teamName->SetText(std::string(TeamByNumber(i + 1).name));
    // The all-stars are shown at the top level whatever their count says, since they cannot be
    // levelled up.
    teamLVL->SetNumber(i == kAllStarsIndex ? kMaxTeamLevel : unlocks.tmL.at(i));

    if (IsLocked()) {
        ShowSilhouette();
    } else {
        DressModel();
        ShowLevels();
    }
    CheckUpgrade();
}

void TeamLevelUpScript::DressModel() {
    // A silhouette shown earlier has replaced both materials, so they are put back for each team
    // that is not locked.
    clothesRender->material = kitMaterial;
    skinRender->material = skinMaterial;
    kitMaterial->texture = Texture(std::string(TeamByNumber(i + 1).kit));
    const ModelLooks& model = kModels.at(i);
    looks->Dress(model.skin, model.beard, model.hair);
}

void TeamLevelUpScript::ShowLevels() {
    const GameManager& game = GameManager::Instance();
    ShowLevel(*batLeveltext, *batSliderLvlUp, float(game.batTeamLvl), *batSlider, teams->batLvlBase);
    ShowLevel(*fieldLeveltext, *fieldSliderLvlUp, game.fieldLevel, *fieldSlider, teams->fieldLvlBase);
    ShowLevel(*bowlLeveltext, *bowlSliderLvlUp, teams->bwlLevel, *bowlSlider, teams->bwlLevelBase);
}

void TeamLevelUpScript::ShowSilhouette() {
    clothesRender->material = skinRender->material = flatMaterial;
    for (const auto& piece : facialHair) piece->material = flatMaterial;
    // ShowLevels is skipped for a locked team, so the numbers and both bars of each skill are
    // overwritten here; otherwise those of the previous team would stay.
    for (const auto& number : {batLeveltext, fieldLeveltext, bowlLeveltext}) number->SetText("?");
    for (const auto& bar :
         {batSlider, fieldSlider, bowlSlider, batSliderLvlUp, fieldSliderLvlUp, bowlSliderLvlUp})
        bar->SetValue(0);
}

bool TeamLevelUpScript::IsLocked() const {
    // No team but the all-stars can be locked.
    return i == kAllStarsIndex && !UnlockScript::Instance().allStars;
}

// Works out afresh which buttons may be pressed, so it has to follow each change of team, points,
// tokens or redo mode. Browsing during a level change also ends up here, and `changing` then keeps
// the skill buttons off.
void TeamLevelUpScript::CheckUpgrade() {
    const int redos = UnlockScript::Instance().redos;
    redoButton->SetActive(redos > 0);
    noOfRedos->SetNumber(redos);
    // Using up the last token ends redo mode here, before `redo` is read for the skill buttons
    // below.
    if (redos < 1) SetRedoMode(false);

    pointsRequired->SetText(PriceLine());
    // A redo needs no points, but the all-stars have no level-ups to take back.
    SetSkillButtons(!changing && i != kAllStarsIndex && (redo || CanLevelUp()));
    CheckAllTeamsAchievement();
}

std::string TeamLevelUpScript::PriceLine() const {
    if (IsLocked()) return "Complete Rule Them All challenge to unlock";
    if (i == kAllStarsIndex) return "No leveling up";
    const std::optional<int> price = Price();
    return price ? fmt::format("{} Points to levelup", *price) : "No more levelup's available for this team";
}

std::optional<int> TeamLevelUpScript::Price() const {
    const auto levelUps = std::size_t(UnlockScript::Instance().tmL.at(i));
    // The level-ups already held pick the next price: none gives 500 and three gives 1500. Five is
    // past the end of the list, so there is no price.
    if (i == kAllStarsIndex || levelUps >= kPrices.size()) return std::nullopt;
    return kPrices[levelUps];
}

bool TeamLevelUpScript::CanLevelUp() const {
    const std::optional<int> price = Price();
    // Points equal to the price are enough; a team without a price can never level up.
    return price && GameManager::Instance().aPoints >= *price;
}

void TeamLevelUpScript::SetSkillButtons(bool interactable) {
    for (const auto& button : {batUpgrade, fieldUpgrade, bowlUpgrade}) button->SetInteractable(interactable);
}

void TeamLevelUpScript::SetRedoMode(bool on) {
    redo = on;
    for (const auto& marker : {redoBatImg, redoFieldImg, redoBowlImg}) marker->SetActive(on);
}

void TeamLevelUpScript::ShowPoints() {
    // Padded with zeros to six digits, so 750 reads 000750.
    awesomePoints->SetText(fmt::format("{:06}", GameManager::Instance().aPoints));
}

void TeamLevelUpScript::BatLvlupButton() {
    Choose(Skill::Batting);
}

void TeamLevelUpScript::FieldLvlupButton() {
    Choose(Skill::Fielding);
}

void TeamLevelUpScript::BowlLvlupButton() {
    Choose(Skill::Bowling);
}

void TeamLevelUpScript::Choose(Skill skill) {
    chosen = skill;
    if (redo)
        AskToReallocate();
    else
        AskToLevelUp();
    // The buttons stay off while the dialog is open. Closing it or finishing the change runs
    // CheckUpgrade, which sets them again.
    SetSkillButtons(false);
}

void TeamLevelUpScript::AskToLevelUp() {
    const SkillWords& words = kSkillWords.at(std::size_t(chosen));
    lvlTypetext->SetText(words.title);
    lvlTypeDetailstext->SetText(words.benefit);
    notifiPanel->SetActive(true);
}

void TeamLevelUpScript::AskToReallocate() {
    lvlDownTypetext->SetText(fmt::format("REALLOCATE {} SKILL", kSkillWords.at(std::size_t(chosen)).title));
    lvlDownTypeDetailstext->SetText("Remove 1 levelup to be used elsewhere");
    reallocatePanel->SetActive(true);
}

void TeamLevelUpScript::CloseNotifi() {
    notifiPanel->SetActive(false);
    CheckUpgrade();
}

void TeamLevelUpScript::CloseReallocate() {
    reallocatePanel->SetActive(false);
    CheckUpgrade();
}

void TeamLevelUpScript::activateReallocate() {
    // Without a token the mode does not stay on, as CheckUpgrade switches it straight off again.
    SetRedoMode(!redo);
    CheckUpgrade();
}

void TeamLevelUpScript::Levelup() {
    // Checked again at the moment of buying, because Pay takes the price with `value()`, which
    // throws when there is none. A refusal just closes the dialog.
    if (changing || !CanLevelUp()) return CloseNotifi();
    // Set before the routine starts, so a second press is turned away above. FinishChange clears
    // it.
    changing = true;
    notifiPanel->SetActive(false);
    switch (chosen) {
    case Skill::Batting: return StartRoutine(LevelUpBat());
    case Skill::Fielding: return StartRoutine(LevelUpField());
    case Skill::Bowling: return StartRoutine(LevelUpBowl());
    }
}

Routine TeamLevelUpScript::LevelUpBat() {
    Pay(UnlockScript::Instance().tm, STANDINSTATE::BATLVL);
    co_await Conjure(bat, kBatFlashPlace);
    co_await FinishChange();
}

Routine TeamLevelUpScript::LevelUpField() {
    Pay(UnlockScript::Instance().tmf, STANDINSTATE::FIELDLVL);
    // Fielding has no prop to conjure, so a plain wait gives the act its time.
    co_await Seconds{kActSeconds};
    co_await FinishChange();
}

Routine TeamLevelUpScript::LevelUpBowl() {
    Pay(UnlockScript::Instance().tmb, STANDINSTATE::BOWLLVL);
    co_await Conjure(ball, kBallFlashPlace);
    co_await FinishChange();
}

void TeamLevelUpScript::Pay(TeamLevels& skillCounts, STANDINSTATE act) {
    SetStandInState(act);
    fx.Copy(stage->LocalToWorld(kFxPlace), FromEuler(kFxEuler));
    // The price must be read before the count goes up. A team with two level-ups pays 1100 here;
    // after the increment it would be charged 1500, and a team buying its fifth would find no
    // price at all.
    GameManager::Instance().aPoints -= Price().value();
    ++UnlockScript::Instance().tmL.at(i);
    ++skillCounts.at(i);
    // Needed because the redraw at the end of the change goes through NextTeam, which does not
    // work the stats out again.
    teams->levelStatsCheck();
}

/// A flash puts `prop` into the hand that the model player has raised to `place`.
Routine TeamLevelUpScript::Conjure(Ref<SceneObject> prop, Vec3 place) {
    // The act takes 3.1 seconds: 0.8 for the hand to go up, 2 with flash and prop both showing,
    // and 0.3 with the prop alone before it goes too.
    co_await Seconds{kReachSeconds};
    fXSprite->SetLocalPosition(place).SetActive(true);
    fXAnimComp->SetBool("Smashed", true);
    prop->SetActive(true);
    co_await Seconds{kActSeconds};
    fXAnimComp->SetBool("Smashed", false);
    fXSprite->SetActive(false);
    co_await Seconds{kSettleSeconds};
    prop->SetActive(false);
}

void TeamLevelUpScript::LevelDown() {
    // While another change is running, the request is dropped and only its dialog is closed.
    if (changing) return CloseReallocate();
    changing = true;
    reallocatePanel->SetActive(false);
    switch (chosen) {
    case Skill::Batting: return StartRoutine(LevelDownBat());
    case Skill::Fielding: return StartRoutine(LevelDownField());
    case Skill::Bowling: return StartRoutine(LevelDownBowl());
    }
}

Routine TeamLevelUpScript::LevelDownBat() {
    // Taking back has no act of its own, so the routine goes straight on to the save.
    TakeBack(UnlockScript::Instance().tm);
    co_await FinishChange();
}

Routine TeamLevelUpScript::LevelDownField() {
    TakeBack(UnlockScript::Instance().tmf);
    co_await FinishChange();
}

Routine TeamLevelUpScript::LevelDownBowl() {
    TakeBack(UnlockScript::Instance().tmb);
    co_await FinishChange();
}

/// The refund is the price of the team's latest level-up, whichever skill that went to.
void TeamLevelUpScript::TakeBack(TeamLevels& skillCounts) {
    UnlockScript& unlocks = UnlockScript::Instance();
    int& levelUps = unlocks.tmL.at(i);
    // The chosen skill must itself have a level-up to give, not just the team. If a test fails,
    // nothing is altered and no token is spent, but the calling routine still runs FinishChange,
    // which frees the screen.
    if (unlocks.redos < 1 || skillCounts.at(i) < 1 || levelUps < 1 || levelUps > kMaxTeamLevel) return;
    --unlocks.redos;
    --skillCounts.at(i);
    --levelUps;
    // `levelUps` has already gone down, so it now points at the price of the step just removed:
    // going from 3 to 2 refunds `kPrices[2]`, 1100. The upper limit tested above keeps this index
    // inside the list.
    GameManager::Instance().aPoints += kPrices.at(levelUps);
    teams->levelStatsCheck();
}

// Ends both kinds of change. The new points show at once, but further changes wait for the save.
// `changing` must be cleared before NextTeam, or CheckUpgrade would leave the skill buttons off.
Routine TeamLevelUpScript::FinishChange() {
    SetStandInState(STANDINSTATE::IDLE);
    ShowPoints();
    co_await SaveProgress();
    changing = false;
    NextTeam();
}

void TeamLevelUpScript::StartMainMenu() {
    StartRoutine(MainMenu());
}

Routine TeamLevelUpScript::MainMenu() {
    // The menu is loaded only after the save has ended, and the close-up grass keeps its tiling
    // until then.
    co_await SaveProgress();
    grass->tiling = kMatchGrassTiling;
    GameManager::Instance().LoadMainMenu();
}

} // namespace dm
