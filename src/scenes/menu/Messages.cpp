/*
 * Builds the dialogs that lie over the menu: the notice or offer of the tips script, the alert of
 * a failed backup and the alert of a failed save. FillMessage gives all three the same emblem and
 * text, and the text is returned so that the owning script can write to it. The notice has four
 * possible answers that start hidden, while the two alerts have one button that closes them.
 */
#include "menus/SavingAlert.h"
#include "menus/TipsAndSettingsScript.h"
#include "scenes/menu/MenuStage.h"
#include "state/CloudSaves.h"

namespace dm::scenes {
namespace {

using namespace theme;
using M = MainMenuScript;

/// Returns its text.
ui::Text& FillMessage(const Dialog& dialog, Sprite emblem) {
    AddImage(dialog.content, "Emblem", std::move(emblem), Square(190)).motion = motions::Pop(0.1F);
    return AddText(dialog.content, "Message", "", kSentence.Sized(46));
}

// Makes an answer that is hidden until a script activates it, so one dialog can serve as a plain
// notice or as one of several offers.
ui::Button& AddAnswer(const Dialog& dialog, std::string name, std::string label,
                      const Tone& tone = kGoldTone) {
    ui::Button& button =
        AddButton(dialog.buttons, std::move(name), {.label = std::move(label), .tone = tone});
    button.Object().SetActive(false);
    return button;
}

void AddMessagePanel(const MenuStage& stage) {
    // The tips script holds the dialog and its answers, but the accepting answers are bound to the
    // menu, which does the unlocking.
    TipsAndSettingsScript& tips = stage.tips;
    const Dialog dialog = AddDialog(stage.screens, "Notice", "", 400);
    tips.notifiPanal = dialog.root;
    tips.NoteHeader = dialog.title;
    tips.NoteMessage = FillMessage(dialog, skins::Badge("trophy", kGoldTone));

    ui::Button& decline = AddAnswer(dialog, "No", "Not now", kNavyTone);
    // OnPress returns the button, so the cue is set on the button and not on the handler.
    decline.OnPress(tips, &TipsAndSettingsScript::closeNotification).cue = ui::Cue::Cancel;
    tips.noButton = decline.Object();
    tips.yesButton = AddAnswer(dialog, "Yes", "OK").OnPress(stage.menu, &M::UnlockVenue).Object();
    tips.yesAPLButton =
        AddAnswer(dialog, "UnlockLeague", "Unlock").OnPress(stage.menu, &M::UnlockAPL).Object();
    // Bound to the unlocking first and then to the same check as the main page's Backyard button,
    // which thus follows a purchase without another press.
    tips.rulesButton = AddAnswer(dialog, "UnlockRules", "Unlock")
                           .OnPress(stage.menu, &M::UnlockBYR)
                           .OnPress(stage.menu, &M::CheckBYRunlock)
                           .Object();
    // An offer, which can be declined, wears a padlock over the notices' trophy.
    ui::Image& lock = AddLock(*dialog.content.FindChild("Emblem"), Inset(-4));
    // The padlock follows the Not now button: alpha 1 while that is active, otherwise 0. No script
    // has to switch it, but an offer shown without Not now would keep the trophy bare. The lambda
    // refers to the button's object, which belongs to the same dialog.
    lock.motion = [&offer = decline.Object()](float) {
        return ui::Flourish{.alpha = offer.IsActive() ? 1.0F : 0.0F};
    };
}

void AddCloudAlert(SceneObject& parent) {
    // CloudSaves is reached through its single instance and not through the stage, so building the
    // scene again points its panel and text at the new dialog.
    CloudSaves& cloud = CloudSaves::Instance();
    const Dialog dialog = AddDialog(parent, "CloudAlert", "Backup failed", 440);
    cloud.AlertPanel = dialog.root;
    cloud.alertText = FillMessage(dialog, skins::Badge("cloud", kRedTone));
    AddButton(dialog.buttons, "Close", {.label = "OK", .tone = kGoldTone})
        .OnPress(cloud, &CloudSaves::CloseAlertPanel);
}

} // namespace

void AddMessages(const MenuStage& stage) {
    AddMessagePanel(stage);
    AddCloudAlert(stage.screens);
    AddSavingAlert(stage.screens);
}

// The script is added to the parent and not to the dialog, so it does not depend on the panel that
// it shows and closes. Only a parent is needed, no MenuStage, which lets a screen outside the menu
// use it.
void AddSavingAlert(SceneObject& parent) {
    auto& alert = parent.Add<SavingAlert>();
    const Dialog dialog = AddDialog(parent, "SavingAlert", "Not saved", 440);
    alert.panel = dialog.root;
    alert.message = FillMessage(dialog, skins::Badge("info", kRedTone));
    AddButton(dialog.buttons, "Close", {.label = "OK", .tone = kGoldTone})
        .OnPress(alert, &SavingAlert::Close);
}

} // namespace dm::scenes
