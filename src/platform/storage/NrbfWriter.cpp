/*
 * Serialises a `Document` by walking it from the root. `WriteStream` works through a queue of node
 * ids; the values of a node lead to `WriteReference`, which writes the target in place, queues it
 * or merely refers to it. Only strings are thus nested in other records, never objects or arrays.
 * Output gathers in `bytes`, while `seen` and `describedBy` remember which nodes and classes the
 * stream has dealt with, so a `Writer` serves for one stream.
 */
#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfRecord.h"

#include <bit>
#include <queue>
#include <set>

// The writing half of `Nrbf.h`.
namespace dm::nrbf {
namespace {

constexpr std::int32_t kNoRemotingHeaders = -1;

/// Writes strings where they are first used and all other nodes breadth first, the order that readers know
/// best.
class Writer {
public:
    explicit Writer(const Document& document) : document(document) {}

    Bytes WriteStream() {
        Put(Record::SerializedStreamHeader, document.root.id, kNoRemotingHeaders, kMajorVersion,
            kMinorVersion);
        Put(Record::BinaryLibrary, Document::kLibraryId, document.library);
        // The root counts as met from the start, so that a cycle back to it yields a reference and
        // not a second copy.
        seen.insert(document.root.id);
        for (waiting.push(document.root.id); !waiting.empty(); waiting.pop()) {
            const std::int32_t id = waiting.front();
            std::visit([this, id](const auto& node) { this->WriteNode(id, node); }, document.nodes.at(id));
        }
        Put(Record::MessageEnd);
        return std::move(bytes);
    }

private:
    void WriteNode(std::int32_t id, const std::string& text) { Put(Record::BinaryObjectString, id, text); }

    void WriteNode(std::int32_t id, const Object& object) {
        // Classes are told apart by name alone, so two of the same name must have the same
        // members: the later object is written against the description of the first.
        const auto [first, isNew] = describedBy.try_emplace(object.type->name, id);
        if (isNew) {
            WriteClass(id, *object.type);
        } else {
            Put(Record::ClassWithId, id, first->second);
        }
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            WriteValue(object.type->members.at(i).type, object.values[i]);
        }
    }

    void WriteNode(std::int32_t id, const Array& array) {
        const auto count = static_cast<std::int32_t>(array.items.size());
        if (array.itemType.kind == Kind::Primitive) {
            Put(Record::ArraySinglePrimitive, id, count);
        } else {
            const std::int32_t rank = 1;
            // The fields stand in the order in which `ReadTypedArray` takes them, with the details
            // of the type last.
            Put(Record::BinaryArray, id, kSingleArrayShape, rank, count, array.itemType.kind);
        }
        WriteTypeDetails(array.itemType);
        for (const Value& item : array.items) WriteValue(array.itemType, item);
    }

    void WriteClass(std::int32_t id, const Class& type) {
        Put(type.isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        Put(id, type.name, static_cast<std::int32_t>(type.members.size()));
        // Three passes, since the reader expects all names, then all kinds, then all details.
        for (const Member& member : type.members) Put(member.name);
        for (const Member& member : type.members) Put(member.type.kind);
        for (const Member& member : type.members) WriteTypeDetails(member.type);
        if (!type.isSystem) Put(Document::kLibraryId);
    }

    void WriteTypeDetails(const Type& type) {
        if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) Put(type.primitive);
        if (type.kind == Kind::SystemClass) Put(type.className);
        if (type.kind == Kind::Class) Put(type.className, Document::kLibraryId);
    }

    void WriteValue(const Type& type, const Value& value) {
        if (type.kind == Kind::Primitive) {
            WritePrimitive(type.primitive, value);
        } else if (std::holds_alternative<Null>(value)) {
            Put(Record::ObjectNull);
        } else {
            WriteReference(std::get<Reference>(value).id);
        }
    }

    // `std::get` throws `std::bad_variant_access` when the value does not have the declared type.
    void WritePrimitive(Primitive primitive, const Value& value) {
        switch (primitive) {
        case Primitive::Boolean: Put(static_cast<std::uint8_t>(std::get<bool>(value))); break;
        case Primitive::Single: Put(std::bit_cast<std::int32_t>(std::get<float>(value))); break;
        default: Put(std::get<std::int32_t>(value)); break;
        }
    }

    void WriteReference(std::int32_t id) {
        // At the first meeting a string is written here, id included, while any other node is
        // queued and referred to ahead of its record. Later meetings of either give only the
        // reference. An id without a node makes `at` throw.
        const bool isNew = seen.insert(id).second;
        const auto* text = std::get_if<std::string>(&document.nodes.at(id));
        if (isNew && text) return WriteNode(id, *text);
        if (isNew) waiting.push(id);
        Put(Record::MemberReference, id);
    }

    template <class... Fields>
    void Put(const Fields&... fields) {
        (PutField(fields), ...);
    }

    /// A byte, or one of the format's one-byte enumerations.
    template <class Byte>
    void PutField(Byte byte) {
        // A `std::size_t` would match this template better than the `std::int32_t` overload, so
        // counts are cast before `Put`; one that is not cast fails to compile here.
        static_assert(sizeof(Byte) == 1);
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }

    void PutField(std::int32_t number) {
        const auto bits = static_cast<std::uint32_t>(number);
        for (unsigned shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void PutField(const std::string& text) {
        std::size_t length = text.size();
        // A length of 300 gives 172, which is its low seven bits, 44, plus the 128 that says more
        // follow, and then 2. Up to 127, one byte is enough.
        for (; length >= kLengthContinues; length >>= kLengthBits) {
            bytes.push_back(static_cast<std::uint8_t>(length | kLengthContinues));
        }
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    const Document& document;
    Bytes bytes;
    std::set<std::int32_t> seen;
    std::queue<std::int32_t> waiting;
    /// For each class, the object whose record describes it.
    std::map<std::string, std::int32_t> describedBy;
};

} // namespace

Bytes Write(const Document& document) {
    return Writer(document).WriteStream();
}

} // namespace dm::nrbf
