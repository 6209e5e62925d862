/*
 * Turns a stream of records into a `Document` in one pass, by recursive descent. `Reader` takes
 * the header, then records up to the end mark; `ReadNode` reads one record that has an id, and the
 * values inside may lead back to it for records nested in place. The bytes come through `Input`,
 * which checks the bounds. A broken rule throws `Malformed`, which `Read` turns into a `Failure`
 * with the position. References are collected on the way and checked once all nodes are known.
 */
#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfRecord.h"

#include <fmt/core.h>

#include <bit>
#include <set>
#include <stdexcept>

// The reading half of `Nrbf.h`.
namespace dm::nrbf {
namespace {

constexpr std::size_t kMaxStringLength = 4096;
/// In the whole stream: five bytes can announce billions of nulls.
constexpr std::size_t kMaxValues = 1 << 16;
constexpr int kMaxDepth = 16; ///< Of records written inside records.

struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

void Require(bool condition, const char* otherwise) {
    if (!condition) throw Malformed(otherwise);
}

/// The format's basic fields, read from bytes that may end anywhere.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::size_t Position() const { return position; }
    std::uint8_t Byte() { return Take(1).front(); }

    std::int32_t Int32() {
        const auto field = Take(sizeof(std::int32_t));
        std::uint32_t bits = 0;
        // Lowest byte first, whatever the machine's own order: the bytes 2, 1, 0, 0 give 258, and
        // four bytes of 255 give -1.
        for (std::size_t i = 0; i < field.size(); ++i) bits |= std::uint32_t{field[i]} << (8 * i);
        return static_cast<std::int32_t>(bits);
    }

    std::size_t Count() {
        const std::int32_t count = Int32();
        Require(count >= 0, "negative count");
        return static_cast<std::size_t>(count);
    }

    std::string String() {
        const std::uint64_t length = StringLength();
        Require(length <= kMaxStringLength, "string too long");
        const auto text = Take(length);
        return {text.begin(), text.end()};
    }

private:
    std::uint64_t StringLength() {
        std::uint64_t length = 0;
        // At most five bytes are taken, with shifts 0, 7, 14, 21 and 28. The bytes 172 and 2 give
        // 44 + (2 << 7) = 300. The sum is 64 bits wide, so the fifth byte cannot overflow it.
        for (unsigned shift = 0; shift < 32; shift += kLengthBits) {
            const std::uint8_t part = Byte();
            length |= static_cast<std::uint64_t>(part % kLengthContinues) << shift;
            if (part < kLengthContinues) return length;
        }
        throw Malformed("endless string length");
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        // The subtraction cannot wrap, because `position` never passes the end. A failed check
        // leaves `position` at the field that did not fit.
        Require(count <= bytes.size() - position, "the data ends early");
        position += count;
        return bytes.subspan(position - count, count);
    }

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

class Reader {
public:
    explicit Reader(Input& input) : input(input) {}

    Document ReadStream() {
        ReadHeader();
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord())
            ReadNode(record);
        for (const std::int32_t id : referenced) Require(document.nodes.contains(id), "dangling reference");
        return std::move(document);
    }

private:
    void ReadHeader() {
        Require(Record{input.Byte()} == Record::SerializedStreamHeader, "no stream header");
        document.root = ReadReference();
        input.Int32(); // The id of the remoting headers, which a stored object does not have.
        Require(input.Int32() == kMajorVersion && input.Int32() == kMinorVersion, "unknown format version");
    }

    /// Library records may stand before any other record.
    Record NextRecord() {
        Record record{input.Byte()};
        for (; record == Record::BinaryLibrary; record = Record{input.Byte()}) {
            libraries.insert(input.Int32());
            std::string name = input.String();
            // Only the first name that is not empty is kept; of the other libraries just the ids
            // are, for `ReadLibraryId`.
            if (document.library.empty()) document.library = std::move(name);
        }
        return record;
    }

    Reference ReadNode(Record record) {
        // Nested records recurse through `ReadObject` or `ReadItems` back to here, so this bounds
        // the stack that a stream can use. The depth is not restored after a throw, which ends the
        // reading anyway.
        Require(++depth <= kMaxDepth, "records nested too deeply");
        const std::int32_t id = input.Int32();
        Node node = ReadNodeBody(record, id);
        Require(document.nodes.emplace(id, std::move(node)).second, "object id used twice");
        --depth;
        return {id};
    }

    Node ReadNodeBody(Record record, std::int32_t id) {
        switch (record) {
        case Record::BinaryObjectString: return input.String();
        // The id is that of an earlier object whose record described the class, as classes have no
        // ids of their own.
        case Record::ClassWithId: return ReadObject(EarlierClass(input.Int32()));
        case Record::ClassWithMembersAndTypes: return ReadObject(ReadClass(id, false));
        case Record::SystemClassWithMembersAndTypes: return ReadObject(ReadClass(id, true));
        case Record::BinaryArray: return ReadTypedArray();
        case Record::ArraySinglePrimitive: return ReadArray(Kind::Primitive);
        case Record::ArraySingleObject: return ReadArray(Kind::Object);
        case Record::ArraySingleString: return ReadArray(Kind::String);
        default: throw Malformed("unexpected record");
        }
    }

    std::shared_ptr<const Class> EarlierClass(std::int32_t id) const {
        const auto found = classes.find(id);
        Require(found != classes.end(), "object of an undescribed class");
        return found->second;
    }

    // The stream lists all names, then all kinds, then all details, hence three passes: two
    // `Int32` members x and y come as x, y, 0, 0, 8, 8. The class is registered before its
    // object's values are read, so an object nested in them can already refer to it by
    // `ClassWithId`.
    std::shared_ptr<const Class> ReadClass(std::int32_t id, bool isSystem) {
        Class type{input.String(), isSystem, {}};
        const std::size_t count = Spend(input.Count());
        while (type.members.size() < count) type.members.push_back({input.String(), {}});
        for (Member& member : type.members) member.type.kind = ReadKind();
        for (Member& member : type.members) member.type = ReadType(member.type.kind);
        if (!isSystem) ReadLibraryId();
        return classes[id] = std::make_shared<const Class>(std::move(type));
    }

    Kind ReadKind() {
        const Kind kind{input.Byte()};
        Require(kind <= Kind::PrimitiveArray, "unknown kind of type");
        return kind;
    }

    Type ReadType(Kind kind) {
        Type type{kind};
        if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) type.primitive = Primitive{input.Byte()};
        if (kind == Kind::SystemClass || kind == Kind::Class) type.className = input.String();
        if (kind == Kind::Class) ReadLibraryId();
        return type;
    }

    void ReadLibraryId() { Require(libraries.contains(input.Int32()), "class of an unnamed library"); }

    Object ReadObject(std::shared_ptr<const Class> type) {
        Object object{std::move(type), {}};
        const auto& members = object.type->members;
        // Charged for each object as well as for the class: a class of three members and two
        // objects of it cost 9 of the 65536 values.
        const std::size_t count = Spend(members.size());
        // `values.size()` is also the index of the next member, and a run of nulls can move it on
        // by several.
        while (object.values.size() < count)
            ReadValues(members[object.values.size()].type, object.values, count);
        return object;
    }

    Array ReadTypedArray() {
        Require(input.Byte() == kSingleArrayShape && input.Int32() == 1, "unsupported shape of array");
        // The count stands before the item type in the stream, so it needs a statement of its own
        // ahead of the next one.
        const std::size_t count = input.Count();
        return ReadItems(ReadType(ReadKind()), count);
    }

    Array ReadArray(Kind itemKind) {
        const std::size_t count = input.Count();
        return ReadItems(ReadType(itemKind), count);
    }

    Array ReadItems(Type itemType, std::size_t count) {
        Array array{std::move(itemType), {}};
        Spend(count);
        while (array.items.size() < count) ReadValues(array.itemType, array.items, count);
        return array;
    }

    /// Appends the next value, or a whole run of nulls, to a list that is to hold `count` in the end.
    void ReadValues(const Type& type, std::vector<Value>& values, std::size_t count) {
        // Values of a primitive type are bare bytes; all others begin with a record byte.
        if (type.kind == Kind::Primitive) {
            values.push_back(ReadPrimitive(type.primitive));
            return;
        }
        const Record record = NextRecord();
        if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
            const std::size_t nulls = record == Record::ObjectNullMultiple ? input.Count() : input.Byte();
            // With 2 of 5 values present, a run of up to 3 nulls fits. The lists never grow past
            // `count`, so the subtraction cannot wrap.
            Require(nulls <= count - values.size(), "too many nulls");
            values.resize(values.size() + nulls);
        } else {
            values.push_back(ReadValue(record));
        }
    }

    Value ReadValue(Record record) {
        switch (record) {
        case Record::ObjectNull: return Null{};
        case Record::MemberReference: return ReadReference();
        case Record::MemberPrimitiveTyped: return ReadPrimitive(Primitive{input.Byte()});
        default: return ReadNode(record);
        }
    }

    Value ReadPrimitive(Primitive primitive) {
        switch (primitive) {
        case Primitive::Boolean: return input.Byte() != 0;
        case Primitive::Int32: return input.Int32();
        case Primitive::Single: return std::bit_cast<float>(input.Int32());
        default: throw Malformed("unsupported primitive");
        }
    }

    Reference ReadReference() { return {referenced.emplace_back(input.Int32())}; }

    // One budget serves the whole stream, so many small lists are bounded like a single big one.
    // Callers spend before they fill a list, so a huge count fails early.
    std::size_t Spend(std::size_t values) {
        Require(values <= valuesLeft, "too many values");
        valuesLeft -= values;
        return values;
    }

    Input& input;
    Document document;
    /// By the id of the object that described it.
    std::map<std::int32_t, std::shared_ptr<const Class>> classes;
    std::set<std::int32_t> libraries;
    std::vector<std::int32_t> referenced; ///< Checked at the end, since references may point forwards.
    std::size_t valuesLeft = kMaxValues;
    int depth = 0;
};

} // namespace

// One index serves both lists, so `values` must not be longer than the members of `type`. Of
// several members with the same name the first is found.
const Value* Object::Find(std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (type->members[i].name == name) return &values[i];
    }
    return nullptr;
}

Result<Document> Read(std::span<const std::uint8_t> bytes) {
    Input input(bytes);
    try {
        return Reader(input).ReadStream();
    } catch (const Malformed& error) {
        // The position is just past the last field taken; for a dangling reference that is the end
        // mark. Other exceptions, such as a failed allocation, pass through.
        return Failure{fmt::format("{} at byte {}", error.what(), input.Position())};
    }
}

} // namespace dm::nrbf
