#pragma once

#include "platform/storage/Bytes.h"
#include "platform/storage/Result.h"
#include "state/SaveMembers.h"

#include <span>

namespace dm {

/// The one record that every save file holds: a value for each of `SaveMembers`. A file fills only its own
/// members and leaves the rest blank.
class SaveData {
public:
    /// A record with every member blank.
    SaveData();

    /// The record for that file, from the managers' fields as they are now.
    static SaveData Capture(SaveFile file, const SavedManagers& managers);
    /// Puts that file's members back into the managers' fields.
    void Restore(SaveFile file, const SavedManagers& managers) const;

    /// The record as one MS-NRBF stream. A row that several lists share is written once.
    Bytes Encode() const;
    /// Reads a record from bytes that are not trusted, whatever its values.
    static Result<SaveData> Decode(std::span<const std::uint8_t> bytes);
    /// Fails unless the game can safely play on from this record as that file. Only its members are looked
    /// at.
    Status CheckAs(SaveFile file) const;
    /// `Decode`, then `CheckAs`.
    static Result<SaveData> DecodeAs(SaveFile file, std::span<const std::uint8_t> bytes);

    // A name or type that is not in `SaveMembers` is a programming error, and throws.
    template <class T>
    const T& Get(std::string_view name) const {
        return std::get<T>(values[IndexOf(name)]);
    }
    template <class T>
    void Set(std::string_view name, T value) {
        std::get<T>(values[IndexOf(name)]) = std::move(value);
    }

    /// The career's play time in seconds; 0 in every other file.
    float TotalTimePlayed() const { return Get<float>("totalTimePlayed"); }

private:
    static std::size_t IndexOf(std::string_view name);
    /// The name of a member of that file whose value the game could not use, or nothing.
    std::string_view FindUnusableMember(SaveFile file) const;

    std::vector<SaveValue> values;
};

} // namespace dm
