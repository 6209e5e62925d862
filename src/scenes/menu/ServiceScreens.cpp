/*
 * Builds the leaderboard and the achievements, two screens run by one ServiceScreens script on the
 * menu's object. AddServiceScreen makes the frame of both: a back button bound to Close, and a
 * slide that also governs visibility. The rest fills the content and stores the texts and rows in
 * the script, which writes the values later. The script therefore has to be added before either
 * screen is built.
 */
#include "menus/ServiceScreens.h"

#include "platform/animation/PropAnimator.h"
#include "scenes/menu/MenuStage.h"
#include "state/GameServicesScript.h"

namespace dm::scenes {
namespace {

using namespace theme;

// The title doubles as the name of the screen's object. The slide is written straight into the
// script's field that the caller passes.
Screen AddServiceScreen(SceneObject& parent, const std::string& title, ServiceScreens& script,
                        Ref<PropAnimator>& slide) {
    const Screen screen = AddScreen(parent, title, title);
    screen.back.OnPress(script, &ServiceScreens::Close);
    slide = AddSlide(screen.root, ServiceScreens::kShown, true);
    // Wraps the slide's own show function. The old one is copied into the capture before the
    // assignment, so the wrapper calls that and not itself. The alpha does not fade: an amount of
    // 0.01 already gives 1, and only 0 or less gives 0.
    slide->show = [slideBy = slide->show, &group = screen.group](float amount) {
        slideBy(amount);
        group.alpha = amount > 0 ? 1 : 0;
    };
    // The wrapper has not run yet, so the screen must be made invisible by hand. Its root is left
    // active here, unlike that of a panel from AttachPanel.
    screen.group.alpha = 0;
    return screen;
}

ui::Text& AddScore(SceneObject& column, std::string name, std::string caption, Sprite emblem, Color color) {
    // The row's name is made from a copy, since name itself is moved away only in the last
    // statement. Moving it earlier would leave the row or the text without its name.
    SceneObject& row = AddPanel(column, name + "Row", Tall(200));
    AddImage(row, "Emblem", std::move(emblem), {Left(28, 132), Fixed(132, -kLip / 2)});
    AddText(row, "Caption", std::move(caption), kHeading.Left(), {Left(188, 400), Stretch(0, kLip)});
    return AddText(row, std::move(name), "", kHeading.Sized(130).Colored(color).Right(),
                   {Right(44, 360), Stretch(0, kLip)});
}

void AddLeaderboard(SceneObject& parent, ServiceScreens& script) {
    const Screen screen = AddServiceScreen(parent, "Leaderboard", script, script.leaderboardSlide);
    SceneObject& podium = AddBox(screen.content, "Podium");
    AddShrinkingImage(podium, "Rays", Sprite("rays"), Vec2{1000}).motion = motions::Spin(8);
    // Reaches the rays as the podium's last child, so this must stay directly after they are added
    // and before the emblem.
    podium.Children().back()->Get<ui::Image>()->color = kWhite.WithAlpha(0.25F);
    AddImage(podium, "Emblem", Sprite("ranking"), Square(520));

    script.boardName = AddBanner(screen.content, "BoardName", "", Tall(140), kTealTone);
    script.bestScore =
        AddScore(screen.content, "Best", "Your best", skins::Badge("crown", kGoldTone), kGoldText);
    script.latestScore =
        AddScore(screen.content, "Latest", "Your latest", skins::Badge("stats", kBlueTone), kWhite);
    AddText(screen.content, "Note",
            "Win matches and challenges to raise your ranking. Offline, the board holds your scores alone.",
            kSentence.Colored(kMuted), {Stretch(60), Fixed(160)});
}

// Lays a row out in both states. The Earned plate, with its medal and tick, is added over the grey
// lock, and the medal has the same place as the lock and so covers it. The texts are added after
// the plate, which keeps them readable in either state. The script gets the title, the description
// and the plate to switch.
ServiceScreens::AchievementRow AddAchievement(SceneObject& list) {
    constexpr Place kEmblem{Left(14, 76), Fixed(76)};
    SceneObject& row = AddPlate(list, "Achievement", skins::Rounded(18), kPanel);
    AddImage(row, "Emblem", skins::Badge("lock", kGreyTone), kEmblem);
    SceneObject& earned = AddPlate(row, "Earned", skins::Rounded(18), kLine);
    AddImage(earned, "Emblem", skins::Badge("medal", kGoldTone), kEmblem);
    AddIcon(earned, "check", {Right(28, 56), Fixed(56)}, kGreenTone.top);
    const ui::Span words = Stretch(108, 100);
    return {AddText(row, "Title", "", kName.Sized(44).Left(), {words, Fixed(44, -18)}),
            AddText(row, "Description", "", kCaption.Sized(29).Left(), {words, Fixed(36, 22)}), earned};
}

void AddAchievements(SceneObject& parent, ServiceScreens& script) {
    const Screen screen = AddServiceScreen(parent, "Achievements", script, script.achievementsSlide);
    script.earnedCount = AddHeaderCount(screen, skins::Badge("medal", kGoldTone));
    SceneObject& list = AddBox(screen.content, "List", {}, Column(8));
    // One row for each achievement, in order, so that rows[i] stands for achievement i. The rows
    // are appended, so the list must be empty beforehand.
    for (int i = 0; i < GameServicesScript::kAchievementCount; ++i)
        script.rows.push_back(AddAchievement(list));
}

} // namespace

void AddServiceScreens(const MenuStage& stage) {
    auto& script = stage.menu.Object().Add<ServiceScreens>();
    AddLeaderboard(stage.screens, script);
    AddAchievements(stage.screens, script);
}

} // namespace dm::scenes
