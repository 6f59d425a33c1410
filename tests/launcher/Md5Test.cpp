/*
 * Checks the MD5 helper against well-known digests and its comparison with a listed digest.
 */
#include "launcher/Md5.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

using launchertest::bytesOf;
using vexar::Md5;

TEST(Md5, GivesTheDigestAsLowerCaseHexadecimal) {
    // Empty input is valid and has a digest of its own.
    EXPECT_EQ(Md5::hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::hex(bytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::hex(bytesOf("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Md5, MatchesTheListedDigestInEitherCaseOnly) {
    const auto abc = bytesOf("abc");
    EXPECT_TRUE(Md5::matches(abc, "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_TRUE(Md5::matches(abc, "900150983CD24FB0D6963F7D28E17F72"));
    // One character short, and below one trailing space too many: the listed text must have
    // exactly 32 digits, with no trimming.
    EXPECT_FALSE(Md5::matches(abc, "900150983cd24fb0d6963f7d28e17f7"));
    EXPECT_FALSE(Md5::matches(abc, "900150983cd24fb0d6963f7d28e17f72 "));
    EXPECT_FALSE(Md5::matches(abc, ""));
    EXPECT_FALSE(Md5::matches(bytesOf("abd"), "900150983cd24fb0d6963f7d28e17f72"));
}
