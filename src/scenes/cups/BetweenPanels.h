#pragma once

#include "scenes/cups/CupKit.h"
#include "tournaments/BetweenMatchesScript.h"

// The panels of the scene between two matches. Each is added inactive, and wired to the script.
namespace dm::scenes::between {

/// The shape that the panels share, over the dimmed ground: a picture, a banner, the panel's own column and
/// the button that leads on. The picture takes whatever height the column leaves.
struct CupPage {
    SceneObject& root;
    SceneObject& picture;
    SceneObject& column;
};
CupPage AddCupPage(SceneObject& canvas, std::string name, CupMode mode);
CupPage AddBlankPage(SceneObject& canvas, std::string name, std::string title, const theme::Tone& tone);
/// Ends the page with its button, "Continue".
ui::Button& FinishPage(const CupPage& page);

void AddTables(SceneObject& canvas, BetweenMatchesScript& script);
/// After the tables, which they replace.
void AddBrackets(SceneObject& canvas, BetweenMatchesScript& script);
void AddKnockedOutNotice(SceneObject& canvas, BetweenMatchesScript& script);
/// The trophies on their podium in front of `camera`, the confetti, and the words over them.
void AddCeremony(SceneObject& canvas, BetweenMatchesScript& script, const SceneObject& camera);

} // namespace dm::scenes::between
