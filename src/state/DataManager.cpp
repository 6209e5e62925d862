/*
 * Moves the managers' state to and from the local save files and passes the career and the
 * challenges on to `CloudSaves`. A save captures a record, writes it locally and uploads it only
 * if that worked; cups stay local, but saving one saves the career too. A load restores the local
 * file first and then queues a fetch, which may come back through `Write` and `Restore` with the
 * cloud's version. `tempLocalTimePlayed` is the total by which the two careers are compared.
 */
#include "state/DataManager.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/scene/Clock.h"
#include "state/CloudSaves.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/SaveData.h"
#include "state/UnlockScript.h"
#include "tournaments/SimScript.h"

namespace dm {
namespace {

SavedManagers Managers() {
    return {GameManager::Instance(), UnlockScript::Instance(), SimScript::Instance(),
            DataManager::Instance()};
}

} // namespace

DataManager::DataManager() : folder(DataFolder()) {}

bool DataManager::SaveStats() {
    saving = true;
    SaveData record = SaveData::Capture(SaveFile::Stats, Managers());
    const auto total = static_cast<float>(GameTime() + GameManager::Instance().timePlayed);
    record.Set("totalTimePlayed", total);
    Bytes bytes = record.Encode();
    const bool written = Write(SaveFile::Stats, bytes);
    if (written) {
        // Must come before the upload, which reads it as the play time of these bytes.
        tempLocalTimePlayed = total;
        clockAtLastSave = GameTime();
        Log("byteArray {}", bytes.size());
        CloudSaves::Instance().Upload(SaveFile::Stats, std::move(bytes));
    }
    GameServicesScript::Instance().UpdateLeaderboard();
    saving = false;
    return written;
}

void DataManager::SaveMG() {
    saving = true;
    if (Bytes bytes = SaveData::Capture(SaveFile::MiniGames, Managers()).Encode();
        Write(SaveFile::MiniGames, bytes)) {
        CloudSaves::Instance().Upload(SaveFile::MiniGames, std::move(bytes));
    }
    saving = false;
}

void DataManager::SaveCup() {
    SaveCup(GameManager::Instance().cupMode);
}

void DataManager::SaveCup(CupMode mode) {
    WriteCup(mode, SaveData::Capture(CupFile(mode), Managers()));
}

void DataManager::SaveCupAtInningsBreak() {
    const GameManager& game = GameManager::Instance();
    // A player who has not bowled yet has just batted, so he bowls next and `hasBatted` is stored
    // as true. If he has bowled, he bats next.
    const bool bowlsNext = !game.hasBowled;
    // Before the capture, so that the file starts the next innings from fresh counters.
    ResetResumeCounters();
    SaveData record = SaveData::Capture(CupFile(game.cupMode), Managers());
    // Only the record is moved on to the next innings; the running game keeps its own values.
    record.Set("innings", game.innings + 1);
    record.Set("playerIsBowling", bowlsNext);
    record.Set("hasBatted", game.hasBatted || bowlsNext);
    record.Set("savedScene", bowlsNext ? kBowlingScene : kBattingScene);
    WriteCup(game.cupMode, record);
}

void DataManager::WriteCup(CupMode mode, const SaveData& record) {
    // Stays set through both writes; `SaveStats` clears it at the end.
    saving = true;
    Write(CupFile(mode), record.Encode());
    SaveStats();
}

void DataManager::LoadStats() {
    loading = true;
    // The argument is evaluated first, so the local career is in place before the fetch is queued.
    // `CloudSaves` clears `loading` when no fetch is left.
    CloudSaves::Instance().Fetch(SaveFile::Stats, Restore(SaveFile::Stats));
}

void DataManager::LoadMG() {
    loading = true;
    CloudSaves::Instance().Fetch(SaveFile::MiniGames, Restore(SaveFile::MiniGames));
}

void DataManager::LoadCup(CupMode mode) {
    GameManager& game = GameManager::Instance();
    if (Restore(CupFile(mode))) {
        targetScore = game.targetTotal;
        // A cup without a final gives an empty optional, which equals no round, so `final` becomes
        // false.
        game.final = SimScript::Instance().round == FinalRound(mode) && !game.trophyWon;
    }
    game.loadedMatch = true;
    LoadStats();
}

void DataManager::checkForSaves() {
    checking = true;
    for (const CupMode mode : kCupModes) {
        // This only clears flags. A damaged file counts as missing, and `Read` moves it aside on
        // the way.
        if (!Read(CupFile(mode))) GameManager::Instance().CupInProgress(mode) = false;
    }
    checking = false;
}

void DataManager::RemoveCup(CupMode mode) {
    if (const Status removed = folder.Remove(FileName(CupFile(mode))); !removed) Log(removed.Error());
}

void DataManager::ResetResumeCounters() {
    oversBowled = 0;
    noOfBalls = 0;
    noOutBatsmin = 0;
    noBatsminUsed = 1;
    batA = 0;
    batB = 1;
}

bool DataManager::Write(SaveFile file, const Bytes& bytes) {
    const Status written = folder.Replace(FileName(file), bytes);
    if (written) return true;
    Log("Saving failed: {}", written.Error());
    NoteTrouble(fmt::format("Your progress could not be saved: {}.", written.Error()));
    return false;
}

std::optional<SaveData> DataManager::Read(SaveFile file) {
    const std::string name = FileName(file);
    // A missing file is normal and is not reported to the player.
    if (!folder.Exists(name)) return std::nullopt;
    const Result<Bytes> bytes = folder.Read(name);
    Result<SaveData> record = bytes ? SaveData::DecodeAs(file, *bytes) : Failure{bytes.Error()};
    if (record) return std::move(*record);

    // Moved out of the way, so that the next save does not overwrite it and later reads simply
    // find no file.
    const Result<std::string> aside = folder.MoveAside(name);
    Log("{} is unreadable ({}); {}", name, record.Error(), aside ? "kept as " + *aside : aside.Error());
    NoteTrouble(fmt::format("The saved file {} could not be read{}, so the game goes on without it.",
                            name.substr(1), aside ? " and was kept as " + aside->substr(1) : ""));
    return std::nullopt;
}

void DataManager::NoteTrouble(std::string words) {
    // The first message is kept until it is cleared; later ones are dropped.
    if (trouble.empty()) trouble = std::move(words);
}

bool DataManager::Restore(SaveFile file) {
    const std::optional<SaveData> record = Read(file);
    // Without a readable file the total is 0, so a cloud career with any play time beats it.
    if (file == SaveFile::Stats) tempLocalTimePlayed = record ? record->TotalTimePlayed() : 0;
    if (!record) return false;

    record->Restore(file, Managers());
    // If a save at clock 600 stored 3600, this gives 3000, and a save at clock 700 then stores
    // 3700. Keeping 3600 would count the 600 twice.
    if (file == SaveFile::Stats) {
        // The next save adds this run's whole clock, so take out what the stored total has of it already.
        GameManager::Instance().timePlayed = static_cast<float>(tempLocalTimePlayed - clockAtLastSave);
    }
    return true;
}

} // namespace dm
