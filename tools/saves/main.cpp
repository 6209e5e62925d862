/*
 * Checks the save files of one data folder and prints each one found as a line of JSON. The
 * records in the table are decoded first, then the TOML profile is parsed, and each result is
 * collected as a JSON object before anything is printed. An "error" key in such an object is the
 * only failure signal: it sends a message to stderr and makes the exit status a failure.
 */
#include "platform/storage/Folder.h"
#include "state/SaveData.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <toml++/toml.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace dm;
using json = nlohmann::ordered_json;

/// The files of a data folder that hold a save record, and the kind of record each holds.
constexpr std::array<std::pair<const char*, SaveFile>, 11> kRecords{{
    {"/worldCup.sav", SaveFile::WorldCup},
    {"/TopEight.sav", SaveFile::TopEight},
    {"/RuleCup.sav", SaveFile::RuleCup},
    {"/Series.sav", SaveFile::Series},
    {"/APL.sav", SaveFile::Apl},
    {"/Stats.sav", SaveFile::Stats},
    {"/miniGames.sav", SaveFile::MiniGames},
    {"/cloud/CloudStatsSG.sav", SaveFile::Stats},
    {"/cloud/CloudMiniSG.sav", SaveFile::MiniGames},
    {"/cloud/CloudStatsSG.conflict", SaveFile::Stats},
    {"/cloud/CloudMiniSG.conflict", SaveFile::MiniGames},
}};
constexpr const char* kProfile = "/cloud/profile.toml";

json ToJson(const TeamList& rows) {
    json table = json::array();
    for (const auto& row : rows) {
        table.push_back(
            {{"name", row->name}, {"teamNo", row->teamNo}, {"teamRank", row->teamRank}, {"pts", row->pts}});
    }
    return table;
}

// For a TeamList the non-template overload above wins, so this one only sees values that the JSON
// library converts by itself.
template <class Field>
json ToJson(const Field& field) {
    return field;
}

/// The members that the file carries, or why the game would not take it.
json Describe(const Folder& folder, const std::string& name, SaveFile file) {
    // Drops the leading slash, so "/cloud/CloudMiniSG.sav" is reported as "cloud/CloudMiniSG.sav";
    // names must therefore start with one.
    json line{{"file", name.substr(1)}};
    const Result<Bytes> bytes = folder.Read(name);
    // A failed read is carried over as a failed record, so the check below covers both reading and
    // decoding.
    const Result<SaveData> record = bytes ? SaveData::DecodeAs(file, *bytes) : Failure{bytes.Error()};
    if (!record) {
        line["error"] = record.Error();
        return line;
    }
    for (const SaveMember& member : SaveMembers()) {
        // Total play time is let through for Stats files even when the member has no binding
        // there.
        const bool isPlayTime = file == SaveFile::Stats && member.name == "totalTimePlayed";
        if (!member.BindingIn(file) && !isPlayTime) continue;
        // Only the type held in the blank matters: it picks the Get instantiation, while the value
        // comes from the record.
        std::visit(
            [&](const auto& blank) {
                line[std::string(member.name)] =
                    ToJson(record->Get<std::decay_t<decltype(blank)>>(member.name));
            },
            member.blank);
    }
    return line;
}

json DescribeProfile(const Folder& folder) {
    json line{{"file", std::string(kProfile).substr(1)}};
    const Result<Bytes> bytes = folder.Read(kProfile);
    if (!bytes) {
        line["error"] = bytes.Error();
        return line;
    }
    try {
        const toml::table profile = toml::parse(std::string(bytes->begin(), bytes->end()));
        // Counts the top-level entries of the document, not those nested inside them.
        line["sections"] = profile.size();
    } catch (const toml::parse_error& error) {
        line["error"] = std::string(error.description());
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    std::string path;
    CLI::App commandLine{"Prints what each save file of a data folder holds, one line of JSON for each, and "
                         "fails if the game could not load one of them.",
                         "saves"};
    commandLine.add_option("folder", path, "The data folder")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);

    const Folder folder(path);
    std::vector<json> lines;
    for (const auto& [name, file] : kRecords) {
        // A file that does not exist is skipped and is no failure, so a folder with none of them
        // prints nothing and succeeds.
        if (folder.Exists(name)) lines.push_back(Describe(folder, name, file));
    }
    if (folder.Exists(kProfile)) lines.push_back(DescribeProfile(folder));

    int unreadable = 0;
    for (const json& line : lines) {
        fmt::print("{}\n", line.dump());
        if (line.contains("error")) {
            fmt::print(stderr, "saves: {} is unreadable: {}\n", line["file"].get<std::string>(),
                       line["error"].get<std::string>());
            ++unreadable;
        }
    }
    return unreadable == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
