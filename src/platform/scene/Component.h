#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string_view>
#include <vector>

namespace dm {

class Collider;
class SceneObject;
struct Contact;

/// A behaviour on a scene object. Override the private calls below; the engine makes them.
class Component : public Referable {
public:
    virtual ~Component();

    /// The object that carries this component. Usable to the end of the tick in which it is destroyed.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, awake and on an active object: between its enable call and its disable call.
    bool IsLive() const { return live; }

    /// Of components that start together, the lower order starts first. The default is 0.
    void SetStartOrder(int order) { startOrder = order; }

    /// Runs the routine's first step now. It lives until it ends, is stopped, or the object is deactivated
    /// or destroyed; on an inactive object it does not start.
    void StartRoutine(Routine routine, std::string_view name = {});
    /// Stops this component's routines that were started under that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Hands the routine to the scheduler, which runs its first step now. It lives until it ends, is killed,
    /// or this component is destroyed; deactivation does not end it.
    void Schedule(Routine routine, ScheduleOptions options = {});

protected:
    Component() = default;

    /// Adds a handler to `event`, which must outlive this component. Call it in `Enable`: the handler is
    /// removed with the disable call.
    void Listen(Event& event, std::function<void()> handler);
    template <class Self>
    void Listen(Event& event, void (Self::*handler)()) {
        Listen(event, [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
    }
    void StopListening(Event& event);

private:
    friend class Scene;
    friend class SceneObject;
    friend class PhysicsWorld;

    /// Once, when the object is first active, enabled or not.
    virtual void Wake() {}
    virtual void Enable() {}
    /// Once, after every wake call of a scene that loads and before the first frame update.
    virtual void Start() {}
    virtual void Disable() {}

    // The defaults take the component off the list for that call, so one that is not overridden costs
    // nothing.
    virtual void PhysicsStep() { Decline(Call::PhysicsStep); }
    virtual void FrameUpdate() { Decline(Call::FrameUpdate); }
    /// After the frame updates and routines: clips advance and fire their events.
    virtual void AnimationStep() { Decline(Call::AnimationStep); }
    virtual void LateUpdate() { Decline(Call::LateUpdate); }
    /// Only before a frame that is drawn, so nothing here may change play.
    virtual void BeforeDraw() { Decline(Call::BeforeDraw); }

    // These reach the components of both colliders' own objects, enabled or not, the moving body's first.
    virtual void ZoneEnter(Collider& /*other*/) {}
    virtual void ZoneStay(Collider& /*other*/) {}
    virtual void ZoneExit(Collider& /*other*/) {}
    virtual void ContactStart(const Contact& /*contact*/) {}
    virtual void ContactDuring(const Contact& /*contact*/) {}
    virtual void ContactEnd(const Contact& /*contact*/) {}

    enum class Call { PhysicsStep, FrameUpdate, AnimationStep, LateUpdate, BeforeDraw, Count };
    void Decline(Call call) { declined |= 1U << unsigned(call); }
    bool Declines(Call call) const { return (declined >> unsigned(call) & 1U) != 0; }

    /// Makes the wake, enable or disable call that a change of state has made due.
    void Refresh();

    SceneObject* object = nullptr;
    std::vector<Event*> events;
    int startOrder = 0;
    unsigned declined = 0;
    bool enabled = true;
    bool built = false; ///< its builder has finished, so its authored values are in place
    bool awake = false;
    bool live = false;
    bool started = false;
};

} // namespace dm
