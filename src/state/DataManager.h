#pragma once

#include "platform/scene/Persistent.h"
#include "platform/storage/Folder.h"
#include "state/SaveFile.h"

#include <optional>
#include <string>
#include <utility>

namespace dm {

class CloudSaves;
class SaveData;

/// Writes the managers' state to the seven save files and reads it back. Files are written and read within
/// the call; the career and the challenges then go on to their cloud copies (see `CloudSaves`).
///
/// A save that fails leaves the old file and a line in the log. A file that cannot be read is moved aside and
/// counts as missing. Either is also kept as `Trouble` until a screen has shown it to the player.
class DataManager : public Persistent<DataManager> {
public:
    static constexpr const char* kObjectName = "DataManager";

    // The values of `savedScene`, which are the scenes' build positions.
    static constexpr int kBattingScene = 1;
    static constexpr int kBowlingScene = 2;
    static constexpr int kBetweenMatchesScene = 4;

    DataManager();

    /// Saves the career and reports the ranking score. False if the file could not be written.
    bool SaveStats();
    /// Saves the challenges' progress and the points.
    void SaveMG();
    /// Saves the cup that is being played, then the career.
    void SaveCup();
    /// As `SaveCup` at the innings break, but so that the cup resumes with the innings to come. It resets
    /// the resume counters and otherwise leaves the running match as it is.
    void SaveCupAtInningsBreak();
    void SaveWC() { SaveCup(CupMode::WorldTrophy); }
    void SaveT8() { SaveCup(CupMode::TopEight); }
    void SaveRC() { SaveCup(CupMode::RuleThemAll); }
    void SaveSeries() { SaveCup(CupMode::Series); }
    void SaveAPL() { SaveCup(CupMode::Apl); }

    /// Loads the career, then takes its cloud copy if that has played longer. Wait while `loading` is set.
    void LoadStats();
    /// Loads the challenges' progress, then takes the cloud copy if the career came from the cloud or there
    /// is no local file. Wait while `loading` is set.
    void LoadMG();
    /// Loads a cup and sets `loadedMatch` and `final`, then loads the career. Wait while `loading` is set.
    void LoadCup(CupMode mode);
    void LoadWC() { LoadCup(CupMode::WorldTrophy); }
    void LoadT8() { LoadCup(CupMode::TopEight); }
    void LoadRC() { LoadCup(CupMode::RuleThemAll); }
    void LoadSeries() { LoadCup(CupMode::Series); }
    void LoadAPL() { LoadCup(CupMode::Apl); }

    /// Clears the in-progress flag of every cup that has no readable file.
    void checkForSaves();
    /// Deletes the file of a cup that is over.
    void RemoveCup(CupMode mode);

    /// Sets the resume counters to the start of an innings.
    void ResetResumeCounters();

    /// The first save that failed or file that was set aside since the player was last told, in words for
    /// him; empty if there was none. A failing folder fails every save, so the first says why.
    const std::string& Trouble() const { return trouble; }
    /// Returns `Trouble`, which is then told.
    std::string TakeTrouble() { return std::exchange(trouble, {}); }

    // Busy flags. Only `loading` outlasts the call that sets it.
    bool saving = false;
    bool loading = false;
    bool checking = false;

    // Where the current innings stands, kept up to date during play so that a cup can resume there.
    int oversBowled = 0;
    int noOfBalls = 0;     ///< In the current over.
    int noOutBatsmin = 0;  ///< Wickets fallen.
    int noBatsminUsed = 0; ///< The batting-order index of the last man sent in.
    int batA = 0;          ///< The striker's index.
    int batB = 0;          ///< The non-striker's.
    int targetScore = 0;   ///< The target that the last cup load brought.
    int savedScene = kBattingScene;

    /// Where the files are: the per-user data folder.
    Folder folder;

private:
    friend class CloudSaves;

    void SaveCup(CupMode mode);
    void WriteCup(CupMode mode, const SaveData& record);
    bool Write(SaveFile file, const Bytes& bytes);
    std::optional<SaveData> Read(SaveFile file);
    void NoteTrouble(std::string words);
    /// Puts the file's members back into the managers; false if there is no readable file.
    bool Restore(SaveFile file);

    float tempLocalTimePlayed = 0; ///< The play time in the local career file, in seconds; 0 without one.
    double clockAtLastSave = 0;    ///< The part of that time which this run's clock has counted too.
    std::string trouble;
};

} // namespace dm
