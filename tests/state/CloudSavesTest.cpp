/*
 * Checks which copy wins when the career and challenge files on the device meet their copies in
 * the cloud. Tests place marked records on either side, start loads or saves through Data(), let
 * the scheduled steps finish with Settle, and compare the marks in the game or the bytes in the
 * files. The career is handled before the challenges, because the choice made for it usually
 * decides theirs. TroubledServices stands between the game and the offline services to make single
 * steps fail.
 */
#include "platform/services/OfflineServices.h"
#include "platform/services/ServiceViews.h"
#include "platform/services/ServicesRuntime.h"
#include "platform/ui/Text.h"
#include "state/StateTest.h"

namespace dm {
namespace {

const std::string kCloudCareer = "/CloudStatsSG.sav";
const std::string kCloudChallenges = "/CloudMiniSG.sav";

enum class Trouble { None, OpenFails, NotOpen, ReadFails, WriteFails, ReadNeverAnswers };

/// The offline services, with the trouble that a network brings.
class TroubledServices : public OfflineServices {
public:
    using OfflineServices::OfflineServices;

    void OpenSavedGame(const std::string& name, ConflictResolver resolve, OpenHandler done) override {
        // The real request still runs and only its answer is altered. The trouble is looked up
        // when that answer arrives, so a test can change it while a request is under way.
        OfflineServices::OpenSavedGame(name, resolve, [this, done](SavedGame game, const std::string& error) {
            game.isOpen = game.isOpen && trouble != Trouble::NotOpen;
            done(game, trouble == Trouble::OpenFails ? "no signal" : error);
        });
    }

    void ReadSavedGame(const SavedGame& game, ReadHandler done) override {
        ++reads;
        // For an answer that stays away, the handler and its data are copied into lateAnswer,
        // since the references end with this call. A test can then deliver it long after the
        // caller gave up.
        OfflineServices::ReadSavedGame(game, [this, done](const Bytes& data, const std::string& error) {
            if (trouble == Trouble::ReadNeverAnswers)
                lateAnswer = [=] { done(data, error); };
            else
                done(data, trouble == Trouble::ReadFails ? "no signal" : error);
        });
    }

    void WriteSavedGame(const SavedGame& game, Bytes data, SavedGameMetadata metadata,
                        WriteHandler done) override {
        if (trouble != Trouble::WriteFails)
            return OfflineServices::WriteSavedGame(game, data, metadata, done);
        // Goes through a real read so that the failure arrives like any other answer. It calls the
        // base class directly, which leaves the count of reads alone.
        OfflineServices::ReadSavedGame(game, [done](const Bytes&, const std::string&) { done("no room"); });
    }

    Trouble trouble = Trouble::None;
    int reads = 0;
    std::function<void()> lateAnswer;
};

/// Careers are told apart by their wins, and challenge files by their stars.
class CloudSavesTest : public test::StateTest {
protected:
    static constexpr int kLocal = 1;
    static constexpr int kCloud = 2;

    // Installing hands over ownership, so the plain pointer is kept first for the tests to use.
    // Sign-in follows because it must happen on the installed services.
    void SetUp() override {
        auto troubled = std::make_unique<TroubledServices>(Cloud());
        services = troubled.get();
        ServicesRuntime::Instance().Install(std::move(troubled));
        SignIn();
    }

    static Folder Cloud() { return Folder(CloudFolder()); }

    // One layout serves both files. The mark is readable as wins from a career and as stars from
    // challenges, and the seconds played decide comparisons.
    static Bytes Record(int mark, float secondsPlayed = 0) {
        SaveData record;
        record.Set("wins", mark);
        record.Set("rankScore", 100 * mark);
        record.Set("overStars", mark);
        record.Set("savedScene", 1);
        record.Set("totalTimePlayed", secondsPlayed);
        return record.Encode();
    }

    static void PutLocal(float secondsPlayed) {
        ASSERT_TRUE(Data().folder.Replace("/Stats.sav", Record(kLocal, secondsPlayed)));
        ASSERT_TRUE(Data().folder.Replace("/miniGames.sav", Record(kLocal)));
    }

    static void PutInCloud(float secondsPlayed) {
        ASSERT_TRUE(Cloud().Replace(kCloudCareer, Record(kCloud, secondsPlayed)));
        ASSERT_TRUE(Cloud().Replace(kCloudChallenges, Record(kCloud)));
    }

    static bool IsBackedUp() {
        return *Cloud().Read(kCloudCareer) == *Data().folder.Read("/Stats.sav") &&
               *Cloud().Read(kCloudChallenges) == *Data().folder.Read("/miniGames.sav");
    }

    static bool IsCloudUntouched(float secondsPlayed) {
        // Compares with a freshly encoded record, so any write that changed the cloud copy shows
        // up.
        return *Cloud().Read(kCloudCareer) == Record(kCloud, secondsPlayed) &&
               *Cloud().Read(kCloudChallenges) == Record(kCloud);
    }

    /// As the menu does. Returns the marks of the career and the challenges that are then in the game.
    std::pair<int, int> LoadBoth() {
        Data().LoadStats();
        EXPECT_TRUE(Data().loading);
        // The career has to settle first, because LoadMG depends on which career was chosen.
        Settle();
        Data().LoadMG();
        Settle();
        return {Game().wins, Unlocks().overStars};
    }

    /// The two uploads overlap.
    void SaveBoth() {
        Data().SaveStats();
        Data().SaveMG();
        // The flag is already clear while the uploads are still to finish, so saving does not hold
        // up the game.
        EXPECT_FALSE(Data().saving);
        Settle();
    }

    TroubledServices* services = nullptr;
};

TEST_F(CloudSavesTest, ALoadKeepsTheCareerThatHasPlayedLongerAndItsChallenges) {
    PutLocal(100);
    EXPECT_EQ(LoadBoth(), std::pair(kLocal, kLocal));
    EXPECT_TRUE(Logged("The saved game has no data!"));

    // The local career has 100 seconds. A shorter or equal cloud career loses, and 101 wins. That
    // case comes last because it replaces the local files.
    for (const auto& [cloudSeconds, winner] :
         {std::pair{50.0F, kLocal}, {100.0F, kLocal}, {101.0F, kCloud}}) {
        PutInCloud(cloudSeconds);
        EXPECT_EQ(LoadBoth(), std::pair(winner, winner)) << cloudSeconds;
        EXPECT_TRUE(IsCloudUntouched(cloudSeconds));
    }
    // True without an upload: the device has just taken over the cloud's files.
    EXPECT_TRUE(IsBackedUp());
    EXPECT_EQ(Game().timePlayed, 101);
    GameServicesScript::Instance().ViewLeaderboard();
    // Loading the winning career also reports its rank score, 100 * 2 = 200.
    EXPECT_EQ(ServiceViews::Instance().leaderboard.latest, 100 * kCloud);
}

TEST_F(CloudSavesTest, TheCloudRestoresANewDeviceAndADamagedCareer) {
    PutInCloud(100);
    EXPECT_EQ(LoadBoth(), std::pair(kCloud, kCloud));

    ASSERT_TRUE(Data().folder.Replace("/Stats.sav", Bytes{0}));
    // Clears the wins from the first load, so that only a second restore can bring them back.
    Game().wins = 0;
    EXPECT_EQ(LoadBoth(), std::pair(kCloud, kCloud));
    EXPECT_TRUE(IsBackedUp());
}

TEST_F(CloudSavesTest, MissingChallengesAreRestoredEvenWhenTheCareerIsNot) {
    PutLocal(100);
    PutInCloud(50);
    ASSERT_TRUE(Data().folder.Remove("/miniGames.sav"));
    // The local career wins with 100 seconds against 50, but there are no local challenges to
    // keep, so those come from the cloud.
    EXPECT_EQ(LoadBoth(), std::pair(kLocal, kCloud));
}

TEST_F(CloudSavesTest, AnEarlierRestoreDoesNotOverwriteNewerChallenges) {
    PutInCloud(100);
    LoadBoth();
    ASSERT_TRUE(Data().folder.Replace("/miniGames.sav", Record(kLocal)));

    // This career load makes no choice. The earlier one in favour of the cloud must not carry
    // over, or LoadMG would replace the newer local challenges.
    services->trouble = Trouble::ReadFails;
    Data().LoadStats();
    Settle();
    services->trouble = Trouble::None;
    Data().LoadMG();
    Settle();
    EXPECT_EQ(Unlocks().overStars, kLocal);
}

TEST_F(CloudSavesTest, TroubleEndsALoadOrAnUploadWithBothCopiesAsTheyWere) {
    const std::pair<Trouble, const char*> cases[]{
        {Trouble::OpenFails, "Open saved game failed with error: no signal"},
        {Trouble::NotOpen, "You must open the saved game before reading its data."},
        {Trouble::ReadFails, "Reading saved game data failed with error: no signal"},
        {Trouble::ReadNeverAnswers, "No answer"},
    };
    for (const auto& [trouble, line] : cases) {
        services->trouble = trouble;
        PutLocal(100);
        // The cloud career is longer than the local 100 seconds, so without the trouble it would
        // win and the marks would differ.
        PutInCloud(900);
        EXPECT_EQ(LoadBoth(), std::pair(kLocal, kLocal)) << line;
        EXPECT_TRUE(Logged(line)) << line;
        // Now the cloud career is shorter, so without the trouble the upload would replace it.
        PutInCloud(1);
        SaveBoth();
        EXPECT_TRUE(IsCloudUntouched(1)) << line;
    }
    // The answer arrives after the wait for it was given up, and must not start anything again.
    services->lateAnswer();
    EXPECT_TRUE(CloudSaves::Instance().IsIdle());
}

TEST_F(CloudSavesTest, UnreadableCloudCopiesAreNeverTakenAndTheNextUploadReplacesThem) {
    ASSERT_TRUE(Cloud().Replace(kCloudCareer, Bytes{1, 2}));
    ASSERT_TRUE(Cloud().Replace(kCloudChallenges, Bytes{3, 4}));
    EXPECT_EQ(LoadBoth(), std::pair(0, 0));
    EXPECT_TRUE(Logged("unreadable"));
    // An unreadable copy must not leave files behind on the device either.
    EXPECT_FALSE(Data().folder.Exists("/Stats.sav") || Data().folder.Exists("/miniGames.sav"));
    SaveBoth();
    EXPECT_TRUE(IsBackedUp());
}

TEST_F(CloudSavesTest, AKilledComparisonEndsAndTheNextStepRuns) {
    PutInCloud(100);
    Data().LoadStats();
    Data().LoadMG();
    // Long enough for the career comparison to be under way, with the challenges still queued
    // behind it.
    RunFor(1);
    KillAllScheduled();
    Tick();
    EXPECT_TRUE(Logged("interrupted"));
    // The killed step has ended, but the queued one has yet to run.
    EXPECT_TRUE(Data().loading);
    Settle();
    // The career was lost with its comparison, while the challenges, missing on the device, were
    // still restored.
    EXPECT_EQ(Game().wins, 0);
    EXPECT_EQ(Unlocks().overStars, kCloud);
}

TEST_F(CloudSavesTest, AnEmptyCloudIsWrittenAtOnceAndLaterUploadsDoNotCompare) {
    SaveBoth();
    // With nothing to compare against, the upload does not wait.
    EXPECT_LT(GameTime(), 1);
    EXPECT_TRUE(IsBackedUp());
    EXPECT_TRUE(Game().saveCompared);

    const int reads = services->reads;
    // Changes the career, so that the backup check below fails unless a new upload took place.
    Game().aPoints = 500;
    SaveBoth();
    EXPECT_TRUE(IsBackedUp());
    EXPECT_EQ(services->reads, reads);
}

TEST_F(CloudSavesTest, TheFirstUploadReplacesACareerThatHasNotPlayedLonger) {
    Game().timePlayed = 100;
    Data().SaveStats();
    // Taken from the file that was written instead of assuming 100, because the test needs an
    // exact tie.
    const float sameTotal = SaveData::Decode(*Data().folder.Read("/Stats.sav"))->TotalTimePlayed();
    PutInCloud(sameTotal);
    Data().SaveMG();
    RunFor(2);
    // Unlike an empty cloud, an existing career is not overwritten at once. After the comparison,
    // the tie goes to the device.
    EXPECT_TRUE(IsCloudUntouched(sameTotal));
    Settle();
    EXPECT_TRUE(IsBackedUp());
}

TEST_F(CloudSavesTest, NothingIsUploadedOverALongerCareerUntilItIsOvertaken) {
    PutInCloud(900);
    Data().SaveMG();
    Settle();
    // Challenges alone do not settle the comparison of careers, so it remains open for later
    // uploads.
    EXPECT_FALSE(Game().saveCompared);

    PutInCloud(900);
    SaveBoth();
    // The second attempt shows that one refusal does not count as a finished comparison and let
    // the next upload through.
    SaveBoth();
    EXPECT_TRUE(IsCloudUntouched(900));

    Game().timePlayed = 1000;
    SaveBoth();
    EXPECT_TRUE(IsBackedUp());
}

TEST_F(CloudSavesTest, AFailedWriteShowsTheAlertIfThereIsOne) {
    SceneObject& panel = CreateObject("Alert");
    CloudSaves& cloud = CloudSaves::Instance();
    cloud.AlertPanel = panel;
    cloud.alertText = panel.Add<ui::Text>();
    // Hides the panel first, so that finding it active later proves the failure opened it.
    cloud.CloseAlertPanel();

    services->trouble = Trouble::WriteFails;
    SaveBoth();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(cloud.alertText->Content(), "Couldn't backup saved game data:no room");
    // After a failed write the comparison stays open, so the next upload has to make it again.
    EXPECT_FALSE(Game().saveCompared);

    // The references to the panel and its text are now empty, and the failure must still be logged
    // without them.
    panel.Destroy();
    SaveBoth();
    EXPECT_TRUE(Logged("Writing saved game data failed with error: no room"));
}

TEST_F(CloudSavesTest, AConflictGoesToTheLongerCareerAndTheChallengesFollow) {
    constexpr int kRemote = 3;
    // The stored version has 100 seconds. The remote one wins with 101, but loses with 99, on a
    // tie, and when it cannot be read.
    const std::pair<Bytes, int> cases[]{{Record(kRemote, 99), kCloud},
                                        {Record(kRemote, 101), kRemote},
                                        {Record(kRemote, 100), kCloud},
                                        {{7}, kCloud}};
    for (const auto& [remote, winner] : cases) {
        // With zero seconds the local career cannot win, so the result shows only how the conflict
        // was settled.
        PutLocal(0);
        PutInCloud(100);
        ASSERT_TRUE(Cloud().Replace("/CloudStatsSG.conflict", remote));
        // These challenge records carry no playing time of their own, so their choice can come
        // only from the career's.
        ASSERT_TRUE(Cloud().Replace("/CloudMiniSG.conflict", Record(kRemote)));
        EXPECT_EQ(LoadBoth(), std::pair(winner, winner));
    }
}

} // namespace
} // namespace dm
