#pragma once

#include <span>

namespace dm {

class UnlockScript;

enum class ChallengeKind { Sixes, Boundaries, Blocks, SuperOver, Survival, Bottles };

/// One of the twelve challenges, and where the player's progress keeps what belongs to it.
struct ChallengeLevel {
    ChallengeKind kind;
    bool UnlockScript::*selected;
    int UnlockScript::*stars;
    /// The level that a star here opens, if any.
    bool UnlockScript::*opens = nullptr;
};

std::span<const ChallengeLevel> ChallengeLevels();
/// The challenge being played, or null.
const ChallengeLevel* SelectedChallenge(const UnlockScript& progress);
int TotalStars(const UnlockScript& progress);

} // namespace dm
