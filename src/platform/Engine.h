#pragma once

#include "platform/device/Device.h"
#include "platform/device/DiagnosticLog.h"
#include "platform/input/Input.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace dm {

class PhysicsWorld;

struct EngineConfig {
    std::vector<SceneDefinition> scenes; ///< by build position
    std::uint64_t seed = 0;
    std::string dataFolder;
    std::string cloudFolder; ///< "cloud" in the data folder when empty
};

/// Owns one run of the game. There is one at a time, which the platform's free functions reach; when it is
/// destroyed nothing of the run is left. It knows no window: whoever ticks it may draw it, or not.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// Advances the game by one fixed tick.
    void Tick();
    /// Makes the `BeforeDraw` calls. Call it once before each picture.
    void PrepareToDraw() { scene.BeforeDraw(); }

    /// Loads a scene now, with its wake and start calls. Inside a tick, use `RequestScene`.
    void LoadScene(int buildPosition);
    void LoadScene(std::string_view name) { LoadScene(BuildPositionOf(name)); }
    void RequestScene(int buildPosition);
    int BuildPositionOf(std::string_view name) const;
    int BuildPosition() const { return buildPosition; }
    const std::string& SceneName() const;
    /// Rises with every load, so that a cache can tell when the scene has changed.
    int SceneLoads() const { return sceneLoads; }

    /// The run's one object of that class, made on first use and destroyed after every scene object.
    /// It is how a part of the platform keeps state for the run.
    template <class T>
    T& Service() {
        for (const auto& [type, service] : services)
            if (type == typeid(T)) return *static_cast<T*>(service.get());
        const auto made = std::make_shared<T>();
        services.emplace_back(typeid(T), made);
        return *made;
    }

    Clock clock;
    Device device;
    DiagnosticLog log;
    Input input;
    RandomStream playRandom;
    RandomStream cosmeticRandom;
    RoutineScheduler componentRoutines;
    RoutineScheduler scheduledRoutines;
    const std::unique_ptr<PhysicsWorld> physics;
    Scene scene;

private:
    void StepPhysics();
    void UpdateFrame();
    void EndFrame();
    void Resume(RoutineScheduler::Phase phase);
    void FreeDestroyed();
    const SceneDefinition& Definition(int position) const;

    std::vector<SceneDefinition> definitions;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
    std::optional<int> requestedScene;
    int buildPosition = -1;
    int sceneLoads = 0;
};

} // namespace dm
