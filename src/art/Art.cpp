#include "art/Art.h"

#include <utility>

namespace dm::art {

void RegisterArt() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
}

} // namespace dm::art
