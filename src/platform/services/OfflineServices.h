#pragma once

#include "platform/services/GameServices.h"
#include "platform/storage/Folder.h"

#include <deque>

namespace dm {

/// Game services that keep everything in a folder, which two installations may share. They answer a few
/// frames late, as a network would, and show their views through `ServiceViews`.
///
/// "profile.toml" holds scores, achievements and the saved games' metadata, and "NAME.sav" each saved game. A
/// write to a saved game that has changed since it was opened goes to "NAME.conflict" instead, and the next
/// open has the game choose between the two.
class OfflineServices : public GameServices {
public:
    explicit OfflineServices(Folder folder) : folder(std::move(folder)) {}

    void Update() override;

    void Initialise() override;
    bool IsInitialised() const override { return initialised; }

    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void ShowLeaderboard(const std::string& leaderboard) override;

    void UnlockAchievement(const std::string& title) override;
    void ShowAchievements(std::span<const Achievement> all) override;

    void OpenSavedGame(const std::string& name, ConflictResolver resolve, OpenHandler done) override;
    void ReadSavedGame(const SavedGame& savedGame, ReadHandler done) override;
    void WriteSavedGame(const SavedGame& savedGame, Bytes data, SavedGameMetadata metadata,
                        WriteHandler done) override;

private:
    struct Answer {
        std::int64_t frame;
        std::function<void()> deliver;
    };

    void Later(std::function<void()> deliver);
    Result<Bytes> DataOf(const std::string& name) const;
    Result<SavedGame> Open(const std::string& name, const ConflictResolver& resolve) const;
    Status SettleConflict(const std::string& name, const ConflictResolver& resolve) const;
    Status Commit(const SavedGame& savedGame, const Bytes& data, const SavedGameMetadata& metadata) const;

    Folder folder;
    std::deque<Answer> answers;
    std::int64_t frame = 0;
    bool initialised = false;
};

} // namespace dm
