#pragma once

namespace dm {

/// Large blocks, such as the pictures and meshes that each scene makes and drops, get mappings of their own,
/// which go back to the system when freed. Left to the heap they leave holes that it keeps, and a long
/// session creeps. Call it first thing, before any thread starts.
void KeepLargeBlocksOffTheHeap();

} // namespace dm
