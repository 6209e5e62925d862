/*
 * Encodes a record's values as a graph of objects in .NET's binary format and reads them back. The
 * encoder turns each value into either an inline number or a reference to a node; the decoder
 * follows those references and checks types on the way. Both sides pair the value at index i with
 * entry i of `SaveMembers()`, so the values must keep the table's order. Each side also remembers
 * the rows it has met, so a team shared by several lists is still one shared row after a round
 * trip.
 */
#include "platform/storage/Nrbf.h"
#include "state/SaveData.h"

#include <stdexcept>

// A save's members as the records of a binary stream, and back.
namespace dm {
namespace {

using nrbf::Kind;
using nrbf::Primitive;

// Used for the document's library and again inside the list class's name, so the two agree on
// where the row class comes from.
constexpr std::string_view kLibrary = "Dunmarrow, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kRecordClass = "SaveData";
constexpr std::string_view kRowClass = "TeamAtt";
/// The list class's name goes on with the library of its rows.
constexpr std::string_view kListClassStart = "System.Collections.Generic.List`1[[TeamAtt,";

/// A row's members after its name.
constexpr std::array<std::pair<std::string_view, int TeamAtt::*>, 8> kRowNumbers{{
    {"teamNo", &TeamAtt::teamNo},
    {"teamRank", &TeamAtt::teamRank},
    {"wPool", &TeamAtt::wPool},
    {"winChance", &TeamAtt::winChance},
    {"pts", &TeamAtt::pts},
    {"lvl", &TeamAtt::lvl},
    {"lvlF", &TeamAtt::lvlF},
    {"lvlB", &TeamAtt::lvlB},
}};

std::string ListClassName() {
    // .NET qualifies a generic argument with its assembly inside the inner brackets; the outer
    // pair encloses the argument list.
    return std::string(kListClassStart) + " " + std::string(kLibrary) + "]]";
}

// Picks the stored type from the C++ type alone and ignores the value, which is why `TypeOf{}(0)`
// serves below as shorthand for Int32.
struct TypeOf {
    nrbf::Type operator()(int) const { return {Kind::Primitive, Primitive::Int32}; }
    nrbf::Type operator()(float) const { return {Kind::Primitive, Primitive::Single}; }
    nrbf::Type operator()(bool) const { return {Kind::Primitive, Primitive::Boolean}; }
    nrbf::Type operator()(const std::string&) const { return {Kind::String}; }
    nrbf::Type operator()(const StoredLevels&) const { return {Kind::PrimitiveArray, Primitive::Int32}; }
    nrbf::Type operator()(const TeamList&) const {
        return {Kind::SystemClass, Primitive::None, ListClassName()};
    }
};

using ClassRef = std::shared_ptr<const nrbf::Class>;

ClassRef RecordClass() {
    nrbf::Class type{std::string(kRecordClass)};
    // The blanks give the types. The members must come out in the order in which `Encode` pushes
    // the values, because values carry no names.
    for (const SaveMember& member : SaveMembers()) {
        type.members.push_back({std::string(member.name), std::visit(TypeOf{}, member.blank)});
    }
    return std::make_shared<nrbf::Class>(std::move(type));
}

ClassRef ListClass() {
    const nrbf::Type items{Kind::Class, Primitive::None, std::string(kRowClass) + "[]"};
    // These are the fields of .NET's own list class. `Store` for a team list supplies its values
    // in this order: array, size, version.
    return std::make_shared<nrbf::Class>(nrbf::Class{
        ListClassName(), true, {{"_items", items}, {"_size", TypeOf{}(0)}, {"_version", TypeOf{}(0)}}});
}

ClassRef RowClass() {
    nrbf::Class type{std::string(kRowClass), false, {{"name", {Kind::String}}}};
    // The name leads and the numbers follow in table order; `StoreRow` emits its values in the
    // same sequence.
    for (const auto& [name, field] : kRowNumbers) type.members.push_back({std::string(name), TypeOf{}(0)});
    return std::make_shared<nrbf::Class>(std::move(type));
}

/// Turns a record's values into the nodes of a document.
class Encoder {
public:
    // Good for one call per encoder, since the finished document is moved out.
    nrbf::Document Encode(const std::vector<SaveValue>& values) {
        nrbf::Object root{RecordClass(), {}};
        for (const SaveValue& value : values) {
            root.values.push_back(
                std::visit([this](const auto& typed) { return this->Store(typed); }, value));
        }
        // The root goes in last because its values hold references that exist only once their
        // nodes have been added. Its id was fixed beforehand.
        document.nodes[document.root.id] = std::move(root);
        return std::move(document);
    }

private:
    template <class Number>
    nrbf::Value Store(Number number) {
        return number;
    }

    // Empty text takes no node and no id.
    nrbf::Value Store(const std::string& text) { return text.empty() ? nrbf::Value{} : Add(text); }

    nrbf::Value Store(const StoredLevels& levels) {
        return Add(nrbf::Array{TypeOf{}(0), {levels.begin(), levels.end()}});
    }

    nrbf::Value Store(const TeamList& list) {
        nrbf::Array items{{Kind::Class, Primitive::None, std::string(kRowClass)}, {}};
        // Each pointer is dereferenced, so a list must not contain null rows.
        for (const auto& row : list) items.items.push_back(StoreRow(*row));
        const int version = 0;
        // The array is added before the list that refers to it. With `lastId` at 9 after the rows,
        // the array becomes 10 and the list 11.
        return Add(nrbf::Object{listClass, {Add(std::move(items)), static_cast<int>(list.size()), version}});
    }

    nrbf::Value StoreRow(const TeamAtt& row) {
        // Rows are matched by address, not by content: a team that sits in two lists is written
        // once and referenced twice, while two equal but separate rows stay separate.
        if (const auto known = rows.find(&row); known != rows.end()) return known->second;
        nrbf::Object object{rowClass, {Store(row.name)}};
        for (const auto& [name, field] : kRowNumbers) object.values.emplace_back(row.*field);
        return rows[&row] = Add(std::move(object));
    }

    nrbf::Value Add(nrbf::Node node) {
        document.nodes[++lastId] = std::move(node);
        return nrbf::Reference{lastId};
    }

    nrbf::Document document{std::string(kLibrary), {1}, {}};
    // `Add` increments before use, so the first added node gets the id just after the library's.
    std::int32_t lastId = nrbf::Document::kLibraryId;
    ClassRef listClass = ListClass();
    ClassRef rowClass = RowClass();
    std::map<const TeamAtt*, nrbf::Value> rows;
};

// Thrown within the decoder and caught in `SaveData::Decode`, where its text becomes the failure's
// message.
struct Mismatch : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Takes a record's values from a document. Throws `Mismatch` where the document holds anything else.
class Decoder {
public:
    explicit Decoder(const nrbf::Document& document) : document(document) {}

    void Decode(std::vector<SaveValue>& values) {
        const auto& root = Follow<nrbf::Object>(document.root);
        if (root.type->name != kRecordClass) throw Mismatch("not a saved game");
        for (std::size_t i = 0; i < values.size(); ++i) {
            const nrbf::Value& stored = MemberOf(root, SaveMembers()[i].name);
            // The type that `values[i]` already holds selects the `Load` overload, so the caller
            // must pass values preset to the right types.
            std::visit([&](auto& typed) { this->Load(stored, typed); }, values[i]);
        }
    }

private:
    template <class Number>
    void Load(const nrbf::Value& value, Number& number) {
        number = As<Number>(value);
    }

    void Load(const nrbf::Value& value, std::string& text) {
        // A null leaves the text as it was, which for a new row is empty.
        if (!IsNull(value)) text = Follow<std::string>(value);
    }

    void Load(const nrbf::Value& value, StoredLevels& levels) {
        levels.clear();
        if (IsNull(value)) return;
        for (const nrbf::Value& item : Follow<nrbf::Array>(value).items) levels.push_back(As<int>(item));
    }

    void Load(const nrbf::Value& value, TeamList& list) {
        if (IsNull(value)) return;
        const auto& object = Follow<nrbf::Object>(value);
        // Only the start is compared, because the rest of the name depends on the library the
        // writer gave.
        if (!object.type->name.starts_with(kListClassStart)) throw Mismatch("not a list of teams");
        // Other writers leave spare room at the end of the items.
        const auto& items = Follow<nrbf::Array>(MemberOf(object, "_items")).items;
        const int size = As<int>(MemberOf(object, "_size"));
        // With eight items, a size of 5 is accepted and the last three are never looked at; a size
        // of 9 or -1 is refused before any indexing.
        if (size < 0 || size > std::ssize(items)) throw Mismatch("a list's size does not fit its items");
        for (int i = 0; i < size; ++i) list.push_back(LoadRow(Follow<nrbf::Object>(items[i])));
    }

    std::shared_ptr<TeamAtt> LoadRow(const nrbf::Object& object) {
        // The slot is a reference into the map, so filling it below also registers the row for
        // later lists that point to the same object.
        std::shared_ptr<TeamAtt>& row = rows[&object];
        if (row) return row;
        if (object.type->name != kRowClass) throw Mismatch("not a team");
        row = std::make_shared<TeamAtt>();
        Load(MemberOf(object, "name"), row->name);
        for (const auto& [name, field] : kRowNumbers) Load(MemberOf(object, name), (*row).*field);
        return row;
    }

    static bool IsNull(const nrbf::Value& value) { return std::holds_alternative<nrbf::Null>(value); }

    static const nrbf::Value& MemberOf(const nrbf::Object& object, std::string_view name) {
        const nrbf::Value* value = object.Find(name);
        if (!value) throw Mismatch(std::string(name) + " is missing");
        return *value;
    }

    template <class T, class Variant>
    static const T& As(const Variant& variant) {
        // The match is exact, with no conversion: an integer stored for a float member is refused.
        if (!std::holds_alternative<T>(variant)) throw Mismatch("a member has the wrong type");
        return std::get<T>(variant);
    }

    template <class T>
    const T& Follow(const nrbf::Value& value) const {
        // A value that is not a reference, null included, is refused before the lookup.
        return As<T>(document.nodes.at(As<nrbf::Reference>(value).id));
    }

    const nrbf::Document& document;
    // Keyed by the objects' addresses inside the document, which must therefore outlive the
    // decoder and stay unchanged.
    std::map<const nrbf::Object*, std::shared_ptr<TeamAtt>> rows;
};

} // namespace

Bytes SaveData::Encode() const {
    return nrbf::Write(Encoder().Encode(values));
}

Result<SaveData> SaveData::Decode(std::span<const std::uint8_t> bytes) {
    const Result<nrbf::Document> document = nrbf::Read(bytes);
    if (!document) return Failure{document.Error()};
    try {
        SaveData record;
        // A mismatch halfway through leaves some values already replaced, but the record is local
        // and is dropped with them.
        Decoder(*document).Decode(record.values);
        return record;
    } catch (const Mismatch& error) {
        return Failure{error.what()};
    }
}

} // namespace dm
