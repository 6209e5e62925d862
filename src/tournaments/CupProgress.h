#pragma once

// The beginning and the end of the cup that `GameManager::cupMode` names.
namespace dm::cups {

/// Forgets whatever a cup that was played, or only loaded, has left in the managers.
void ClearProgress();

/// The match just played was one that its loser does not come back from, other than a final.
bool IsKnockOutMatch();

/// The cup is won or lost for good: saves both career files without it, and then removes its file, so that
/// no resume can pay its reward twice or lose it. A career that could not be saved keeps the cup's file.
void Conclude();

} // namespace dm::cups
