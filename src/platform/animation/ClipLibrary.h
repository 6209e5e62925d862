#pragma once

#include "platform/animation/Clip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

/// The clips of a set of clip files (docs/ANIMATION.md). Names are shared: any file may use the poses and
/// clips of another.
class ClipLibrary {
public:
    struct File {
        std::string path;
        std::string text;
    };

    /// Throws AssetError, naming the file, the pose or clip, and the fault.
    explicit ClipLibrary(const std::vector<File>& files);

    /// Everything in assets/animation/clips, read on first use.
    static const ClipLibrary& Shared();

    /// Throws AssetError for an unknown name.
    const Clip& Find(std::string_view name) const;
    const std::map<std::string, Clip, std::less<>>& Clips() const { return clips; }

private:
    std::map<std::string, Clip, std::less<>> clips;
};

} // namespace dm
