/*
 * Checks the resource list in both directions: compressed bytes are unpacked into lines, lines are
 * read into entries, and entries are packed into bytes again. Tables pin down the exact results
 * for line breaks, byte counts and damaged streams. A round trip and a run of seeded random input
 * then check what must hold whatever the list contains. The two helpers let a test start from
 * plain text and ignore the error message where it does not matter.
 */
#include "launcher/FileList.h"

#include "PrintFileInfo.h"
#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>
#include <random>

using vexar::FileInfo;
using vexar::FileList;
using Lines = std::vector<std::string>;

namespace {

std::vector<std::uint8_t> packed(std::string_view text) {
    return testsupport::ZlibXmlBuilder::compress(text);
}

std::optional<Lines> unpack(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    return FileList::unpackLines(bytes, error);
}

} // namespace

// Only CR LF ends a line, so a lone "\n" stays inside it. A break at the end adds no empty line,
// but two breaks in a row do: "a\r\n\r\nb\r\n" gives "a", "" and "b".
TEST(FileList, SplitsLinesAtCrLfWithoutATrailingEmptyLine) {
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a,1,2", {"a,1,2"}},
        {"a,1,2\r\n", {"a,1,2"}},
        {"a,1,2\r\nb,3,4", {"a,1,2", "b,3,4"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb", {"a\nb"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileList::splitLines(c.text), c.lines) << c.text;
    }
}

// Fields are path, hash, byte count and a flag that holds for "1". A backslash path is stored with
// slashes, "lots" reads as 0, and missing fields become empty, 0 or false. The second b.png line
// replaces the hash, count and flag of the first (b1, 7 to b2, 8) without adding an entry.
TEST(FileList, ReadsLocalLinesIntoEntriesInTheirOrder) {
    FileList list;
    const auto refused = list.readLocalLines({
        "res\\ui\\a.png,a1,5,1",
        "res/ui/b.png,b1,7",
        "res/ui/c.png,c1,lots,0",
        "res/ui/d.png",
        "",
        ",x,1,1",
        "../../etc/passwd,p1,3,1",
        "res/ui/b.png,b2,8,1",
    });
    // Only the path that climbs out of the folder is reported; the empty line and the line with an
    // empty path are dropped silently.
    EXPECT_EQ(refused, Lines{"../../etc/passwd"});
    EXPECT_EQ(list.entries(), (std::vector<FileInfo>{{"res/ui/a.png", "a1", 5, true},
                                                     {"res/ui/b.png", "b2", 8, true},
                                                     {"res/ui/c.png", "c1", 0, false},
                                                     {"res/ui/d.png", "", 0, false}}));
    ASSERT_NE(list.find("res/ui/b.png"), nullptr);
    // Lookup does not convert separators, so callers must ask with slashes even if the list was
    // written with backslashes.
    EXPECT_EQ(list.find("res\\ui\\a.png"), nullptr);
}

TEST(FileList, ByteCountsReadAsTheListWritesThem) {
    // Spaces around the number are ignored, but a trailing letter spoils all of it: "12abc" is 0,
    // not 12. Large values wrap to 32 bits: 4294967297 is 2^32 + 1 and reads as 1.
    const struct {
        const char* text;
        std::int32_t count;
    } cases[] = {{"5", 5}, {" 12 ", 12}, {"", 0}, {"abc", 0}, {"12abc", 0}, {"-3", -3}, {"4294967297", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(FileList::readCount(c.text), c.count) << c.text;
    }
}

TEST(FileList, WrittenListsReadBackWholeEvenWithASingleEntry) {
    for (const auto& entries :
         {std::vector<FileInfo>{}, std::vector<FileInfo>{{"res/ui/only.png", "o1", 3, true}},
          std::vector<FileInfo>{{"a", "1", 1, false}, {"b", "", 2, true}}}) {
        FileList list;
        for (const auto& entry : entries) {
            list.put(entry);
        }
        const auto lines = unpack(list.pack());
        // A list without entries must also unpack to a present, empty result, since nullopt is
        // kept for damaged streams.
        ASSERT_TRUE(lines);
        FileList again;
        again.readLocalLines(*lines);
        EXPECT_EQ(again.entries(), entries);
    }
    // The file has no line break after its last line.
    FileList two;
    two.put({"a", "1", 1, false});
    two.put({"b", "2", 2, true});
    EXPECT_EQ(unpack(two.pack()), (Lines{"a,1,1,0", "b,2,2,1"}));
}

TEST(FileList, DamagedStreamsGiveNothing) {
    const auto valid = packed("res/ui/a.png,a1,5\r\n");
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"plain text", {'r', 'e', 's'}},
        {"truncated", std::vector<std::uint8_t>(valid.begin(), valid.end() - 3)},
        {"header only", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 2)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(FileList::unpackLines(c.bytes, error), std::nullopt) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // The uncut stream does read, so the two shortened copies fail because of their cuts alone.
    EXPECT_EQ(unpack(valid), Lines{"res/ui/a.png,a1,5"});
}

TEST(FileList, AnyBytesOrLinesGiveEntriesOrNoneAndNeverCrash) {
    // The fixed seed makes a failing round repeatable, though uniform_int_distribution may map the
    // same engine values differently in another standard library.
    std::mt19937 engine(61301);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine);
    };
    using namespace std::string_literals;
    // The s suffix keeps the characters after "\0"; converted from a plain literal, the string
    // would end there.
    const std::string alphabet = "ab/\\.,0123456789\r\n\0\xff-vexar"s;
    const auto valid = packed("res/ui/a.png,a1,5,1\r\nres/vexar/vexar1.xatf,t,9,0");
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int length = pick(0, 80); length > 0; --length) {
            text += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
        }
        // Rounds take turns: raw random bytes, random text properly compressed, and a valid stream
        // to be damaged below. Only the second kind regularly gets past decompression to the line
        // reader.
        std::vector<std::uint8_t> bytes = round % 3 == 0 ? std::vector<std::uint8_t>(text.begin(), text.end())
                                                         : (round % 3 == 1 ? packed(text) : valid);
        if (round % 3 == 2) {
            // The mask is never 0, so the chosen byte really changes.
            bytes[static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1))] ^=
                static_cast<std::uint8_t>(pick(1, 255));
        }
        FileList list;
        if (const auto lines = unpack(bytes)) {
            list.readLocalLines(*lines);
        }
        for (const auto& entry : list.entries()) {
            EXPECT_FALSE(entry.path.empty());
            EXPECT_EQ(entry.path.find("\\"), std::string::npos);
            // Comparing addresses also proves that paths are unique: of two entries with one path,
            // find could return only one.
            EXPECT_EQ(list.find(entry.path), &entry);
        }
    }
}
