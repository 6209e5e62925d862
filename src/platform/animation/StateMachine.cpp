/*
 * Reads a figure's animation states from TOML into layers of states that point at each other and
 * at clips. Parse reads the base layer and an optional second one; each layer first reads all its
 * states and then links them by name. Shared keeps every machine it has parsed, so that callers
 * get the same one. The links are plain pointers, so a layer's list of states must not grow or be
 * copied once they are made, and the clip library must outlive the machine.
 */
#include "platform/animation/StateMachine.h"

#include "platform/animation/AnimationFile.h"
#include "platform/animation/ClipLibrary.h"

#include <map>

namespace dm {
namespace {

using namespace animation_file;

constexpr float kUsualFade = 0.15F; // seconds

// The result refers into `layer.states`, so it may be kept only once that list is complete.
const AnimationState& Named(const AnimationLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &AnimationState::name);
    if (found == layer.states.end()) throw AssetError(fmt::format("unknown state \"{}\"", name));
    return *found;
}

// Needs the state's length to be set already. The state's own events go in first and the sort is
// stable, so at equal times they come before the clip's.
std::vector<AnimationEvent> EventsOf(const AnimationState& state, const toml::table& table) {
    std::vector<AnimationEvent> events = ReadEvents(table, state.length);
    if (state.clip) events.insert(events.end(), state.clip->events.begin(), state.clip->events.end());
    std::ranges::stable_sort(events, {}, &AnimationEvent::seconds);
    // After sorting, the last event is the latest, so this one test covers them all: an event at
    // 1.2 in a state of length 1 throws.
    if (!events.empty() && events.back().seconds > state.length)
        throw AssetError(fmt::format("it ends before event \"{}\"", events.back().name));
    return events;
}

// The clip is read before the length, which defaults to the clip's, and the length before the
// events, which are checked against it. A state without a value is not asked for by any value of
// the parameter, but another state's "then" can lead to it.
AnimationState ReadState(std::string_view name, const toml::table& table, float fade,
                         const ClipLibrary& clips) {
    AllowOnly(table, {"value", "clip", "length", "fade", "speed", "mirror", "events", "then", "outlasts"});
    AnimationState state{std::string(name)};
    if (table.contains("value")) state.value = static_cast<int>(Read<std::int64_t>(table, "value", 0));
    if (table.contains("clip")) state.clip = &clips.Find(Read<std::string>(table, "clip", ""));
    state.length = ReadAmount(table, "length", state.clip ? state.clip->length : 0);
    state.fade = ReadAmount(table, "fade", fade);
    state.speed = ReadAmount(table, "speed", 1);
    if (state.speed == 0) throw AssetError("\"speed\" cannot be 0");
    state.mirror = Read(table, "mirror", false);
    state.events = EventsOf(state, table);
    return state;
}

void LinkState(AnimationState& state, const toml::table& table, const AnimationLayer& layer) {
    // WithValue finds the first state with a value. If two states have the value 2, the first
    // finds itself and passes, while the second finds the first and throws.
    if (state.value && layer.WithValue(*state.value) != &state)
        throw AssetError(fmt::format("another state has the value {}", *state.value));
    if (table.contains("then")) state.then = &Named(layer, Read<std::string>(table, "then", ""));
    if (!table.contains("outlasts")) return;
    const toml::array* names = table.get_as<toml::array>("outlasts");
    if (!names) throw AssetError("\"outlasts\" must be a list of states");
    for (const toml::node& name : *names) state.outlasts.push_back(&Named(layer, name.value_or("")));
}

BodyPart ReadPart(const toml::table& table) {
    const auto part = Read<std::string>(table, "part", "whole");
    if (part == "whole") return BodyPart::Whole;
    if (part == "legs") return BodyPart::Legs;
    if (part == "upper") return BodyPart::Upper;
    throw AssetError(fmt::format("unknown part \"{}\"", part));
}

AnimationLayer ReadLayer(const toml::table& table, const ClipLibrary& clips) {
    AllowOnly(table, {"parameter", "part", "fade", "states"});
    AnimationLayer layer;
    layer.parameter = Read<std::string>(table, "parameter", "");
    if (layer.parameter.empty()) throw AssetError("it has no parameter");
    layer.part = ReadPart(table);

    // A state's own fade wins over the layer's, and the layer's over the usual one.
    const float fade = ReadAmount(table, "fade", kUsualFade);
    const toml::table& states = TableAt(table, "states");
    const auto place = [](std::string_view name) { return fmt::format("state \"{}\"", name); };
    for (const auto& entry : states)
        Within(place(entry.first),
               [&] { layer.states.push_back(ReadState(entry.first, AsTable(entry.second), fade, clips)); });
    // A second pass, because adding a state can move the earlier ones in memory and leave pointers
    // to them dangling. It also lets a state name one that is read after it.
    for (AnimationState& state : layer.states)
        Within(place(state.name), [&] { LinkState(state, TableAt(states, state.name), layer); });

    layer.start = layer.WithValue(0);
    if (!layer.start) throw AssetError("no state has the value 0, with which a parameter starts");
    return layer;
}

} // namespace

// Compares addresses, so `other` must be the state held by the same layer, not a copy of it.
bool AnimationState::Outlasts(const AnimationState& other) const {
    return std::ranges::find(outlasts, &other) != outlasts.end();
}

// A state without a value equals no integer, so it is never found here.
const AnimationState* AnimationLayer::WithValue(int value) const {
    const auto found =
        std::ranges::find_if(states, [&](const AnimationState& state) { return state.value == value; });
    return found == states.end() ? nullptr : &*found;
}

StateMachine StateMachine::Parse(const std::string& file, std::string_view text, const ClipLibrary& clips) {
    return Within(file, [&] {
        const toml::table document = animation_file::Parse(text);
        AllowOnly(document, {"base", "layer"});
        StateMachine machine{file};
        const auto add = [&](std::string_view key) {
            // The layer is moved into the list, which keeps its states where they are in memory,
            // so their links stay valid.
            Within(key, [&] { machine.layers.push_back(ReadLayer(TableAt(document, key), clips)); });
        };
        add("base");
        if (document.contains("layer")) add("layer");
        return machine;
    });
}

// A map never moves its entries, so the returned reference stays good as more machines are added.
// Parsing comes before the insertion, so a file that fails leaves no entry and is read again on
// the next call.
const StateMachine& StateMachine::Shared(std::string_view name) {
    static std::map<std::string, StateMachine, std::less<>> machines;
    if (const auto found = machines.find(name); found != machines.end()) return found->second;
    const std::string file = fmt::format("animation/machines/{}.toml", name);
    return machines.emplace(name, Parse(file, ReadAsset(file), ClipLibrary::Shared())).first->second;
}

} // namespace dm
