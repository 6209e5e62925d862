#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dm {

inline constexpr int kSampleRate = 44100;

/// Mono sound at `kSampleRate`, from -1 to 1.
using Samples = std::vector<float>;

/// Tells the library how to make a sound. The maker may be run on any thread.
void RegisterSound(std::string name, std::function<Samples()> make);
std::vector<std::string> SoundNames();
/// Throws `AssetError` for a name that was never registered, as `MakeSound` does.
void RequireSound(const std::string& name);
Samples MakeSound(const std::string& name);

} // namespace dm
