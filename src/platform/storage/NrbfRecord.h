#pragma once

#include <cstdint>

namespace dm::nrbf {

/// The byte with which each record begins: the supported part of the format's RecordTypeEnumeration.
enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// The shape of a `BinaryArray` with one dimension that starts at 0.
inline constexpr std::uint8_t kSingleArrayShape = 0;

// A string's length is stored seven bits to a byte, lowest first; the top bit says that more follow.
inline constexpr unsigned kLengthBits = 7;
inline constexpr std::uint8_t kLengthContinues = 0x80;

} // namespace dm::nrbf
