#pragma once

#include "platform/scene/Persistent.h"
#include "platform/services/GameServices.h"
#include "state/SaveFile.h"

#include <deque>
#include <optional>

namespace dm {

namespace ui {
class Text;
}

/// Keeps a cloud copy of the career file and of the challenges' file for `DataManager`. Of two careers, the
/// one that has played longer wins, and the challenges go with it.
///
/// Each upload or fetch is a step with its own bytes. Steps run one at a time, in order, and every one ends:
/// done, failed, unanswered for too long, or killed with the scheduler's routines.
class CloudSaves : public Persistent<CloudSaves> {
public:
    static constexpr const char* kObjectName = "CloudSaves";
    static constexpr double kRequestTimeLimit = 10; ///< Seconds, paused or not.

    /// Backs up the bytes that have just been saved, unless the cloud's career has played longer.
    void Upload(SaveFile file, Bytes bytes);
    /// Replaces the local file by its cloud copy if that is the better one, then clears
    /// `DataManager::loading`.
    void Fetch(SaveFile file, bool hasLocalFile);
    bool IsIdle() const { return steps.empty(); }

    void CloseAlertPanel();

    // Shown when an upload fails. The scene that has them sets them as it is built; they go with that scene.
    Ref<SceneObject> AlertPanel;
    Ref<ui::Text> alertText;

private:
    struct Step {
        SaveFile file;
        bool saveNotLoad;
        bool hasLocalFile = true;
        Bytes byteArray{};    ///< What an upload writes.
        float timePlayed = 0; ///< The local career's total when the upload was asked for.
        SavedGame cloudSavedGame{};
        Bytes cloudByteArray{}; ///< What the cloud copy was found to hold.
        /// When the request that is under way will have taken too long. None while a comparison runs instead.
        std::optional<double> deadline{};

        bool IsCareer() const { return file == SaveFile::Stats; }
    };

    void FrameUpdate() override;

    void Enqueue(Step step);
    Step& Current() { return *steps.front(); }
    void EndStep();
    /// Starts the clock on a request, and wraps its handler so that an answer after the step's end is
    /// dropped.
    template <class... Args>
    std::function<void(Args...)> Awaiting(void (CloudSaves::*handler)(Args...));
    void StartComparison(Routine comparison);

    void OpenSavedGame();
    void OpenSavedGameCallback(const SavedGame& savedGame, const std::string& error);
    void ReadSavedGame();
    void ReadSavedGameCallback(const Bytes& data, const std::string& error);
    void WriteSavedGame();
    void WriteSavedGameCallback(const std::string& error);

    Routine CompareSavingFiles();
    Routine LoadCloudToLocal();
    Routine CompareCareers();
    std::optional<float> ReadCloudTotal();
    bool TakeCloudCopy();

    ConflictChoice MyConflictResolutionFunction(const Bytes& baseData, const Bytes& remoteData);
    ConflictChoice MySavedConflictResolution() const;

    std::deque<std::shared_ptr<Step>> steps;
    float tempCloudTimePlayed = 0; ///< The cloud career's total in seconds, as far as it is known.
    bool useBase = false;          ///< The last career conflict went to the base version.
    bool useCloud = false;         ///< The last career load took the cloud copy.
};

} // namespace dm
