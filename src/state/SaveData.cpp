/*
 * Keeps the values in the order of `SaveMembers`, so that one index serves both. The constructor
 * sets up every slot, and `Capture` and `Restore` then walk the two together, moving only the
 * members bound to the given file.
 */
#include "state/SaveData.h"

#include <stdexcept>

namespace dm {

SaveData::SaveData() {
    for (const SaveMember& member : SaveMembers()) values.push_back(member.blank);
}

SaveData SaveData::Capture(SaveFile file, const SavedManagers& managers) {
    SaveData record;
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        if (const SaveBinding* binding = SaveMembers()[i].BindingIn(file))
            record.values[i] = binding->capture(managers);
    }
    return record;
}

void SaveData::Restore(SaveFile file, const SavedManagers& managers) const {
    // The four level arrays only make sense together.
    const bool hasLevels = !Get<StoredLevels>("teamLvl").empty();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With `teamLvl` empty, every level list is passed over and the managers keep the levels
        // they have; the other members are still restored.
        if (!hasLevels && std::holds_alternative<StoredLevels>(values[i])) continue;
        if (const SaveBinding* binding = SaveMembers()[i].BindingIn(file))
            binding->restore(managers, values[i]);
    }
}

std::size_t SaveData::IndexOf(std::string_view name) {
    const auto& members = SaveMembers();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return i;
    }
    throw std::logic_error("SaveData has no member " + std::string(name));
}

} // namespace dm
