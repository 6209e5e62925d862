/*
 * Runs the game tick by tick and owns the change from one scene to the next. A tick starts new
 * components, advances the clock, steps physics, updates the frame and then closes it, resuming
 * the routines that wait for each phase along the way. A scene requested during a tick is only
 * noted, and is loaded as the tick's last act, when no component or routine is still in the middle
 * of its work.
 */
#include "platform/Engine.h"

#include "platform/device/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/TouchRouter.h"

#include <stdexcept>

namespace dm {
namespace {

using Phase = RoutineScheduler::Phase;

Engine* current = nullptr;

} // namespace

// The second random stream starts from the inverted seed, so the two differ while both still
// follow from the one seed.
Engine::Engine(EngineConfig config)
    : playRandom(config.seed), cosmeticRandom(~config.seed), componentRoutines(clock),
      scheduledRoutines(clock), physics(std::make_unique<PhysicsWorld>()),
      definitions(std::move(config.scenes)) {
    // Throwing here leaves `current` with the first engine, because the destructor does not run
    // for an object whose constructor failed.
    if (current) throw std::logic_error("there is one engine at a time");
    current = this;
    device.dataFolder = config.dataFolder;
    device.cloudFolder = config.cloudFolder.empty() ? config.dataFolder + "/cloud" : config.cloudFolder;
}

// Scene objects and routines go before the services they may use, and services go newest first, so
// one can rely on those made before it. `current` is cleared last, which lets destructors still
// reach the engine.
Engine::~Engine() {
    scene.DestroyAll(true);
    FreeDestroyed();
    while (!services.empty()) services.pop_back();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Tick() {
    // Whatever was made between ticks starts before anything moves.
    scene.StartNewComponents(true);
    clock.Advance();
    // A frame time of zero skips the physics step and the routines waiting around it, while the
    // frame itself still runs.
    if (clock.frameTime > 0) StepPhysics();
    UpdateFrame();
    EndFrame();
}

void Engine::StepPhysics() {
    scene.PhysicsStep();
    Resume(Phase::BeforePhysics);
    physics->Step(float(clock.frameTime));
    Resume(Phase::AfterPhysics);
}

void Engine::UpdateFrame() {
    input.BeginTick(clock.realTime);
    if (!input.touches.empty()) Service<ui::TouchRouter>().Route(input.touches);
    scene.FrameUpdate();
    Resume(Phase::Frame);
    scene.AnimationStep();
    // Components made during this frame start here, ahead of LateUpdate, without waiting for the
    // next tick.
    scene.StartNewComponents(true);
}

void Engine::EndFrame() {
    scene.LateUpdate();
    Resume(Phase::EndOfFrame);
    FreeDestroyed();
    if (requestedScene) LoadScene(*requestedScene);
}

void Engine::Resume(Phase phase) {
    componentRoutines.Resume(phase);
    scheduledRoutines.Resume(phase);
}

void Engine::FreeDestroyed() {
    // Routines go first: their locals may still point into their components.
    componentRoutines.Sweep();
    scheduledRoutines.Sweep();
    scene.FreeDestroyed();
}

void Engine::LoadScene(int position) {
    const SceneDefinition& definition = Definition(position);
    scene.DestroyAll(false);
    FreeDestroyed();
    physics->Reset();

    // Cleared after the old scene is destroyed and before the new one is built: a request made
    // during the destruction is dropped, but one made by the new scene's build or start calls
    // stands.
    requestedScene.reset();
    // A pause belongs to the scene that made it, and the one being left can still make one in the tick
    // that asked for the next.
    clock.timeScale = 1;
    buildPosition = position;
    ++sceneLoads;
    Log("Scene {}", definition.name);
    if (definition.build) scene.Build(definition.build);
    scene.StartNewComponents(false);
}

void Engine::RequestScene(int position) {
    // Looked up only for its check, so that a bad position throws at the caller and not at the end
    // of the tick. The first request then wins, and later ones are ignored until a load clears it.
    Definition(position);
    if (!requestedScene) requestedScene = position;
}

const SceneDefinition& Engine::Definition(int position) const {
    if (position < 0 || position >= int(definitions.size()))
        throw std::out_of_range(fmt::format("no scene has build position {}", position));
    return definitions[std::size_t(position)];
}

int Engine::BuildPositionOf(std::string_view name) const {
    for (std::size_t position = 0; position < definitions.size(); ++position)
        if (definitions[position].name == name) return int(position);
    throw std::out_of_range(fmt::format("no scene is named \"{}\"", name));
}

const std::string& Engine::SceneName() const {
    // The function returns a reference, so the empty name used before the first load has to
    // outlive the call.
    static const std::string none;
    return buildPosition < 0 ? none : Definition(buildPosition).name;
}

} // namespace dm
