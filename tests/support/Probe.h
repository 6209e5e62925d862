/*
 * Records the engine's calls on a component in the order they come, so that a test can compare the
 * sequence, even across objects that share a journal. Each override passes a fixed word to one
 * helper, which writes the journal and then runs the hook stored under that word.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/physics/Collider.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dm::test {

using Journal = std::vector<std::string>;

/// Notes the engine's calls in a journal as "<object> <call>", and runs what a test has hung on them.
class Probe : public Component {
public:
    explicit Probe(Journal& journal) : journal(journal) {}

    using Component::Listen;
    using Component::StopListening;

    std::map<std::string, std::function<void()>> on;
    bool notesUpdates = false;

private:
    // `noted` silences only the entry: with `notesUpdates` false, a hook on "physics", "frame" or
    // "late" still runs. The entry comes first, so whatever the hook causes is journalled after
    // it.
    void Note(const std::string& call, bool noted = true) {
        if (noted) journal.push_back(Object().Name() + " " + call);
        if (on.contains(call)) on[call]();
    }

    void Wake() override { Note("wake"); }
    void Enable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Disable() override { Note("disable"); }
    void PhysicsStep() override { Note("physics", notesUpdates); }
    void FrameUpdate() override { Note("frame", notesUpdates); }
    void LateUpdate() override { Note("late", notesUpdates); }
    void ZoneEnter(Collider&) override { Note("enter"); }
    void ZoneStay(Collider&) override { Note("stay"); }
    void ZoneExit(Collider&) override { Note("exit"); }
    void ContactStart(const Contact&) override { Note("touch"); }
    void ContactEnd(const Contact&) override { Note("part"); }

    // Held by reference, so the journal must outlive the probe.
    Journal& journal;
};

} // namespace dm::test
