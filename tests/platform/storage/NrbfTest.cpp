/*
 * Checks that nrbf streams survive a round trip and that malformed ones are refused with a reason.
 * A fixture file covers real data, while Stream and ObjectArray assemble small streams by hand, so
 * a test states only the records it is about. Failures come back as a Result with an error text,
 * which the tests match by a fragment.
 */
#include "platform/storage/Nrbf.h"

#include "platform/storage/Folder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace dm::nrbf {
namespace {

using testing::HasSubstr;

/// Written by another implementation of the format.
Bytes ForeignStream() {
    return *Folder(test::FixturePath("")).Read("/TopEight.sav");
}

/// A stream whose root is object 1, with these records between its header and its end.
Bytes Stream(std::initializer_list<Bytes> records) {
    Bytes bytes{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    for (const Bytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.push_back(11);
    return bytes;
}

Bytes ObjectArray(std::uint8_t id, std::uint8_t length) {
    // The id and the length are four-byte little-endian numbers, so one byte and three zeros hold
    // values up to 255.
    return {16, id, 0, 0, 0, length, 0, 0, 0};
}

TEST(Nrbf, WritesAForeignStreamBackByteForByte) {
    const Result<Document> document = Read(ForeignStream());
    ASSERT_TRUE(document) << document.Error();
    // Comparing bytes also catches whatever Read might drop or reorder without complaint.
    EXPECT_EQ(Write(*document), ForeignStream());
}

TEST(Nrbf, RefusesAStreamCutShortAnywhere) {
    const Bytes whole = ForeignStream();
    // Runs from the empty stream to one that lacks just its last byte.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(Read(std::span(whole).first(length))) << length;
    }
}

TEST(Nrbf, ReadsNullRunsNestedRecordsAndCycles) {
    const Bytes selfReference{9, 1, 0, 0, 0};
    // The five slots fill up as three nulls from one run, then the nested array, then a reference
    // back to the outer array: 3 + 1 + 1. The nested array becomes a node of its own, and its slot
    // holds a reference to it.
    const Result<Document> document =
        Read(Stream({ObjectArray(1, 5), {13, 3}, ObjectArray(2, 0), selfReference}));
    ASSERT_TRUE(document) << document.Error();
    const auto& items = std::get<Array>(document->nodes.at(1)).items;
    ASSERT_EQ(items.size(), 5U);
    EXPECT_TRUE(std::holds_alternative<Null>(items[2]));
    EXPECT_EQ(std::get<Reference>(items[3]).id, 2);
    EXPECT_EQ(std::get<Reference>(items[4]).id, 1);
}

TEST(Nrbf, KeepsAStringWhoseLengthTakesTwoBytes) {
    // Each length byte carries seven bits, so anything above 127 needs a second one: 300 is 2 *
    // 128 + 44.
    const std::string text(300, 'x');
    const Result<Document> document = Read(Write({"library", {1}, {{1, text}}}));
    ASSERT_TRUE(document) << document.Error();
    EXPECT_EQ(std::get<std::string>(document->nodes.at(1)), text);
}

TEST(Nrbf, BoundsEveryLengthReferenceAndDepth) {
    Bytes nested;
    // Each array has one slot, filled by the next array, which makes 99 levels.
    for (std::uint8_t id = 1; id < 100; ++id) {
        const Bytes array = ObjectArray(id, 1);
        nested.insert(nested.end(), array.begin(), array.end());
    }
    // The first case claims over two billion values and fills them with a single null run, so a
    // few bytes could exhaust memory unless the count is limited. The empty stream fails because
    // its root, object 1, is not defined.
    const std::pair<Bytes, const char*> cases[]{
        {Stream({{16, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}, {14, 0xff, 0xff, 0xff, 0x7f}}), "too many values"},
        {Stream({{16, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}}), "negative count"},
        {Stream({ObjectArray(1, 2), {13, 3}}), "too many nulls"},
        {Stream({{6, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07}}), "string too long"},
        {Stream({{6, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0}}), "endless string length"},
        {Stream({ObjectArray(1, 1), {9, 7, 0, 0, 0}}), "dangling reference"},
        {Stream({}), "dangling reference"},
        {Stream({ObjectArray(1, 0), ObjectArray(1, 0)}), "used twice"},
        {Stream({{1, 1, 0, 0, 0, 1, 0, 0, 0}}), "undescribed class"},
        {Stream({{21, 1, 0, 0, 0}}), "unexpected record"},
        {Stream({nested}), "nested too deeply"},
    };
    for (const auto& [bytes, reason] : cases) EXPECT_THAT(Read(bytes).Error(), HasSubstr(reason));
}

} // namespace
} // namespace dm::nrbf
