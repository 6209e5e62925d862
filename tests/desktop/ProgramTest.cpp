/*
 * Installs the built game into a temporary folder and runs the installed program through the
 * shell, judging it from outside by its exit status and printed text. The fixture's setup does the
 * install, so a test starts with a complete copy that it may damage. Launch runs that copy with a
 * fresh data folder and returns an Outcome, which ExpectRefusal checks where the start should
 * fail. The last test needs a data folder that cannot be made, and so carries its own script.
 */
#include "platform/device/Assets.h"
#include "platform/device/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dm::test {
namespace {

using testing::HasSubstr;

/// Runs the game as a player would get it: installed, and started from some other folder.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;
    };

    void SetUp() override {
        const std::string install =
            fmt::format("'{}' --install '{}' --prefix '{}'", CMAKE_PROGRAM, ProgramFolder(), prefix.Path());
        ASSERT_EQ(std::system((install + " >/dev/null").c_str()), 0);
    }

    /// Closes the game once it has drawn a frame, if it gets that far.
    Outcome Launch(const std::string& arguments = "", const std::string& environment = "") const {
        // Since env replaces itself with the game, $! is the game's own process. The loop leaves
        // when that process is gone, as after a refusal, or when the log reports a frame. The
        // closing wait makes the game's status the shell's, which pclose then returns.
        constexpr const char* kScript = R"(cd / && rm -rf '{0}/data'
            env {1} '{0}/bin/dunmarrow' --data-dir '{0}/data' {2} 2>&1 &
            while kill -0 $! 2>/dev/null && ! grep -qs 'First frame' '{0}/data/diagnostic.log'; do sleep 0.05; done
            kill $! 2>/dev/null
            wait $!)";
        std::FILE* pipe = popen(fmt::format(kScript, prefix.Path(), environment, arguments).c_str(), "r");
        Outcome outcome;
        for (int letter; (letter = std::fgetc(pipe)) != EOF;) outcome.output += char(letter);
        const int status = pclose(pipe);
        outcome.status = WEXITSTATUS(status);
        return outcome;
    }

    static void ExpectRefusal(const Outcome& outcome, const std::string& words) {
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << words;
        // MatchesRegex has to match the whole text, so a second line or a missing newline fails.
        EXPECT_THAT(outcome.output, testing::MatchesRegex("dunmarrow: [^\n]*\n"));
        EXPECT_THAT(outcome.output, HasSubstr(words));
    }

    TemporaryFolder prefix;
};

TEST_F(ProgramTest, PlaysWithoutASoundDeviceAndClosesCleanly) {
    const Outcome outcome = Launch("--verbose --window 180x320", "ALSOFT_DRIVERS=none");
    // For a process that a signal kills, wait gives 128 plus the signal's number, 143 for SIGTERM;
    // zero means that the game exited by itself.
    EXPECT_EQ(outcome.status, EXIT_SUCCESS) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("No sound device"));
    EXPECT_THAT(outcome.output, HasSubstr("First frame"));
}

TEST_F(ProgramTest, ABadOptionOrNoDisplayIsOneLine) {
    ExpectRefusal(Launch("--wicket"), "--wicket");
    ExpectRefusal(Launch("--window 12"), "--window takes WxH");
    // The -u options go to env, which removes these variables before it starts the game.
    ExpectRefusal(Launch("", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER"),
                  "no usable display");
}

TEST_F(ProgramTest, AMissingAssetOrFontIsOneLine) {
    for (const std::string file : {"assets/shaders/surface.vert", "fonts/BebasNeue-Bold.otf"}) {
        const std::string path = prefix.Path() + "/share/dunmarrow/" + file;
        std::filesystem::rename(path, path + ".away");
        ExpectRefusal(Launch("--window 180x320"), file);
        // Put back so that the next round lacks one file, not two.
        std::filesystem::rename(path + ".away", path);
    }
}

TEST_F(ProgramTest, AnUnwritableDataFolderIsOneLineAndTheGamePlaysOn) {
    const std::string blocked = prefix.Path() + "/blocked";
    std::ofstream(blocked) << "a file where the data folder should be";
    // No log can appear below the blocked path, so the loop watches the captured output instead.
    constexpr const char* kScript = R"(cd / && '{0}/bin/dunmarrow' --data-dir '{1}/data' --verbose \
            --window 180x320 >'{0}/output' 2>&1 &
        while kill -0 $! 2>/dev/null && ! grep -qs 'First frame' '{0}/output'; do sleep 0.05; done
        kill $! 2>/dev/null
        wait $!)";
    EXPECT_EQ(std::system(fmt::format(kScript, prefix.Path(), blocked).c_str()), 0);
    std::ifstream file(prefix.Path() + "/output");
    const std::string output{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(output, HasSubstr(fmt::format(
                            "dunmarrow: cannot write {}/data/diagnostic.log: Not a directory\n", blocked)));
    EXPECT_THAT(output, HasSubstr("First frame"));
}

} // namespace
} // namespace dm::test
