/*
 * Exercises the offline game services, which keep saved games and scores in the cloud folder so
 * that they outlast a Restart. The helpers turn callbacks into plain return values: each starts a
 * request, lets the engine run, and hands back what the callback stored. Sign-in comes first
 * wherever a saved game is to be opened.
 */
#include "platform/services/ServiceViews.h"
#include "platform/services/ServicesRuntime.h"
#include "platform/storage/Folder.h"
#include "support/EngineTest.h"

namespace dm {
namespace {

class OfflineServicesTest : public test::EngineTest {
protected:
    static GameServices& Services() { return ServicesRuntime::Instance().Services(); }

    void SignIn() {
        Services().Initialise();
        // Sign-in takes time: it is still pending right after the call and completes while the
        // engine runs.
        EXPECT_FALSE(Services().IsInitialised());
        EXPECT_TRUE(RunUntil([] { return Services().IsInitialised(); }));
    }

    SavedGame Open(GameServices::ConflictResolver resolve = {}) {
        SavedGame opened;
        Services().OpenSavedGame("game", resolve,
                                 [&](const SavedGame& game, const std::string&) { opened = game; });
        // The callback writes to a local variable, so the answer has to arrive within this run.
        // Without one, a default SavedGame is returned.
        RunFor(1);
        return opened;
    }

    void Write(const SavedGame& game, const Bytes& data) {
        Services().WriteSavedGame(game, data, {}, [](const std::string& error) { EXPECT_EQ(error, ""); });
        RunFor(1);
    }

    Bytes Read(const SavedGame& game) {
        Bytes read;
        Services().ReadSavedGame(game, [&](const Bytes& data, const std::string&) { read = data; });
        RunFor(1);
        return read;
    }
};

TEST_F(OfflineServicesTest, KeepsASavedGameAcrossRunsAndOpensItOnlyWhenSignedIn) {
    SignIn();
    EXPECT_EQ(Read(Open()), Bytes{});
    Write(Open(), {1, 2, 3});

    Restart();
    // The data survives the restart but the sign-in does not.
    EXPECT_FALSE(Open().isOpen);
    SignIn();
    EXPECT_EQ(Read(Open()), (Bytes{1, 2, 3}));
}

TEST_F(OfflineServicesTest, TwoWritesFromOneVersionConflictUntilTheGameChooses) {
    SignIn();
    for (const ConflictChoice choice : {ConflictChoice::UseRemote, ConflictChoice::UseBase}) {
        const SavedGame version = Open();
        Write(version, {1});
        // Uses the version that the first write has already replaced, so the two conflict: the
        // first becomes the base and the second the remote. The next Open must settle this, or the
        // second pass of the loop would not start from a clean version.
        Write(version, {2});
        const SavedGame settled = Open([&](const Bytes& base, const Bytes& remote) {
            EXPECT_EQ(base, Bytes{1});
            EXPECT_EQ(remote, Bytes{2});
            return choice;
        });
        EXPECT_EQ(Read(settled), choice == ConflictChoice::UseBase ? Bytes{1} : Bytes{2});
    }
}

TEST_F(OfflineServicesTest, ADamagedProfileIsPutAsideAndScoresAreKeptAgain) {
    const Folder cloud(CloudFolder());
    // Two opening brackets are not valid TOML, so the profile cannot be parsed when the scores
    // arrive.
    ASSERT_TRUE(cloud.Replace("/profile.toml", Bytes{'[', '['}));
    for (const int score : {-5, 70, 40}) Services().ReportScore("board", score);

    Restart();
    Services().ShowLeaderboard("board");
    // Of -5, 70 and 40, the best is the highest and the latest is the last reported, both read
    // back after the restart.
    EXPECT_EQ(ServiceViews::Instance().leaderboard.best, 70);
    EXPECT_EQ(ServiceViews::Instance().leaderboard.latest, 40);
    EXPECT_TRUE(cloud.Exists("/profile.toml.damaged"));
}

} // namespace
} // namespace dm
