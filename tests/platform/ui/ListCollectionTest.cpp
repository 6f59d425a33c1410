/*
 * Checks the list's contents together with the signals it sends. The fixture listens to every
 * signal and writes each one, with its index, as text into one record, while the general change
 * signal is only counted. Each test edits the collection and then compares the record, so both the
 * order and the indexes of the signals matter.
 */
#include "platform/ui/ListCollection.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ListCollection;

class ListCollectionTest : public testing::Test {
protected:
    ListCollectionTest() {
        connections += collection.itemAdded.add(
            [this](std::int32_t i) { heard.push_back("added " + std::to_string(i)); });
        connections += collection.itemRemoved.add(
            [this](std::int32_t i) { heard.push_back("removed " + std::to_string(i)); });
        connections += collection.itemReplaced.add(
            [this](std::int32_t i) { heard.push_back("replaced " + std::to_string(i)); });
        connections += collection.itemUpdated.add(
            [this](std::int32_t i) { heard.push_back("updated " + std::to_string(i)); });
        connections += collection.reset.add([this] { heard.push_back("reset"); });
        connections += collection.change.add([this] { ++changes; });
    }

    // Works only while every item is a std::string: itemAs gives null for another type, and the
    // result is dereferenced unchecked.
    std::vector<std::string> items() const {
        std::vector<std::string> all;
        for (std::int32_t i = 0; i < collection.length(); ++i) {
            all.push_back(*collection.itemAs<std::string>(i));
        }
        return all;
    }

    ListCollection collection;
    platform::ConnectionBag connections;
    std::vector<std::string> heard;
    int changes = 0;
};

TEST_F(ListCollectionTest, EveryChangeIsToldWithItsIndex) {
    collection.push(std::string("b"));
    collection.unshift(std::string("a"));
    // The list holds a and b, so index 2 equals the length and appends; an index beyond that is
    // refused.
    collection.addItemAt(std::string("c"), 2);
    collection.setItemAt(std::string("B"), 1);
    collection.updateItemAt(2);
    EXPECT_EQ(std::any_cast<std::string>(collection.removeItemAt(0)), "a");
    // Only B and c are left, so pop reports index 1 and the shift after it reports index 0.
    EXPECT_EQ(std::any_cast<std::string>(collection.pop()), "c");
    EXPECT_EQ(std::any_cast<std::string>(collection.shift()), "B");

    EXPECT_EQ(heard, (std::vector<std::string>{"added 0", "added 0", "added 2", "replaced 1", "updated 2",
                                               "removed 0", "removed 1", "removed 0"}));
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(collection.length(), 0);
}

TEST_F(ListCollectionTest, ReplacingTheWholeListIsOneReset) {
    collection.setData({std::string("x"), std::string("y")});
    EXPECT_EQ(items(), (std::vector<std::string>{"x", "y"}));
    collection.removeAll();
    // Filling and emptying each send a single reset, with no signal per item.
    EXPECT_EQ(heard, (std::vector<std::string>{"reset", "reset"}));
    EXPECT_EQ(collection.length(), 0);
}

TEST_F(ListCollectionTest, IndexesThatNameNoItemChangeNothing) {
    testsupport::LogCapture log;
    collection.push(std::string("only"));
    // Forgets the push above, so that whatever is heard later comes from the refused calls.
    heard.clear();

    collection.addItemAt(std::string("far"), 3);
    collection.addItemAt(std::string("before"), -1);
    EXPECT_FALSE(collection.removeItemAt(1).has_value());
    collection.setItemAt(std::string("x"), 5);
    collection.updateItemAt(-1);
    EXPECT_FALSE(collection.getItemAt(1).has_value());
    EXPECT_EQ(collection.itemAs<int>(0), nullptr) << "another type gives nothing";

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(items(), (std::vector<std::string>{"only"}));
    // Six calls carry an index outside the list of one item: two adds, a remove, a set, an update
    // and a get.
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 6u);
}

TEST_F(ListCollectionTest, TakingFromAnEmptyListGivesNothing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(collection.pop().has_value());
    EXPECT_FALSE(collection.shift().has_value());
    EXPECT_TRUE(heard.empty());
    // Unlike a bad index, taking from an empty list is an ordinary case and logs no warning.
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
