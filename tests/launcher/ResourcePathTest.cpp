/*
 * Checks two rules for resource paths as tables of input and result: which paths can be normalised
 * into the resource folder, and which names count as mech textures. A refused path gives an empty
 * optional, not a corrected path.
 */
#include "launcher/ResourcePath.h"

#include <gtest/gtest.h>

using vexar::ResourcePath;

TEST(ResourcePath, NormalisesPathsInsideTheFolderAndRefusesTheRest) {
    // A ".." step is refused even where the result would stay inside, as in "res/../a.png", while
    // dots within a name such as "a..b" are kept.
    const struct {
        const char* path;
        std::optional<std::string> normalised;
    } cases[] = {
        {"res/ui/a.png", "res/ui/a.png"},
        {"res\\ui\\a.png", "res/ui/a.png"},
        {"./res//ui/./a.png", "res/ui/a.png"},
        {"res/ui/", "res/ui"},
        {"a..b/c..", "a..b/c.."},
        {"", std::nullopt},
        {".", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\server\\share", std::nullopt},
        {"../up.txt", std::nullopt},
        {"res/../a.png", std::nullopt},
        {"res\\..\\..\\a.png", std::nullopt},
        {"res/ui/..", std::nullopt},
        {"C:\\windows\\a.txt", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"storage:/res/a.png", std::nullopt},
        {"res/a.png?ver=1", std::nullopt},
        {"res/a#b.png", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourcePath::normalise(c.path), c.normalised) << c.path;
    }
    // The length is given because the text would otherwise end at the zero byte and leave the
    // valid path "res/a".
    EXPECT_EQ(ResourcePath::normalise(std::string("res/a\0/../b", 11)), std::nullopt);
    EXPECT_EQ(ResourcePath::normalise(std::string("res/a\0b", 7)), std::nullopt);
    // A colon past the first separator belongs to a file name.
    EXPECT_EQ(ResourcePath::normalise("res/a:b.png"), "res/a:b.png");
}

TEST(ResourcePath, MechTexturesAreVexarDigitsAnyCharacterAndXatf) {
    // The pattern may begin anywhere and text may follow it. In "vexar12xatf" 1 is the digit and 2
    // the free character; "vexar1xatf" has nothing left for the free character and fails.
    const struct {
        const char* path;
        bool texture;
    } cases[] = {
        {"res/vexar/vexar12.xatf", true},         {"res/vexar/vexar3_xatf", true},
        {"res/vexar/vexar12xatf", true}, // the last digit is the any character
        {"res/vexar/vexar1234.xatf?ver=1", true}, {"vexarvexar5.xatf", true},
        {"res/vexar/vexar.xatf", false},          {"res/vexar/vexar1xatf", false},
        {"res/vexar/vexarA.xatf", false},         {"res/vexar/vexar12.png", false},
        {"res/vexar/vexar12..xatf", false},       {"res/ui/icon.xatf", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourcePath::isMechTexture(c.path), c.texture) << c.path;
    }
}
