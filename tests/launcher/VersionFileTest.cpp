/*
 * Checks the reading of the comma-separated version text and the ordering of versions.
 * VersionFile::parse gives either a filled result or nothing, isLater orders two version texts,
 * and lineOf trims a one-line file. The tests feed literal texts and share no state.
 */
#include "launcher/VersionFile.h"

#include <gtest/gtest.h>

using vexar::VersionFile;

// The fourth field sets maintenance and the fifth outsideShop. 1, 2 and 3 turn a flag on; 0, -1,
// 0.5, x and an empty or absent field leave it off. A missing minimum is nullopt, while a trailing
// comma gives a minimum that is present but empty.
TEST(VersionFile, ReadsTheVersionTheMinimumAndTheFlagsOfTheFieldsThereAre) {
    const struct {
        const char* text;
        const char* serverVersion;
        std::optional<std::string> minimumVersion;
        bool maintenance;
        bool outsideShop;
    } cases[] = {
        {"2016070101", "2016070101", std::nullopt, false, false},
        {"2016070101\r\n", "2016070101", std::nullopt, false, false},
        {"  2016070101 \n", "2016070101", std::nullopt, false, false},
        {"2016070101,2016061301", "2016070101", "2016061301", false, false},
        {"2016070101,2016061301,0,1", "2016070101", "2016061301", true, false},
        {"2016070101,2016061301,0,0,1\r\n", "2016070101", "2016061301", false, true},
        {"2016070101,2016061301,0,2,3", "2016070101", "2016061301", true, true},
        {"2016070101,2016061301,0,-1,0.5", "2016070101", "2016061301", false, false},
        {"2016070101,2016061301,0,x,", "2016070101", "2016061301", false, false},
        {"2016070101,", "2016070101", "", false, false},
    };
    for (const auto& c : cases) {
        const auto read = VersionFile::parse(c.text);
        // ASSERT ends the test here when nothing was read, so the lines below never dereference an
        // empty result.
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->serverVersion, c.serverVersion) << c.text;
        EXPECT_EQ(read->minimumVersion, c.minimumVersion) << c.text;
        EXPECT_EQ(read->maintenance, c.maintenance) << c.text;
        EXPECT_EQ(read->outsideShop, c.outsideShop) << c.text;
    }
}

// The 20 must open the text: a letter or comma before it is enough to fail, and a lone 2 is too
// short. Leading blanks do no harm, as the cases above show.
TEST(VersionFile, ATextThatDoesNotBeginWith20IsNoVersionFile) {
    for (const char* text : {"", "\r\n", "<html>404</html>", "1999123101", "2", "x2016070101", ",2016"}) {
        EXPECT_FALSE(VersionFile::parse(text)) << text;
    }
}

// isLater is strict, so equal versions are not later. Texts of equal length made of digits order
// as their numbers would: 2016070101 and 2016061301 first differ at 7 against 6.
TEST(VersionFile, VersionsCompareAsTextsNotAsNumbers) {
    EXPECT_TRUE(VersionFile::isLater("2016070101", "2016061301"));
    EXPECT_FALSE(VersionFile::isLater("2016061301", "2016070101"));
    EXPECT_FALSE(VersionFile::isLater("2016070101", "2016070101"));
    // As numbers 900 < 1000; as texts "9" comes after "1".
    EXPECT_TRUE(VersionFile::isLater("900", "1000"));
    // An empty text sorts before every other, so any version is later than an empty minimum.
    EXPECT_TRUE(VersionFile::isLater("2016070101", ""));
}

// Only the ends are trimmed: the blank inside "a b" stays, and a text of nothing but blanks
// becomes empty.
TEST(VersionFile, TheLineOfAOneLineFileLosesTheBlanksAtEitherEnd) {
    EXPECT_EQ(VersionFile::lineOf(" https://store.example/app\r\n"), "https://store.example/app");
    EXPECT_EQ(VersionFile::lineOf("a b\t"), "a b");
    EXPECT_EQ(VersionFile::lineOf(" \r\n\t"), "");
    EXPECT_EQ(VersionFile::lineOf(""), "");
}
