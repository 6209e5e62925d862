#pragma once

#include "platform/storage/Bytes.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace dm {

struct Achievement {
    std::string_view title;
    std::string_view description;
};

/// A cloud saved game, as an open delivers it.
struct SavedGame {
    std::string name;
    bool isOpen = false;
    std::size_t revision = 0; ///< Tells the service which version a write means to replace.
};

struct SavedGameMetadata {
    std::string description;
    int playedMinutes = 0;
};

enum class ConflictChoice { UseBase, UseRemote };

/// Leaderboards, achievements and cloud saved games. Handlers are called from `Update`, never from inside the
/// request, and at most once; their `error` is empty on success.
class GameServices {
public:
    using ConflictResolver = std::function<ConflictChoice(const Bytes& baseData, const Bytes& remoteData)>;
    using OpenHandler = std::function<void(const SavedGame& savedGame, const std::string& error)>;
    using ReadHandler = std::function<void(const Bytes& data, const std::string& error)>;
    using WriteHandler = std::function<void(const std::string& error)>;

    virtual ~GameServices() = default;

    /// Called once a frame, to deliver the answers that have come.
    virtual void Update() = 0;

    /// Starts signing in, which ends on a later frame.
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;

    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;

    /// May be called before the sign-in has ended; the unlock is not lost.
    virtual void UnlockAchievement(const std::string& title) = 0;
    virtual void ShowAchievements(std::span<const Achievement> all) = 0;

    /// If there are two conflicting versions, `resolve` first chooses the one to keep.
    virtual void OpenSavedGame(const std::string& name, ConflictResolver resolve, OpenHandler done) = 0;
    /// A saved game that was never written has no data.
    virtual void ReadSavedGame(const SavedGame& savedGame, ReadHandler done) = 0;
    virtual void WriteSavedGame(const SavedGame& savedGame, Bytes data, SavedGameMetadata metadata,
                                WriteHandler done) = 0;
};

} // namespace dm
