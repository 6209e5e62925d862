#pragma once

#include "state/SaveFile.h"
#include "state/TeamAtt.h"

#include <functional>
#include <limits>
#include <string_view>
#include <tuple>
#include <variant>

namespace dm {

class DataManager;
class GameManager;
class SimScript;
class UnlockScript;

/// The managers whose fields are saved.
using SavedManagers = std::tuple<GameManager&, UnlockScript&, SimScript&, DataManager&>;

/// A level array as it is stored: of any length, and empty where the file has none.
using StoredLevels = std::vector<int>;
using SaveValue = std::variant<int, float, bool, std::string, StoredLevels, TeamList>;

/// A set of save files, one bit for each.
using SaveFiles = unsigned;

constexpr SaveFiles Only(SaveFile file) {
    return 1U << static_cast<unsigned>(file);
}

/// The values that the game can take from an integer member, or from each entry of a level array.
struct ValidRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();

    bool Contains(int value) const { return value >= min && value <= max; }
};

/// What a member stands for in some of the files: the game field that it is saved from and loaded into.
struct SaveBinding {
    SaveFiles files = 0;
    ValidRange range;
    std::function<SaveValue(const SavedManagers&)> capture;
    std::function<void(const SavedManagers&, const SaveValue&)> restore;
};

/// One member of the save record.
struct SaveMember {
    std::string_view name;
    SaveValue blank; ///< Its value in a file that does not carry it. This also gives its type.
    std::vector<SaveBinding> bindings;

    /// Null if no game field of that file is copied to this member.
    const SaveBinding* BindingIn(SaveFile file) const;
};

/// All 158 members, in the order in which every file stores them.
const std::vector<SaveMember>& SaveMembers();

} // namespace dm
