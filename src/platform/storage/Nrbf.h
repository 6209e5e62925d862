#pragma once

#include "platform/storage/Bytes.h"
#include "platform/storage/Result.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

/// The MS-NRBF record format, as far as it takes to store objects, strings and one-dimensional arrays whose
/// primitives are bools, 32-bit integers and floats. A stream is read into plain data: whatever classes it
/// names, nothing is built from them here.
namespace dm::nrbf {

/// The format's BinaryTypeEnumeration.
enum class Kind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// The supported part of the format's PrimitiveTypeEnumeration.
enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

/// The declared type of a member or of an array's items.
struct Type {
    Kind kind = Kind::Object;
    Primitive primitive = Primitive::None; ///< For `Primitive` and `PrimitiveArray`.
    std::string className{};               ///< For `SystemClass` and `Class`.

    bool operator==(const Type&) const = default;
};

struct Member {
    std::string name;
    Type type;

    bool operator==(const Member&) const = default;
};

struct Class {
    std::string name;
    bool isSystem = false; ///< It belongs to the core library, not to the document's.
    std::vector<Member> members;

    bool operator==(const Class&) const = default;
};

/// Names a node of the document.
struct Reference {
    std::int32_t id = 0;
};

using Null = std::monostate;
using Value = std::variant<Null, bool, std::int32_t, float, Reference>;

struct Object {
    std::shared_ptr<const Class> type;
    std::vector<Value> values; ///< One for each member of `type`.

    /// The value of the member with this name, or null if there is no such member.
    const Value* Find(std::string_view name) const;
};

struct Array {
    Type itemType;
    std::vector<Value> items;
};

using Node = std::variant<std::string, Object, Array>;

/// A graph of objects. Every reference in a document that was read names one of its nodes.
struct Document {
    /// The id that the writer gives to the library, and that no node of a document to be written may have.
    static constexpr std::int32_t kLibraryId = 2;

    std::string library; ///< The library of all classes but the system's.
    Reference root;
    std::map<std::int32_t, Node> nodes;
};

/// Reads one stream. The bytes are not trusted: every length, reference and depth is bounded.
Result<Document> Read(std::span<const std::uint8_t> bytes);

/// Writes the nodes that can be reached from the root, each once. Values must fit their declared types.
Bytes Write(const Document& document);

} // namespace dm::nrbf
