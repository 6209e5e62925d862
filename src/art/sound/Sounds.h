#pragma once

namespace dm::art {

/// Cheers, groans, applause and the fielders' appeal.
void RegisterCrowdSounds();
/// Bat, pads, stumps and bottles.
void RegisterImpactSounds();
void RegisterInterfaceSounds();

} // namespace dm::art
