/*
 * Serves scores, achievements and saved games from files in one folder. Sign-in and saved game
 * requests wait in a queue, and their file work is done when `Update` reaches them; scores,
 * unlocks and views are handled at once. An opened saved game carries a hash of its content as its
 * revision. A write compares that with the file as it then is, and on a mismatch leaves a conflict
 * file for the next open to settle.
 */
#include "platform/services/OfflineServices.h"

#include "platform/device/Log.h"
#include "platform/services/ServiceViews.h"

#include <toml++/toml.h>

#include <sstream>

namespace dm {
namespace {

constexpr int kAnswerFrames = 3;
constexpr const char* kProfileFile = "/profile.toml";

std::string DataFile(const std::string& name) {
    return "/" + name + ".sav";
}

std::string ConflictFile(const std::string& name) {
    return "/" + name + ".conflict";
}

// Depends on content alone, so rewriting the same bytes is no change, and a missing file counts as
// an empty one. `std::hash` need not give the same value in another run, so a revision must not be
// stored.
std::size_t RevisionOf(const Bytes& data) {
    return std::hash<std::string>{}({data.begin(), data.end()});
}

/// Read afresh for every request, since another installation may have written to it.
toml::table ReadProfile(const Folder& folder) {
    // A missing profile is the normal first state and is not logged.
    if (!folder.Exists(kProfileFile)) return {};
    const Result<Bytes> bytes = folder.Read(kProfileFile);
    std::string problem = bytes.Error();
    try {
        if (bytes) return toml::parse(std::string(bytes->begin(), bytes->end()));
    } catch (const toml::parse_error& error) {
        problem = error.description();
    }
    // Moved away because `StoreInProfile` replaces the whole file and would otherwise overwrite
    // the unreadable content.
    const Result<std::string> aside = folder.MoveAside(kProfileFile);
    Log("{} is unreadable ({}); {}", kProfileFile, problem, aside ? "kept as " + *aside : aside.Error());
    return {};
}

// Rewrites the whole profile with one key changed, so the other sections survive. The old value of
// the key is replaced, not merged. A failed write is only logged.
template <class Value>
void StoreInProfile(const Folder& folder, std::string_view section, const std::string& key, Value value) {
    toml::table profile = ReadProfile(folder);
    // Also replaces a section that exists but is not a table, so `as_table` below cannot give
    // null.
    if (!profile[section].is_table()) profile.insert_or_assign(section, toml::table{});
    profile[section].as_table()->insert_or_assign(key, std::move(value));

    std::ostringstream stream;
    stream << profile << '\n';
    const std::string text = stream.str();
    const Status written = folder.Replace(kProfileFile, Bytes(text.begin(), text.end()));
    if (!written) Log("Game services: {}", written.Error());
}

LeaderboardView ReadLeaderboard(const Folder& folder, const std::string& name) {
    const toml::table profile = ReadProfile(folder);
    // Missing sections or keys need no check: the lookups give an empty view, and its values come
    // out as empty optionals.
    const auto entry = profile["leaderboards"][name];
    return {name, entry["best"].value<std::int64_t>(), entry["latest"].value<std::int64_t>()};
}

} // namespace

void OfflineServices::Update() {
    ++frame;
    while (!answers.empty() && answers.front().frame <= frame) {
        // Taken out of the queue before the call, because a handler may make new requests, which
        // append to `answers`.
        const std::function<void()> deliver = std::move(answers.front().deliver);
        answers.pop_front();
        deliver();
    }
}

void OfflineServices::Later(std::function<void()> deliver) {
    // A request at frame 10 is answered at frame 13. The delay is the same for all, so the queue
    // stays sorted and `Update` need only look at its front.
    answers.push_back({frame + kAnswerFrames, std::move(deliver)});
}

void OfflineServices::Initialise() {
    // An open requested right after this is queued behind it, and so already finds the sign-in
    // done.
    Later([this] { initialised = true; });
}

void OfflineServices::ReportScore(const std::string& leaderboard, std::int64_t score) {
    const LeaderboardView entry = ReadLeaderboard(folder, leaderboard);
    // Repeating the latest score saves a write. A first score gets past this, as an empty optional
    // equals no number.
    if (entry.latest == score) return;
    // With best 50 and latest 20, a report of 30 stores best 50 and latest 30. A first score
    // becomes the best itself.
    const std::int64_t best = std::max(score, entry.best.value_or(score));
    StoreInProfile(folder, "leaderboards", leaderboard, toml::table{{"best", best}, {"latest", score}});
}

void OfflineServices::ShowLeaderboard(const std::string& leaderboard) {
    ServiceViews& views = ServiceViews::Instance();
    // The view is filled before the event, since listeners read it when the event is raised.
    views.leaderboard = ReadLeaderboard(folder, leaderboard);
    views.LeaderboardRequested.Raise();
}

void OfflineServices::UnlockAchievement(const std::string& title) {
    // Needs no sign-in, and a repeated unlock stores the same value again.
    StoreInProfile(folder, "achievements", title, true);
}

void OfflineServices::ShowAchievements(std::span<const Achievement> all) {
    const toml::table profile = ReadProfile(folder);
    ServiceViews& views = ServiceViews::Instance();
    // The views are shared, so entries from the previous request would otherwise remain.
    views.achievements.clear();
    for (const auto& [title, description] : all) {
        // Titles are the keys in the profile, so an achievement whose title is changed reads as
        // locked.
        const bool unlocked = profile["achievements"][title].value_or(false);
        views.achievements.push_back({std::string(title), std::string(description), unlocked});
    }
    views.AchievementsRequested.Raise();
}

void OfflineServices::OpenSavedGame(const std::string& name, ConflictResolver resolve, OpenHandler done) {
    // The closure holds its own copies, because it runs frames later, when the caller's arguments
    // may be gone. `resolve` too is called from `Update`.
    Later([this, name, resolve = std::move(resolve), done = std::move(done)] {
        const Result<SavedGame> opened = Open(name, resolve);
        // On failure the handler gets a saved game that has the name but is not open.
        done(opened ? *opened : SavedGame{name}, opened.Error());
    });
}

void OfflineServices::ReadSavedGame(const SavedGame& savedGame, ReadHandler done) {
    // Only the name is kept, so the read gives the content at the time of the answer, whatever the
    // revision.
    Later([this, name = savedGame.name, done = std::move(done)] {
        const Result<Bytes> data = DataOf(name);
        done(data ? *data : Bytes{}, data.Error());
    });
}

void OfflineServices::WriteSavedGame(const SavedGame& savedGame, Bytes data, SavedGameMetadata metadata,
                                     WriteHandler done) {
    Later([this, savedGame, data = std::move(data), metadata = std::move(metadata), done = std::move(done)] {
        done(Commit(savedGame, data, metadata).Error());
    });
}

// A missing file counts as empty data, not as a failure, which lets a new saved game be opened and
// then written.
Result<Bytes> OfflineServices::DataOf(const std::string& name) const {
    return folder.Exists(DataFile(name)) ? folder.Read(DataFile(name)) : Bytes{};
}

Result<SavedGame> OfflineServices::Open(const std::string& name, const ConflictResolver& resolve) const {
    if (!initialised) return Failure{"not signed in"};
    // Settled before the data is read, so that the revision belongs to the version that was
    // chosen.
    if (const Status settled = SettleConflict(name, resolve); !settled) return Failure{settled.Error()};
    const Result<Bytes> data = DataOf(name);
    if (!data) return Failure{data.Error()};
    return SavedGame{name, true, RevisionOf(*data)};
}

Status OfflineServices::SettleConflict(const std::string& name, const ConflictResolver& resolve) const {
    if (!folder.Exists(ConflictFile(name))) return kDone;
    const Result<Bytes> base = DataOf(name);
    const Result<Bytes> remote = folder.Read(ConflictFile(name));
    // The game is asked only when both versions could be read.
    if (!base || !remote) return Failure{base ? remote.Error() : base.Error()};
    if (resolve(*base, *remote) == ConflictChoice::UseRemote) {
        if (Status replaced = folder.Replace(DataFile(name), *remote); !replaced) return replaced;
    }
    // Removed last: if the replacement fails, the conflict file remains and the next open asks
    // again.
    return folder.Remove(ConflictFile(name));
}

// A `SavedGame` is good for one changed write. Afterwards its revision no longer matches the file,
// so it has to be opened again before the next.
Status OfflineServices::Commit(const SavedGame& savedGame, const Bytes& data,
                               const SavedGameMetadata& metadata) const {
    const Result<Bytes> current = DataOf(savedGame.name);
    if (!current) return Failure{current.Error()};
    // If two installations open the same content and one writes, the other's revision no longer
    // matches and its data goes to the conflict file. That counts as success, and the metadata is
    // left alone.
    if (RevisionOf(*current) != savedGame.revision) return folder.Replace(ConflictFile(savedGame.name), data);

    Status written = folder.Replace(DataFile(savedGame.name), data);
    // Metadata follows only data that was written, and a failure to store it does not fail the
    // write.
    if (written) {
        StoreInProfile(
            folder, "savedGames", savedGame.name,
            toml::table{{"description", metadata.description}, {"playedMinutes", metadata.playedMinutes}});
    }
    return written;
}

} // namespace dm
