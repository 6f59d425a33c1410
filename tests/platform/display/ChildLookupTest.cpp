/*
 * Looks up children in a small layout by dotted path and checks both the result and the log lines
 * that a failed lookup leaves. The typed lookup returns null and warns when a child is missing or
 * of another class, once for a given window and path; the optional lookup and the plain path walk
 * stay silent. The tests use window names of their own, so a fault already told in one test cannot
 * swallow the line another test waits for.
 */
#include "platform/display/ChildLookup.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using platform::LogLevel;
using platform::Quad;
using platform::Sprite;

namespace {

// Hands the same pointer back with its concrete type, so the fixture's members can be created and
// named in one expression.
template <typename Object>
std::shared_ptr<Object> named(std::shared_ptr<Object> object, const std::string& name) {
    object->setName(name);
    return object;
}

// spr_vip holding "reg" (a sprite holding the quad "txtpwd") and the quad "prog".
class ChildLookup : public testing::Test {
protected:
    std::shared_ptr<Sprite> layout = named(std::make_shared<Sprite>(), "spr_vip");
    std::shared_ptr<Sprite> reg = named(std::make_shared<Sprite>(), "reg");
    std::shared_ptr<Quad> password = named(std::make_shared<Quad>(10, 10), "txtpwd");
    std::shared_ptr<Quad> prog = named(std::make_shared<Quad>(10, 10), "prog");
    // A member, so it is already capturing when SetUp and the test body run.
    testsupport::LogCapture log;

    void SetUp() override {
        reg->addChild(password);
        layout->addChild(reg);
        layout->addChild(prog);
    }

    std::size_t warnings() const { return log.count(LogLevel::Warning); }
};

TEST_F(ChildLookup, FindsAChildOfTheWantedClassByDottedPathWithoutLogging) {
    EXPECT_EQ(platform::child<Quad>(layout, "reg.txtpwd", "FoundWnd"), password);
    EXPECT_EQ(platform::child<Sprite>(layout, "reg", "FoundWnd"), reg);
    // Without a class argument any kind of display object is accepted.
    EXPECT_EQ(platform::child(layout, "prog", "FoundWnd"), prog);
    EXPECT_EQ(warnings(), 0U);
}

TEST_F(ChildLookup, AMissingChildIsLoggedOnceForTheWindowAndPath) {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(platform::child<Quad>(layout, "reg.txtname", "MissingWnd"), nullptr);
    }
    // Three identical lookups leave one line, so code that asks in every frame does not flood the
    // log.
    EXPECT_EQ(warnings(), 1U);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "MissingWnd: not found: reg.txtname in spr_vip"));

    EXPECT_EQ(platform::child<Quad>(layout, "reg.txtname", "OtherMissingWnd"), nullptr);
    // The window name is the same as in the loop, but the path differs, so it counts as new: 1 + 1
    // + 1 = 3.
    EXPECT_EQ(platform::child<Quad>(layout, "txtname", "MissingWnd"), nullptr);
    EXPECT_EQ(warnings(), 3U) << "another window, or another path, is a fault of its own";
}

TEST_F(ChildLookup, AChildOfAnotherClassIsLoggedOnceNamingBothClasses) {
    EXPECT_EQ(platform::child<Sprite>(layout, "prog", "MistypedWnd"), nullptr);
    EXPECT_EQ(platform::child<Sprite>(layout, "prog", "MistypedWnd"), nullptr);
    EXPECT_EQ(warnings(), 1U);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "MistypedWnd: not found: prog in spr_vip as a platform::Sprite "
                             "(it is a platform::Quad)"));
}

TEST_F(ChildLookup, APathBelowALeafFindsNothing) {
    // The walk reaches prog, a quad that can hold no children, and must end there with the usual
    // warning.
    EXPECT_EQ(platform::child(layout, "prog.txt", "LeafWnd"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "LeafWnd: not found: prog.txt in spr_vip"));
}

TEST_F(ChildLookup, NoRootFindsNothingWithoutALineOfItsOwn) {
    EXPECT_EQ(platform::child<Quad>(nullptr, "prog", "RootlessWnd"), nullptr);
    EXPECT_EQ(warnings(), 0U) << "the missing root was told where it was looked up";
}

TEST_F(ChildLookup, AContainerHeldByReferenceIsSearchedTheSameWay) {
    // Passed as a plain reference instead of a shared pointer; results and messages have to match
    // those of the other form.
    const Sprite& held = *layout;
    EXPECT_EQ(platform::child<Quad>(held, "reg.txtpwd", "HeldWnd"), password);
    EXPECT_EQ(platform::child<Quad>(held, "reg", "HeldWnd"), nullptr);
    EXPECT_EQ(platform::child(held, "", "HeldWnd"), nullptr) << "an empty path names no child of it";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "HeldWnd: not found: reg in spr_vip as a platform::Quad "
                                                "(it is a platform::Sprite)"));
    // The path is empty, which leaves two spaces in a row in the expected text.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "HeldWnd: not found:  in spr_vip"));
}

TEST_F(ChildLookup, AnOptionalChildIsFoundOrNotWithoutALine) {
    EXPECT_EQ(platform::optionalChild<Quad>(layout, "reg.txtpwd"), password);
    EXPECT_EQ(platform::optionalChild<Quad>(layout, "shu1"), nullptr);
    // The child exists but is no sprite. A wrong class is as silent here as a missing child.
    EXPECT_EQ(platform::optionalChild<Sprite>(layout, "prog"), nullptr);
    EXPECT_EQ(warnings(), 0U);
}

TEST_F(ChildLookup, TheSilentWalkFindsTheSameChildrenAndNeverLogs) {
    EXPECT_EQ(platform::childAtPath(layout, "reg.txtpwd"), password);
    // An empty path yields the root itself, unlike child(), which finds nothing for it.
    EXPECT_EQ(platform::childAtPath(layout, ""), layout);
    EXPECT_EQ(platform::childAtPath(layout, "reg.missing"), nullptr);
    // The missing part comes first, so the walk has to stop before it looks for txtpwd.
    EXPECT_EQ(platform::childAtPath(layout, "missing.txtpwd"), nullptr);
    EXPECT_EQ(warnings(), 0U);
}

} // namespace
