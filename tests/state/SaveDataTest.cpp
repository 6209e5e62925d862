/*
 * Checks the saved record itself: that it can be exchanged with another writer of the format, and
 * that values which would break the game are refused. The foreign fixture serves as the reference
 * for content, class descriptions and, with names swapped in its bytes, for the errors. The later
 * tests start from a record captured from a valid cup or career and change one thing at a time.
 */
#include "platform/storage/Nrbf.h"
#include "state/StateTest.h"

#include <cmath>

namespace dm {
namespace {

using testing::HasSubstr;
using SaveDataTest = test::StateTest;

/// A record written by another implementation of the format. It is not a playable cup.
Bytes ForeignRecord() {
    return *Folder(test::FixturePath("")).Read("/TopEight.sav");
}

// Keyed by class name, so the ids that a writer gives its objects do not matter. Several objects
// of one class leave a single entry.
std::map<std::string, nrbf::Class> ClassesIn(const Bytes& bytes) {
    const Result<nrbf::Document> document = nrbf::Read(bytes);
    std::map<std::string, nrbf::Class> classes;
    for (const auto& [id, node] : document->nodes) {
        if (const auto* object = std::get_if<nrbf::Object>(&node))
            classes[object->type->name] = *object->type;
    }
    return classes;
}

TEST_F(SaveDataTest, ReadsAForeignRecordWithItsRowsShared) {
    const Result<SaveData> record = SaveData::Decode(ForeignRecord());
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record->Get<int>("cupMode"), 1);
    EXPECT_EQ(record->Get<int>("myTeam"), 3);
    EXPECT_EQ(record->Get<std::string>("playerTeam"), "INDIA");
    EXPECT_EQ(record->Get<float>("fieldSkill"), 0.38F);

    TeamList table = record->Get<TeamList>("allTeams");
    ASSERT_EQ(table.size(), 8U);
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(table[number - 1]->name, "TEAM " + std::to_string(number));
        // Gives 2, 4, 6, 0 for the first four teams and the same again for the others.
        EXPECT_EQ(table[number - 1]->pts, 2 * (number % 4));
    }
    // Team 3 is the player's, so the table without index 2 must be the opponents. The lists
    // compare by pointer, which proves that both hold the same rows and not equal copies.
    table.erase(table.begin() + 2);
    EXPECT_EQ(record->Get<TeamList>("oppTeamsSave"), table);
}

TEST_F(SaveDataTest, DescribesItsClassesAsTheForeignWriterDoes) {
    const Bytes ours = SaveData::Decode(ForeignRecord())->Encode();
    // The description names all 158 members although a TopEight file carries values for far fewer.
    EXPECT_EQ(ClassesIn(ours).at("SaveData").members.size(), 158U);
    EXPECT_EQ(ClassesIn(ours), ClassesIn(ForeignRecord()));
    EXPECT_EQ(nrbf::Read(ours)->library, nrbf::Read(ForeignRecord())->library);
}

TEST_F(SaveDataTest, ReadsAnyLibraryButOnlyItsOwnClasses) {
    // Swaps a name wherever it occurs and returns the decoding error, empty on success. Both names
    // must have the same length, because strings in the format carry a length prefix that would
    // otherwise no longer fit.
    const auto replaced = [](std::string_view from, std::string_view to) {
        Bytes bytes = ForeignRecord();
        for (auto at = bytes.begin();
             (at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end();) {
            at = std::copy(to.begin(), to.end(), at);
        }
        return SaveData::Decode(bytes).Error();
    };
    EXPECT_EQ(replaced("Dunmarrow", "Elsewhere"), "");
    EXPECT_EQ(replaced("SaveData", "Intruder"), "not a saved game");
    EXPECT_EQ(replaced("List`1", "Heap`1"), "not a list of teams");
    // The \7 is that length prefix. It limits the swap to the string TeamAtt itself and spares the
    // same letters inside a longer type name.
    EXPECT_EQ(replaced("\7TeamAtt", "\7Villain"), "not a team");
    EXPECT_EQ(replaced("ducks", "geese"), "ducks is missing");
}

TEST_F(SaveDataTest, RefusesValuesThatTheGameCouldNotUse) {
    const auto expectRefused = [](SaveFile file, const char* member, auto value) {
        if (file < SaveFile::Stats) StartCup(static_cast<CupMode>(file));
        SaveData record = SaveData::Capture(file, Managers());
        // The record has to be valid before the change, or the refusal could have another cause.
        ASSERT_TRUE(record.CheckAs(file)) << member;
        record.Set(member, value);
        EXPECT_THAT(SaveData::DecodeAs(file, record.Encode()).Error(), HasSubstr(member));
    };
    expectRefused(SaveFile::Stats, "totalTimePlayed", std::nanf(""));
    expectRefused(SaveFile::Stats, "teamLvl", StoredLevels(22));
    // An empty teamBatLvl beside filled levels is refused, whereas the last test has an empty
    // teamLvl accepted.
    expectRefused(SaveFile::Stats, "teamBatLvl", StoredLevels());
    // The length of 23 is right here, so it is the level 6 that is refused.
    expectRefused(SaveFile::Stats, "teamBowlLvl", StoredLevels(23, 6));
    expectRefused(SaveFile::MiniGames, "savedScene", 3);
    expectRefused(SaveFile::WorldCup, "cupMode", 9);
    expectRefused(SaveFile::WorldCup, "round", 7);
    expectRefused(SaveFile::WorldCup, "otherPoolSave", TeamList());
    expectRefused(SaveFile::TopEight, "oppTeamsSave", Rows(6));
    expectRefused(SaveFile::TopEight, "allTeams", Rows(24));
    // What xCup may be depends on the round: 8 is refused at the start of this cup, while the next
    // test has 9 accepted in round 8.
    expectRefused(SaveFile::TopEight, "xCup", 8);
    // Fourteen teams leave thirteen opponents with indexes 0 to 12, so 13 is one too many.
    expectRefused(SaveFile::RuleCup, "xCup", 13);
    expectRefused(SaveFile::RuleCup, "batA", 11);
    expectRefused(SaveFile::Series, "vCup", 7);
    expectRefused(SaveFile::Series, "opposition", 0);
    expectRefused(SaveFile::Apl, "gameType", 0);
    expectRefused(SaveFile::Apl, "savedScene", 0);
}

TEST_F(SaveDataTest, AcceptsEveryStageOfACup) {
    // In later rounds xCup passes the opponents of the first stage. A WorldTrophy group of five
    // leaves indexes 0 to 3, yet 4 is valid in round 3.
    const std::tuple<CupMode, int, int> roundsAndOpponents[]{
        {CupMode::WorldTrophy, 3, 4}, {CupMode::WorldTrophy, 6, 6}, {CupMode::TopEight, 7, 7},
        {CupMode::TopEight, 8, 9},    {CupMode::Apl, 7, 7},         {CupMode::Apl, 16, 10},
    };
    for (const auto& [mode, round, xCup] : roundsAndOpponents) {
        StartCup(mode);
        Sim().round = round;
        Game().xCup = xCup;
        EXPECT_EQ(SaveData::Capture(CupFile(mode), Managers()).CheckAs(CupFile(mode)).Error(), "") << round;
    }
}

TEST_F(SaveDataTest, ACareerWithoutTeamLevelsLeavesAllFourArraysAlone) {
    SaveData record;
    record.Set("teamLvl", StoredLevels());
    // A value other than the default, so that a restore which wrote to the array would be noticed.
    Unlocks().tm[22] = 3;
    SaveData::DecodeAs(SaveFile::Stats, record.Encode())->Restore(SaveFile::Stats, Managers());
    EXPECT_EQ(Unlocks().tm[22], 3);
}

} // namespace
} // namespace dm
