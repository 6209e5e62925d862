/*
 * Checks what the save files bring back after a restart, a failed file call or damage. The
 * parameterised tests run once for each FileCase: FillFields puts telling values into the
 * managers, Fields encodes what the file would carry, and comparing those bytes across
 * FieldsAfterRestart shows whether anything was lost. FailingFileSystem goes into the
 * DataManager's folder to break a save at a chosen call, and a loop moves that point along until a
 * save gets through. The remaining tests look at what loading a cup or the career does to the
 * managers.
 */
#include "state/StateTest.h"

#include <cerrno>
#include <functional>

namespace dm {
namespace {

/// Lets a number of calls through and fails the next; after a "crash", every later call fails too.
class FailingFileSystem : public FileSystem {
public:
    FailingFileSystem(int goodCalls, bool crash) : goodCalls(goodCalls), crash(crash) {}

    // Below zero means that a call beyond the good ones was made, so a save that used exactly the
    // allowed number has not failed.
    bool HasFailed() const { return goodCalls < 0; }

    int Open(const std::string& path) override { return Fails() ? -1 : FileSystem::Open(path); }
    int Create(const std::string& path) override { return Fails() ? -1 : FileSystem::Create(path); }
    int Sync(int file) override { return Fails() ? -1 : FileSystem::Sync(file); }
    int Remove(const std::string& path) override { return Fails() ? -1 : FileSystem::Remove(path); }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails() ? -1 : FileSystem::Rename(from, to);
    }
    int Close(int file) override {
        // Closes for real even when a failure is reported, so that no descriptor stays open over
        // the many runs.
        FileSystem::Close(file);
        return Fails() ? -1 : 0;
    }
    /// Takes only a part at a time, so that a file can be left half written.
    std::ptrdiff_t Write(int file, std::span<const std::uint8_t> bytes) override {
        // Each part counts as a call: 5000 bytes need three writes (2000, 2000 and 1000), and the
        // failure can fall between them.
        return Fails() ? -1 : FileSystem::Write(file, bytes.first(std::min<std::size_t>(bytes.size(), 2000)));
    }

private:
    // Counts the call before judging it. With goodCalls at 2, three calls leave 1, 0 and -1, and
    // the third fails. Without a crash the fourth leaves -2, which is no longer -1, so it goes
    // through; with a crash anything below zero fails.
    bool Fails() {
        --goodCalls;
        errno = ENOSPC;
        return crash ? HasFailed() : goodCalls == -1;
    }

    int goodCalls;
    bool crash;
};

struct FileCase {
    SaveFile file;
    std::function<void(DataManager&)> save;
    void (DataManager::*load)();
    int members; ///< That are copied from a game field.
};

class DataManagerTest : public test::StateTest {};

class EverySaveFile : public DataManagerTest, public testing::WithParamInterface<FileCase> {
protected:
    /// Gives every field that the file carries a valid value that is not its default, and that tells
    /// `generation` from the next.
    static void FillFields(int generation) {
        const SaveFile file = GetParam().file;
        // Files ordered before Stats are the cups and share their numbers with CupMode. The cup is
        // started before anything is captured because Vary writes to the last row of a list, which
        // must exist.
        if (file < SaveFile::Stats) StartCup(static_cast<CupMode>(file));
        int count = 0;
        for (const SaveMember& member : SaveMembers()) {
            const SaveBinding* binding = member.BindingIn(file);
            if (!binding) continue;
            SaveValue value = binding->capture(Managers());
            // Neighbouring generations differ in each varied number: the first field gets 1 and
            // then 2, the third gets 3 and then 1. The count also moves on for members that are
            // not varied.
            const int number = 1 + (generation + count++) % 3;
            // The scene must be one that a load accepts, and the cup and match type must fit the
            // file, so these three are not varied freely.
            if (member.name == "savedScene")
                value = DataManager::kBetweenMatchesScene;
            else if (member.name != "cupMode" && member.name != "gameType")
                Vary(value, number);
            binding->restore(Managers(), value);
        }
        // Fails when a member is bound to the file or dropped from it without a change to the
        // number in its FileCase.
        EXPECT_EQ(count, GetParam().members);
    }

    // The value holds one alternative, so just one of these branches acts. Lists change in their
    // last entry, so that a lost tail would show, and the name has a letter outside ASCII, so that
    // its bytes outnumber its characters.
    static void Vary(SaveValue& value, int number) {
        if (auto* integer = std::get_if<int>(&value)) *integer = number;
        if (auto* real = std::get_if<float>(&value)) *real = 0.1F * static_cast<float>(number);
        if (auto* flag = std::get_if<bool>(&value)) *flag = !*flag;
        if (auto* text = std::get_if<std::string>(&value)) *text = "Näme " + std::to_string(number);
        if (auto* levels = std::get_if<StoredLevels>(&value)) levels->back() = number;
        if (auto* rows = std::get_if<TeamList>(&value)) rows->back()->pts = number;
    }

    static Bytes Fields() { return SaveData::Capture(GetParam().file, Managers()).Encode(); }
    static void Save() { std::invoke(GetParam().save, Data()); }

    // The restart discards what the managers held, so the fields found afterwards come from the
    // load or are defaults. Cloud steps must end before they are read.
    Bytes FieldsAfterRestart() {
        Restart();
        std::invoke(GetParam().load, Data());
        Settle();
        return Fields();
    }

    /// Saves over a good file with one call failing. False once the save needs no more than `goodCalls`.
    bool SaveWithFailure(int goodCalls, bool crash) {
        // This first save goes through the ordinary file system, so a complete old file is there
        // for the failing save to replace.
        FillFields(0);
        const Bytes before = Fields();
        Save();
        FillFields(1);
        const Bytes after = Fields();

        FailingFileSystem failing(goodCalls, crash);
        Data().folder = Folder(dataFolder.Path(), failing);
        Save();
        EXPECT_FALSE(Data().saving);
        // Read before the restart, which replaces the engine and the log with it.
        const bool reported = Logged("Saving failed");

        const Bytes loaded = FieldsAfterRestart();
        // The old content is accepted only if the failure was logged; the new content is accepted
        // either way.
        EXPECT_TRUE(loaded == after || (loaded == before && reported))
            << "call " << goodCalls << ", crash " << crash;
        return failing.HasFailed();
    }
};

TEST_P(EverySaveFile, SurvivesARestart) {
    FillFields(0);
    const Bytes saved = Fields();
    Save();
    EXPECT_EQ(FieldsAfterRestart(), saved);
}

TEST_P(EverySaveFile, IsTheOldOrTheNewOneWhicheverCallFails) {
    for (const bool crash : {false, true}) {
        // Each round lets one more call through. A save of N calls first gets through with
        // goodCalls at N, so the loop ends on the number of calls that a save makes.
        int goodCalls = 0;
        while (SaveWithFailure(goodCalls, crash)) ++goodCalls;
        EXPECT_GE(goodCalls, 6);
    }
}

TEST_P(EverySaveFile, IsMovedAsideAndCountsAsMissingWhenUnreadable) {
    const std::string name = FileName(GetParam().file);
    const Bytes defaults = Fields();
    // Half of a valid record has a proper beginning but breaks off, as a file cut short would.
    ASSERT_TRUE(Data().folder.Replace(name, std::span(defaults).first(defaults.size() / 2)));

    EXPECT_EQ(FieldsAfterRestart(), defaults);
    EXPECT_TRUE(Logged("unreadable"));
    EXPECT_FALSE(Data().folder.Exists(name));
    EXPECT_TRUE(Data().folder.Exists(name + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    DataManager, EverySaveFile,
    testing::Values(FileCase{SaveFile::Stats, &DataManager::SaveStats, &DataManager::LoadStats, 103},
                    FileCase{SaveFile::MiniGames, &DataManager::SaveMG, &DataManager::LoadMG, 20},
                    FileCase{SaveFile::WorldCup, &DataManager::SaveWC, &DataManager::LoadWC, 28},
                    FileCase{SaveFile::TopEight, &DataManager::SaveT8, &DataManager::LoadT8, 28},
                    FileCase{SaveFile::RuleCup, &DataManager::SaveRC, &DataManager::LoadRC, 25},
                    FileCase{SaveFile::Series, &DataManager::SaveSeries, &DataManager::LoadSeries, 29},
                    FileCase{SaveFile::Apl, &DataManager::SaveAPL, &DataManager::LoadAPL, 30}));

TEST_F(DataManagerTest, AResumedFinalIsAFinalAndItsRowsAreSharedAgain) {
    StartCup(CupMode::TopEight);
    Sim().round = 8;
    Game().targetTotal = 77;
    Game().wins = 4;
    Data().SaveCup();

    Restart();
    Data().LoadCup(CupMode::TopEight);
    EXPECT_TRUE(Game().loadedMatch);
    EXPECT_TRUE(Game().final);
    EXPECT_EQ(Data().targetScore, 77);
    EXPECT_EQ(Game().wins, 4);
    // Compares pointers, not contents: points given to a row must show in both lists, as they did
    // when StartCup filled them from the same rows.
    EXPECT_EQ(Game().oppTeams.at(0), Sim().groupA.at(1));
}

TEST_F(DataManagerTest, ACupSavedAtTheBreakResumesWithTheInningsToCome) {
    StartCup(CupMode::Series);
    Game().hasBatted = true;
    Data().noOutBatsmin = 6;
    Data().SaveCupAtInningsBreak();
    // Saving describes the innings to come in the file alone; the running match keeps its own
    // values.
    EXPECT_FALSE(Game().playerIsBowling);
    EXPECT_EQ(Game().innings, 0);

    Restart();
    Data().LoadSeries();
    EXPECT_TRUE(Game().playerIsBowling);
    EXPECT_EQ(Game().innings, 1);
    EXPECT_EQ(Data().savedScene, DataManager::kBowlingScene);
    EXPECT_EQ(Data().noOutBatsmin, 0);
}

TEST_F(DataManagerTest, OnlyACupWithAReadableFileStaysInProgress) {
    for (const CupMode mode : kCupModes) {
        StartCup(mode);
        Data().SaveCup();
    }
    Data().RemoveCup(CupMode::TopEight);
    ASSERT_TRUE(Data().folder.Replace("/APL.sav", Bytes{1, 2, 3}));
    // The Series file itself is good. The cup must still not come back, because the check may
    // clear a flag but not set one.
    Game().seriesCupIP = false;

    Data().checkForSaves();
    EXPECT_TRUE(Game().worldCupIP && Game().ruleCupIP);
    EXPECT_FALSE(Game().top8CupIP || Game().aplCupIP || Game().seriesCupIP);
}

TEST_F(DataManagerTest, PlayTimeIsCountedOnceHoweverOftenTheCareerIsLoaded) {
    for (int run = 0; run < 2; ++run) {
        Restart();
        for (int visit = 0; visit < 3; ++visit) {
            Data().LoadStats();
            Data().LoadStats();
            RunFor(10);
            Data().SaveStats();
        }
    }
    // Two runs of three visits of 10 s make 60. Counting from both loads of a visit, or adding the
    // stored total again, would give more.
    EXPECT_NEAR(SaveData::Decode(*Data().folder.Read("/Stats.sav"))->TotalTimePlayed(), 60, 0.01);
}

} // namespace
} // namespace dm
