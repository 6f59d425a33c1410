/*
 * Follows a click record from construction through reuse to clearing, then reads it back in two
 * guarded ways. Unpacking from a std::any gives null for anything that is not a click, and asking
 * through a typed kind gives null unless both the text and the data type match. The target's name
 * follows the target, not the type or data.
 */
#include "common/ClickVO.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

std::shared_ptr<platform::Sprite> named(const std::string& name) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->setName(name);
    return sprite;
}

TEST(ClickVO, TheTargetNamesTheClickAndInitLeavesIt) {
    ClickVO click("CLICK_BUY", 3, named("btnbuy"));
    EXPECT_EQ(click.type, "CLICK_BUY");
    EXPECT_EQ(std::any_cast<int>(click.data), 3);
    EXPECT_EQ(click.targetName, "btnbuy");

    // init returns the record itself, so a record can be reused in place; the target survives
    // while type and data are replaced.
    ClickVO& same = click.init("CLICK_SELL");
    EXPECT_EQ(&same, &click);
    EXPECT_EQ(click.type, "CLICK_SELL");
    EXPECT_FALSE(click.data.has_value()) << "init without data clears the old data";
    EXPECT_EQ(click.targetName, "btnbuy");

    click.setTarget(nullptr);
    EXPECT_EQ(click.targetName, "");
}

TEST(ClickVO, ClearEmptiesEverything) {
    ClickVO click("CLICK_BUY", 3, named("btnbuy"));
    click.clear();
    EXPECT_EQ(click.type, "");
    EXPECT_FALSE(click.data.has_value());
    EXPECT_EQ(click.target(), nullptr);
    EXPECT_EQ(click.targetName, "");
}

TEST(ClickVO, OnlyAClickRecordReadsAsOne) {
    const auto click = std::make_shared<ClickVO>("CLICK_BUY");
    // The pointers are equal, so unpacking hands back the same record and not a copy.
    EXPECT_EQ(ClickVO::of(std::any(click)), click);
    EXPECT_EQ(ClickVO::of(std::any(7)), nullptr) << "list items raise their own records";
    EXPECT_EQ(ClickVO::of(std::any()), nullptr);
}

TEST(ClickVO, AKindReadsOnlyItsOwnClicksWithDataOfItsType) {
    static constexpr ClickKind<int> CLICK_BUY{"CLICK_BUY"};
    static constexpr ClickKind<int> CLICK_SELL{"CLICK_SELL"};
    // The same text with another type of data: a window's kind and a stray one alike.
    static constexpr ClickKind<std::string> CLICK_BUY_NAMED{"CLICK_BUY"};
    const ClickVO click("CLICK_BUY", 3);

    EXPECT_TRUE(click.is(CLICK_BUY));
    ASSERT_NE(click.as(CLICK_BUY), nullptr);
    EXPECT_EQ(*click.as(CLICK_BUY), 3);
    EXPECT_FALSE(click.is(CLICK_SELL));
    EXPECT_EQ(click.as(CLICK_SELL), nullptr) << "another kind of click";
    // The text matches here, but the record holds the int 3 and the kind asks for a string, so the
    // text alone is not enough.
    EXPECT_EQ(click.as(CLICK_BUY_NAMED), nullptr) << "data of another type";
    EXPECT_EQ(ClickVO("CLICK_BUY").as(CLICK_BUY), nullptr) << "a click without its data";
}

} // namespace
} // namespace vexar
