/*
 * Works through a queue of uploads and fetches, one step at a time. A step opens its saved game,
 * then writes at once or reads the cloud copy and compares, and finally calls `EndStep`, which
 * starts the next. The handlers work on `Current()`, so a step stays at the front until it ends.
 * What a career step learns about the cloud is kept in members that the challenges' steps rely on,
 * so the career should be queued first.
 */
#include "state/CloudSaves.h"

#include "platform/device/Log.h"
#include "platform/scene/Clock.h"
#include "platform/services/ServicesRuntime.h"
#include "platform/ui/Text.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/SaveData.h"

#include <algorithm>

namespace dm {
namespace {

// `FrameUpdate` looks for this tag to tell whether a comparison is still alive.
constexpr std::string_view kComparisonTag = "cloudComparison";
constexpr double kUploadCheckPause = 1; ///< Seconds, before and after reading the cloud copy.
constexpr double kLoadCheckPause = 2;

// These names identify the copies already in the cloud; under a changed name the old ones would no
// longer be found.
std::string SaveName(SaveFile file) {
    return file == SaveFile::Stats ? "CloudStatsSG" : "CloudMiniSG";
}

GameServices& Services() {
    return ServicesRuntime::Instance().Services();
}

/// The play time in a cloud version of that file; none if the game could not load it.
std::optional<float> TotalIn(SaveFile file, const Bytes& data) {
    const Result<SaveData> record = SaveData::DecodeAs(file, data);
    // A readable challenges' file gives 0, which is not the same as the empty result for an
    // unreadable one.
    if (record) return file == SaveFile::Stats ? record->TotalTimePlayed() : 0;
    Log("The cloud copy {} is unreadable: {}", SaveName(file), record.Error());
    return std::nullopt;
}

ConflictChoice Choose(bool useBase) {
    Log(useBase ? "Use Base" : "Use Remote");
    return useBase ? ConflictChoice::UseBase : ConflictChoice::UseRemote;
}

} // namespace

void CloudSaves::Upload(SaveFile file, Bytes bytes) {
    // Taken now rather than when the step runs, since a later save may raise it while this one
    // waits. The caller must therefore update `tempLocalTimePlayed` before it uploads.
    const float timePlayed = DataManager::Instance().tempLocalTimePlayed;
    Enqueue({.file = file, .saveNotLoad = true, .byteArray = std::move(bytes), .timePlayed = timePlayed});
}

void CloudSaves::Fetch(SaveFile file, bool hasLocalFile) {
    Enqueue({.file = file, .saveNotLoad = false, .hasLocalFile = hasLocalFile});
}

void CloudSaves::CloseAlertPanel() {
    if (AlertPanel) AlertPanel->SetActive(false);
}

void CloudSaves::FrameUpdate() {
    if (IsIdle()) return;
    const Step& step = Current();
    // A deadline means that a request is out; without one, a comparison must be scheduled. A
    // request made at second 100 is given up once the clock passes 110. `EndStep` frees the step,
    // so its name is logged first.
    if (step.deadline && UnscaledTime() > *step.deadline) {
        Log("No answer about the cloud copy {}", SaveName(step.file));
        EndStep();
    } else if (!step.deadline && !IsScheduled(kComparisonTag)) {
        Log("The comparison with the cloud copy {} was interrupted", SaveName(step.file));
        EndStep();
    }
}

void CloudSaves::Enqueue(Step step) {
    steps.push_back(std::make_shared<Step>(std::move(step)));
    // Only a step that finds the queue empty starts here; the others are started by `EndStep`.
    if (steps.size() == 1) OpenSavedGame();
}

// Callers must not touch their step afterwards: `Current()` is then the next one, or invalid if
// the queue is empty.
void CloudSaves::EndStep() {
    steps.pop_front();
    // Stays true while another fetch waits: when the career's is done and the challenges' is still
    // queued, the game is still loading.
    DataManager::Instance().loading =
        std::any_of(steps.begin(), steps.end(), [](const auto& step) { return !step->saveNotLoad; });
    if (!IsIdle()) OpenSavedGame();
}

template <class... Args>
std::function<void(Args...)> CloudSaves::Awaiting(void (CloudSaves::*handler)(Args...)) {
    Current().deadline = UnscaledTime() + kRequestTimeLimit;
    // The weak pointer expires when the step is popped. A late answer is thus told apart even if
    // the next step concerns the same file.
    return [this, handler, step = std::weak_ptr(steps.front())](Args... args) {
        if (!step.expired()) (this->*handler)(args...);
    };
}

void CloudSaves::StartComparison(Routine comparison) {
    // Without a deadline, `FrameUpdate` watches the scheduled routine instead of the clock.
    Current().deadline.reset();
    Schedule(std::move(comparison), {.tag = kComparisonTag});
}

void CloudSaves::OpenSavedGame() {
    const bool isCareer = Current().IsCareer();
    // Cleared before the request, so that a career fetch that fails leaves the challenges with
    // their local file.
    if (isCareer && !Current().saveNotLoad) useCloud = false;
    // `isCareer` is captured by value, so the resolver does not depend on which step is current
    // when it runs.
    const auto resolver = [this, isCareer](const Bytes& baseData, const Bytes& remoteData) {
        return isCareer ? MyConflictResolutionFunction(baseData, remoteData) : MySavedConflictResolution();
    };
    Services().OpenSavedGame(SaveName(Current().file), resolver,
                             Awaiting(&CloudSaves::OpenSavedGameCallback));
}

void CloudSaves::OpenSavedGameCallback(const SavedGame& savedGame, const std::string& error) {
    if (!error.empty()) {
        Log("Open saved game failed with error: {}", error);
        return EndStep();
    }
    Log("Saved game opened successfully!");
    Step& step = Current();
    step.cloudSavedGame = savedGame;
    // Reading can be skipped once the careers have been compared and this one is not behind. With
    // 3600 known in the cloud, an upload at 3650 is written directly, while one at 3500 reads the
    // cloud copy first.
    const bool knownSafe = GameManager::Instance().saveCompared && step.timePlayed >= tempCloudTimePlayed;
    if (step.saveNotLoad && knownSafe) return WriteSavedGame();
    ReadSavedGame();
}

void CloudSaves::ReadSavedGame() {
    if (!Current().cloudSavedGame.isOpen) {
        Log("You must open the saved game before reading its data.");
        return EndStep();
    }
    Services().ReadSavedGame(Current().cloudSavedGame, Awaiting(&CloudSaves::ReadSavedGameCallback));
}

void CloudSaves::ReadSavedGameCallback(const Bytes& data, const std::string& error) {
    if (!error.empty()) {
        Log("Reading saved game data failed with error: {}", error);
        return EndStep();
    }
    Step& step = Current();
    Log("Saved game data has been retrieved successfully! Save name: {}", SaveName(step.file));
    step.cloudByteArray = data;
    if (!data.empty()) return StartComparison(step.saveNotLoad ? CompareSavingFiles() : LoadCloudToLocal());

    Log("The saved game has no data!");
    // An empty career slot has no play time to defend, so the test below lets the upload through.
    // For the challenges the career's total stands: with 500 in the cloud and 400 here, nothing is
    // written.
    if (step.IsCareer()) tempCloudTimePlayed = 0;
    if (step.saveNotLoad && step.timePlayed >= tempCloudTimePlayed) return WriteSavedGame();
    EndStep();
}

void CloudSaves::WriteSavedGame() {
    const Step& step = Current();
    if (!step.cloudSavedGame.isOpen) {
        Log("You must open the saved game before writing to it.");
        return EndStep();
    }
    const SavedGameMetadata metadata{.description = "New_Description", .playedMinutes = 10};
    Services().WriteSavedGame(step.cloudSavedGame, step.byteArray, metadata,
                              Awaiting(&CloudSaves::WriteSavedGameCallback));
}

void CloudSaves::WriteSavedGameCallback(const std::string& error) {
    if (!error.empty()) {
        if (AlertPanel) AlertPanel->SetActive(true);
        if (alertText) alertText->SetText("Couldn't backup saved game data:" + error);
        Log("Writing saved game data failed with error: {}", error);
        return EndStep();
    }
    Log("Saved game data has been written successfully!");
    Log("sData {}", Current().byteArray.size());
    // Noted only after a successful write, and with the step's own total, so that later uploads
    // are measured against what the cloud really holds.
    if (Current().IsCareer()) {
        GameManager::Instance().saveCompared = true;
        tempCloudTimePlayed = Current().timePlayed;
    }
    EndStep();
}

/// An unreadable cloud copy is no backup, so it counts as one that has not played and is replaced.
Routine CloudSaves::CompareSavingFiles() {
    co_await Seconds{kUploadCheckPause};
    // The call also updates `tempCloudTimePlayed` for a career, and the decision below uses that
    // member. The returned value is only logged; for the challenges it is 0, and they are judged
    // by the last known career total.
    const float cloudTotal = ReadCloudTotal().value_or(0);
    co_await Seconds{kUploadCheckPause};
    Log("Cloud {}", cloudTotal);
    if (Current().timePlayed >= tempCloudTimePlayed) {
        Log("Save Local to cloud");
        WriteSavedGame();
    } else {
        EndStep();
    }
}

Routine CloudSaves::LoadCloudToLocal() {
    if (Current().IsCareer()) {
        // Sets `useCloud`, which the challenges' fetch tests in the branch below. There
        // `ReadCloudTotal` serves only to check that the copy can be read.
        co_await CompareCareers();
    } else if ((useCloud || !Current().hasLocalFile) && ReadCloudTotal()) {
        TakeCloudCopy();
    }
    EndStep();
}

Routine CloudSaves::CompareCareers() {
    co_await Seconds{kLoadCheckPause};
    Log("cloudByteArray {}", Current().cloudByteArray.size());
    if (!ReadCloudTotal()) co_return;
    co_await Seconds{kLoadCheckPause};

    const float localTotal = DataManager::Instance().tempLocalTimePlayed;
    Log("Cloud {}", tempCloudTimePlayed);
    Log("Local {}", localTotal);
    // A tie keeps the local career.
    if (localTotal >= tempCloudTimePlayed) {
        Log("Local Loaded");
        co_return;
    }
    Log("Cloud save Loaded");
    // True only if the copy was both stored and restored, so the challenges do not follow a career
    // that was not taken.
    useCloud = TakeCloudCopy();
    if (useCloud) GameServicesScript::Instance().UpdateLeaderboard();
}

std::optional<float> CloudSaves::ReadCloudTotal() {
    const std::optional<float> total = TotalIn(Current().file, Current().cloudByteArray);
    if (Current().IsCareer()) tempCloudTimePlayed = total.value_or(0);
    return total;
}

bool CloudSaves::TakeCloudCopy() {
    DataManager& data = DataManager::Instance();
    // The order matters: `Restore` reads the file that `Write` has just replaced. If writing
    // fails, the managers are left as they were.
    return data.Write(Current().file, Current().cloudByteArray) && data.Restore(Current().file);
}

/// A version that cannot be read loses to one that can.
ConflictChoice CloudSaves::MyConflictResolutionFunction(const Bytes& baseData, const Bytes& remoteData) {
    Log("My Conflict Resolution Function");
    const std::optional<float> baseTimePlayed = TotalIn(SaveFile::Stats, baseData);
    const std::optional<float> remoteTimePlayed = TotalIn(SaveFile::Stats, remoteData);
    // An empty optional compares less than any value, even 0. With 900 in the base and 1200 in the
    // remote version, the remote wins and 1200 becomes the cloud's total; two unreadable versions
    // are equal and go to the base.
    useBase = baseTimePlayed >= remoteTimePlayed;
    tempCloudTimePlayed = (useBase ? baseTimePlayed : remoteTimePlayed).value_or(0);
    if (baseTimePlayed != remoteTimePlayed) return Choose(useBase);
    Log("Use Base default");
    return ConflictChoice::UseBase;
}

/// The challenges' file has no play time, so it follows the career.
ConflictChoice CloudSaves::MySavedConflictResolution() const {
    // Repeats the outcome of the last career conflict. Before there has been one, `useBase` is
    // false and the remote version is used.
    return Choose(useBase);
}

} // namespace dm
