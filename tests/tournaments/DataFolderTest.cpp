#include "match/EventManager.h"
#include "platform/Engine.h"
#include "platform/device/TemporaryFolder.h"
#include "playtest/Controls.h"
#include "playtest/Cups.h"
#include "playtest/Menu.h"
#include "playtest/Phone.h"
#include "state/DataManager.h"
#include "state/GameManager.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace dm::test {
namespace {

using namespace playtest;
using cup::Standing;
using testing::HasSubstr;

/// What the system does with a folder that is mounted read-only, or on a disk that is full: it reads, but
/// refuses what would change it.
class RefusingFileSystem : public FileSystem {
public:
    explicit RefusingFileSystem(int error) : error(error) {}

    int Create(const std::string& path) override { return readOnly() ? Refuse() : FileSystem::Create(path); }
    std::ptrdiff_t Write(int file, std::span<const std::uint8_t> bytes) override {
        return readOnly() ? FileSystem::Write(file, bytes) : Refuse();
    }
    int Rename(const std::string& from, const std::string& to) override {
        return readOnly() ? Refuse() : FileSystem::Rename(from, to);
    }
    int Remove(const std::string& path) override { return readOnly() ? Refuse() : FileSystem::Remove(path); }

private:
    bool readOnly() const { return error == EROFS; }
    int Refuse() const {
        errno = error;
        return -1;
    }

    int error;
};

enum class Fault { ReadOnly, Full, Garbage };

struct FolderCase {
    const char* name;
    Fault fault;
    const char* alert; ///< Words that the player must be shown.
};

std::string NameOf(const testing::TestParamInfo<FolderCase>& info) {
    return info.param.name;
}

/// A series of three matches, the first won, in a data folder that then goes bad: the game must start, play
/// and tell the player, and keep the career and the cup that it could not replace.
class BadDataFolder : public testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override {
        Launch();
        cup::Choose(bot, CupMode::Series);
        ASSERT_FALSE(cup::IsResumeOffered(bot));
        cup::Enter(bot, CupMode::Series);
        ASSERT_EQ(Play("W"), Standing::PlaysOn);
        career = Saved("/Stats.sav");
        series = Saved("/Series.sav");
    }

    void Launch() {
        phone.Launch();
        menu::AwaitMain(bot);
    }

    /// Starts the game again on the folder gone bad.
    void LaunchOnBadFolder() {
        if (GetParam().fault == Fault::Garbage) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
                if (entry.path().extension() == ".sav") std::ofstream(entry.path()) << "not a save at all";
        }
        phone.Launch();
        if (GetParam().fault != Fault::Garbage)
            DataManager::Instance().folder = Folder(folder.Path(), refusing);
        menu::AwaitMain(bot);
    }

    /// From the bat-or-bowl screen, plays a match for each W or L and goes on from it.
    Standing Play(std::string_view results) {
        Standing standing = Standing::PlaysOn;
        for (const char result : results) {
            if (standing != Standing::PlaysOn) throw playtest::Failure("the cup has ended too soon");
            menu::StartMatch(bot);
            bot.Tap(controls::kPlay);
            GameManager& game = GameManager::Instance();
            const int lead = result == 'W' ? 1 : -1;
            game.currentTotal = game.targetTotal + (game.playerIsBowling ? -lead : lead);
            game.hasBatted = game.hasBowled = true;
            EventManager::Instance().CheckBothInnings();
            cup::LeaveResult(bot);
            standing = cup::GoOn(bot);
        }
        return standing;
    }

    std::string Saved(const std::string& name) const {
        std::ifstream file(folder.Path() + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    bool Logged(std::string_view words) const { return Engine::Current().log.Mentions(words); }

    TemporaryFolder folder;
    Options options{.dataFolder = folder.Path()};
    Phone phone{options};
    Bot bot{options};
    RefusingFileSystem refusing{GetParam().fault == Fault::ReadOnly ? EROFS : ENOSPC};
    std::string career, series; ///< After the first match.
};

TEST_P(BadDataFolder, PlaysOnAndSaysSo) {
    LaunchOnBadFolder();
    cup::Choose(bot, CupMode::Series);
    if (GetParam().fault == Fault::Garbage) {
        // The series cannot be read, and the player starts another, which is saved again.
        ASSERT_FALSE(cup::IsResumeOffered(bot));
        ASSERT_THAT(bot.alerts, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(bot.alerts.front(), HasSubstr(GetParam().alert));
        EXPECT_TRUE(Logged("unreadable"));
        cup::Enter(bot, CupMode::Series);
        ASSERT_EQ(Play("W"), Standing::PlaysOn);
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/Series.sav.damaged"));
        EXPECT_NE(Saved("/Series.sav"), "not a save at all");
        Launch();
        cup::Choose(bot, CupMode::Series);
        EXPECT_TRUE(cup::IsResumeOffered(bot));
        return;
    }

    // The series resumes and is won, though nothing of it can be saved.
    ASSERT_TRUE(cup::IsResumeOffered(bot));
    cup::Resume(bot);
    ASSERT_EQ(cup::GoOn(bot), Standing::PlaysOn);
    ASSERT_EQ(Play("WW"), Standing::Won);
    ASSERT_THAT(bot.alerts, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(bot.alerts.front(), HasSubstr("could not be saved"));
    EXPECT_THAT(bot.alerts.front(), HasSubstr(GetParam().alert));
    EXPECT_TRUE(Logged("Saving failed"));

    // Once the folder is good again, the game has what it last saved: the series after its first match.
    EXPECT_TRUE(Saved("/Stats.sav") == career) << "the career has changed";
    EXPECT_TRUE(Saved("/Series.sav") == series) << "the series' file has changed or gone";
    bot.alerts.clear();
    Launch();
    cup::Choose(bot, CupMode::Series);
    EXPECT_TRUE(cup::IsResumeOffered(bot)) << "the series that the career could not conclude";
    EXPECT_THAT(bot.alerts, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(DataFolder, BadDataFolder,
                         testing::Values(FolderCase{"ReadOnly", Fault::ReadOnly, "Read-only file system"},
                                         FolderCase{"Full", Fault::Full, "No space left on device"},
                                         FolderCase{"Garbage", Fault::Garbage, "could not be read"}),
                         NameOf);

} // namespace
} // namespace dm::test
