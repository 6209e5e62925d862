/*
 * Maps names to functions that make sounds; nothing is synthesised until `MakeSound` runs the
 * maker, and it does so afresh at each call.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/device/Assets.h"

#include <map>

namespace dm {
namespace {

std::map<std::string, std::function<Samples()>>& Makers() {
    // Built on first use, so a registration from another file's static initialiser still finds the
    // map.
    static std::map<std::string, std::function<Samples()>> makers;
    return makers;
}

} // namespace

void RegisterSound(std::string name, std::function<Samples()> make) {
    Makers()[std::move(name)] = std::move(make);
}

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers()) names.push_back(name);
    return names;
}

void RequireSound(const std::string& name) {
    if (!Makers().contains(name)) throw AssetError("there is no sound named \"" + name + "\"");
}

Samples MakeSound(const std::string& name) {
    RequireSound(name);
    return Makers().at(name)();
}

} // namespace dm
