#pragma once

#include "playtest/Bot.h"

#include <string>
#include <string_view>

// The ways through the menu. Each starts on the main panel unless it says otherwise.
namespace dm::playtest::menu {

/// From any scene that is on its way there: waits until the main panel answers, closing any notice.
void AwaitMain(Bot& bot);
/// Lets the screen settle, and takes its picture.
void Look(Bot& bot, const std::string& name);
void TapAndLook(Bot& bot, std::string_view control, const std::string& picture);
/// Taps the back button of that screen, such as "Settings".
void Leave(Bot& bot, std::string_view screen);

/// Goes on to the bat-or-bowl screen with the teams, overs and venue that the menu offers.
void SetUpFriendly(Bot& bot);
/// On the bat-or-bowl screen of either scene: starts, closes the tips if they come, and waits for the match.
void StartMatch(Bot& bot);
/// Waits until a match scene has replaced the menu, closing the tips if they come first.
void AwaitMatch(Bot& bot);
/// On the result panel of a match that leads back to the menu.
void LeaveResult(Bot& bot);

/// Picks a level, from 1, of the challenge with that title and waits for its scene.
void StartChallenge(Bot& bot, std::string_view title, int level);
/// Opens the settings, taps an option such as "Batting/Hard", and leaves them.
void ChangeSetting(Bot& bot, std::string_view option);

} // namespace dm::playtest::menu
