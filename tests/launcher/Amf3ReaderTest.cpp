/*
 * Checks the reader that turns one AMF 3 object into a map of its text members, or into nothing
 * when the bytes are not such an object. Inputs are put together with Amf3Bytes, so each broken
 * case differs from a readable object in a known place. The last test feeds random and altered
 * bytes to show that the reader stays within its input and its member limit.
 */
#include "launcher/Amf3Reader.h"

#include "Amf3Bytes.h"

#include <gtest/gtest.h>
#include <random>

using launchertest::Amf3Bytes;
using vexar::Amf3Reader;
using Members = std::map<std::string, std::string>;

TEST(Amf3Reader, ReadsTheTextMembersOfADynamicObject) {
    const auto bytes = Amf3Bytes()
                           .dynamicObject()
                           .name("uname")
                           .text("pilot")
                           .name("pwd")
                           .text("c2VjcmV0")
                           .name("token")
                           .text("")
                           .end()
                           .bytes();
    EXPECT_EQ(Amf3Reader::readTextMembers(bytes),
              (Members{{"uname", "pilot"}, {"pwd", "c2VjcmV0"}, {"token", ""}}));
}

TEST(Amf3Reader, ReadsSealedMembersReferencedTextsAndPassesOverSimpleValues) {
    // The traits value is 0x2B, which fits one byte. The two sealed values follow the member names
    // in the same order; after them come name and value pairs until an empty name. The integer
    // 300000 takes three bytes, 0x92 0xA7 0x60, so a reader that skipped a fixed length would lose
    // its place before "rate". The integer, double, true and null members are passed over and
    // leave no entry in the map.
    const auto bytes = Amf3Bytes()
                           .byte(0x0A)
                           .u29(0x03 | 0x08 | (2 << 4)) // inline, dynamic, two sealed members
                           .name("Account")
                           .name("uname")
                           .name("pwd")
                           .text("pilot")
                           .byte(0x06)
                           .nameRef(3) // "pilot" again: texts 0 Account, 1 uname, 2 pwd, 3 pilot
                           .name("level")
                           .byte(0x04)
                           .u29(300000)
                           .name("rate")
                           .byte(0x05)
                           .byte(0x40)
                           .byte(0)
                           .byte(0)
                           .byte(0)
                           .byte(0)
                           .byte(0)
                           .byte(0)
                           .byte(0)
                           .name("flag")
                           .byte(0x03)
                           .name("gone")
                           .byte(0x01)
                           .end()
                           .bytes();
    EXPECT_EQ(Amf3Reader::readTextMembers(bytes), (Members{{"uname", "pilot"}, {"pwd", "pilot"}}));
}

TEST(Amf3Reader, AnythingElseGivesNothing) {
    // Each entry breaks one rule. A length of 41 means 20 inline bytes (41 >> 1), and none follow.
    // Reference 9 points past a text table that holds just "uname". In the object header, 0x00 has
    // the inline bit clear, 0x01 has the inline traits bit clear, and 0x07 sets the externalizable
    // bit. The nested object and the array are well formed, yet they make the whole result empty
    // instead of being passed over like a number.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"a text, not an object", Amf3Bytes().text("pilot").bytes()},
        {"an object reference", Amf3Bytes().byte(0x0A).byte(0x00).bytes()},
        {"a traits reference", Amf3Bytes().byte(0x0A).byte(0x01).bytes()},
        {"externalizable", Amf3Bytes().byte(0x0A).byte(0x07).name("Ext").bytes()},
        {"no end of members", Amf3Bytes().dynamicObject().name("uname").text("pilot").bytes()},
        {"a text running past the end", Amf3Bytes().dynamicObject().name("uname").byte(0x06).u29(41).bytes()},
        {"a reference to no text",
         Amf3Bytes().dynamicObject().name("uname").byte(0x06).nameRef(9).end().bytes()},
        {"a nested object", Amf3Bytes().dynamicObject().name("inner").dynamicObject().end().end().bytes()},
        {"an array", Amf3Bytes().dynamicObject().name("list").byte(0x09).byte(0x01).byte(0x01).end().bytes()},
        {"a double cut short", Amf3Bytes().dynamicObject().name("rate").byte(0x05).byte(0x40).bytes()},
        {"an integer cut short", Amf3Bytes().dynamicObject().name("level").byte(0x04).byte(0x80).bytes()},
        {"too many sealed members", Amf3Bytes().byte(0x0A).u29(0x03 | (1000 << 4)).name("").bytes()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amf3Reader::readTextMembers(c.bytes), std::nullopt) << c.name;
    }
}

TEST(Amf3Reader, TooManyMembersMakeTheObjectUnreadable) {
    Amf3Bytes many;
    many.dynamicObject();
    // The `<=` writes MAX_MEMBERS + 1 members, one above the limit. Their names differ, so they
    // cannot fold into fewer map entries.
    for (std::size_t i = 0; i <= Amf3Reader::MAX_MEMBERS; ++i) {
        many.name("m" + std::to_string(i)).text("v");
    }
    EXPECT_EQ(Amf3Reader::readTextMembers(many.end().bytes()), std::nullopt);
}

TEST(Amf3Reader, RandomAndMutatedBytesNeverCrash) {
    // A fixed seed repeats the same byte sequences on each run with the same standard library, so
    // a failure can be reproduced.
    std::mt19937 engine(20160613);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine);
    };
    const auto valid =
        Amf3Bytes().dynamicObject().name("uname").text("pilot").name("pwd").text("pw").end().bytes();
    for (int round = 0; round < 20000; ++round) {
        std::vector<std::uint8_t> bytes = valid;
        // Even rounds use 0 to 64 random bytes, which mostly fail early. Odd rounds start from a
        // readable object, so the damage also reaches the code behind the header checks.
        if (round % 2 == 0) {
            bytes.resize(static_cast<std::size_t>(pick(0, 64)));
            for (auto& byte : bytes) {
                byte = static_cast<std::uint8_t>(pick(0, 255));
            }
        } else {
            for (int flips = pick(1, 4); flips > 0; --flips) {
                // The bytes are changed before the cut below, while the vector still has its full
                // length, so the range 0 to size - 1 is not empty.
                bytes[static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1))] =
                    static_cast<std::uint8_t>(pick(0, 255));
            }
            bytes.resize(static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()))));
        }
        const auto members = Amf3Reader::readTextMembers(bytes);
        // Either outcome is allowed, since an altered object may still be readable; only the limit
        // must hold.
        if (members) {
            EXPECT_LE(members->size(), Amf3Reader::MAX_MEMBERS);
        }
    }
}
