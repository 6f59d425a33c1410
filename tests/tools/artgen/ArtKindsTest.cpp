/*
 * Checks the block letters and the generators of icons, frames, tones and backdrops. Letters are
 * compared as sets of covered cells, and generated files as raw bytes in a temporary folder made
 * for each test. A generator returns an empty string on success and an error text otherwise, so
 * the tests compare its result with "".
 */
#include "artgen/ArtKinds.h"
#include "picture/BlockLetters.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vexar::tools::ArtArguments;

// Binary mode keeps the bytes unchanged on each platform. A file that cannot be opened gives an
// empty vector, so callers check the generator's result first.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cells a text covers, as "x,y" words, so two texts can be compared.
std::set<std::string> cellsOf(std::string_view text) {
    // A set drops repeats and the order of drawing, so two texts are equal here exactly when they
    // cover the same cells.
    std::set<std::string> cells;
    vexar::tools::forEachLetterCell(text, 1, [&](int x, int y) { cells.insert(std::to_string(x) + "," + std::to_string(y)); });
    return cells;
}

// Shapes go into a set, where two characters drawn alike would collapse into one entry; the 43
// characters must therefore leave 43 shapes. A text with a space or a letter outside the alphabet
// has no letters to draw.
TEST(BlockLetters, EveryLetterAndDigitHasItsOwnShapeAndLowerCaseReadsAsCapitals) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-%./!?";
    std::set<std::set<std::string>> shapes;
    for (const char c : alphabet) {
        const std::string letter(1, c);
        ASSERT_TRUE(vexar::tools::hasLetters(letter)) << letter;
        EXPECT_FALSE(cellsOf(letter).empty()) << letter;
        shapes.insert(cellsOf(letter));
    }
    EXPECT_EQ(shapes.size(), alphabet.size());
    EXPECT_EQ(cellsOf("hp"), cellsOf("HP"));
    EXPECT_FALSE(vexar::tools::hasLetters("H P"));
    EXPECT_FALSE(vexar::tools::hasLetters("Ü"));
}

// The callback gives a cell's near corner, so adding the cell size gives its far edge. Comparing
// the largest edges for equality catches both a text that spills over its measure and one that
// falls short of it.
TEST(BlockLetters, ATextCoversOnlyItsMeasuredWidthAndSevenRows) {
    const int cell = 3;
    int widest = 0;
    int deepest = 0;
    vexar::tools::forEachLetterCell("ATK_99", cell, [&](int x, int y) {
        widest = std::max(widest, x + cell);
        deepest = std::max(deepest, y + cell);
    });
    EXPECT_EQ(widest, vexar::tools::lettersWidth("ATK_99", cell));
    EXPECT_EQ(deepest, vexar::tools::LETTER_ROWS * cell);
}

class ArtKinds : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

// The second icon differs from the first only in its label and the third only in its hue, so a
// generator that ignored either word would leave fewer than three pictures in the set.
TEST_F(ArtKinds, IconsWithOtherLabelsOrHuesAreOtherPictures) {
    const std::vector<std::pair<std::string, ArtArguments>> icons = {
        {"hp.png", {"32", "120", "HP"}}, {"atk.png", {"32", "120", "ATK"}}, {"hp_red.png", {"32", "0", "HP"}}};
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto& [name, words] : icons) {
        ASSERT_EQ(vexar::tools::drawGlyphIcon(folder.path() / name, words), "");
        pictures.insert(bytesOf(folder.path() / name));
    }
    EXPECT_EQ(pictures.size(), icons.size());
}

// The cases cover a missing word, values out of range, an unknown tone kind, a label that cannot
// be drawn, and words that are not numbers, such as "x" or the colour "10203G".
TEST_F(ArtKinds, RowsWithWrongWordsAreRefusedAndWriteNothing) {
    struct Case {
        std::string (*draw)(const fs::path&, const ArtArguments&);
        ArtArguments words;
    };
    const std::vector<Case> cases = {
        {vexar::tools::drawGlyphIcon, {"32", "120"}},
        {vexar::tools::drawGlyphIcon, {"8", "120", "HP"}},
        {vexar::tools::drawGlyphIcon, {"32", "120", "Ü"}},
        {vexar::tools::drawFrame, {"256", "x", "10", "CUT"}},
        {vexar::tools::drawFrame, {"4096", "256", "10", "CUT"}},
        {vexar::tools::encodeTone, {"whistle", "500", "440"}},
        {vexar::tools::encodeTone, {"click", "10", "440"}},
        {vexar::tools::encodeTone, {"click", "500", "20000"}},
        {vexar::tools::drawBackdrop, {"64", "64", "102030", "405060", "65"}},
        {vexar::tools::drawBackdrop, {"64", "64", "10203G", "405060", "20"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A name of its own for each case keeps a file written by one from being blamed on
        // another.
        const fs::path file = folder.path() / ("refused" + std::to_string(i));
        EXPECT_NE(cases[i].draw(file, cases[i].words), "") << "case " << i;
        EXPECT_FALSE(fs::exists(file)) << "case " << i;
    }
}

TEST_F(ArtKinds, AToneIsAnMp3OfItsKindAndTheSameRowGivesTheSameBytes) {
    ASSERT_EQ(vexar::tools::encodeTone(folder.path() / "a.mp3", {"chime", "400", "660"}), "");
    ASSERT_EQ(vexar::tools::encodeTone(folder.path() / "b.mp3", {"chime", "400", "660"}), "");
    ASSERT_EQ(vexar::tools::encodeTone(folder.path() / "c.mp3", {"noise", "400", "660"}), "");
    const auto first = bytesOf(folder.path() / "a.mp3");
    // Stops the test before the first two bytes are indexed in a file too short to have them.
    ASSERT_GT(first.size(), 2u);
    // An MPEG audio frame's sync word: eleven set bits.
    EXPECT_EQ(first[0], 0xFF);
    // The mask keeps the top three bits, which with the eight of 0xFF make the eleven; 0xFB, for
    // instance, passes as 0xFB & 0xE0 = 0xE0.
    EXPECT_EQ(first[1] & 0xE0, 0xE0);
    EXPECT_EQ(first, bytesOf(folder.path() / "b.mp3"));
    EXPECT_NE(first, bytesOf(folder.path() / "c.mp3"));
}

} // namespace
