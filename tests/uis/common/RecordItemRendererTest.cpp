/*
 * Checks how a typed list row turns the untyped item it is given into the record it displays. The
 * list holds its items in std::any, and a row's commitData reads its own back through record(). A
 * provider made with listOf stores each element as a pointer to the rows' own record type, which
 * is what lets record() find it.
 */
#include "uis/common/RecordItemRenderer.h"

#include "platform/display/Quad.h"
#include "platform/ui/List.h"
#include "support/WindowHarness.h"

#include <any>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

struct Ranked {
    virtual ~Ranked() = default;
    std::string name;
};

struct Guild : Ranked {};

class RankedRow : public RecordItemRenderer<Ranked> {
public:
    // The quad gives the row a size of 100 by 20, so two rows fit into the 100-high list.
    RankedRow() { addQuiackChild(std::make_shared<platform::Quad>(100, 20)); }

    std::string shown;

protected:
    void commitData() override {
        // The record is null when the item is not of the row's record type, so it has to be tested
        // before use.
        const auto ranked = record();
        shown = ranked ? ranked->name : "(none)";
    }
};

class RecordItemRendererTest : public testing::Test {
protected:
    RecordItemRendererTest() {
        list = std::make_shared<platform::List>(harness.juggler, 100, 100, [] { return std::make_shared<RankedRow>(); });
        harness.stage->addChild(list);
    }

    std::vector<std::string> shownRows(std::int32_t count) const {
        std::vector<std::string> shown;
        for (std::int32_t index = 0; index < count; ++index) {
            // The static cast holds because the list's factory makes nothing but RankedRow. A null
            // renderer stays null and is reported as a missing row.
            const auto* row = static_cast<const RankedRow*>(list->rendererAt(index).get());
            shown.push_back(row ? row->shown : "(no row)");
        }
        return shown;
    }

    testsupport::WindowHarness harness;
    std::shared_ptr<platform::List> list;
};

std::shared_ptr<Guild> guild(const std::string& name) {
    auto made = std::make_shared<Guild>();
    made->name = name;
    return made;
}

TEST_F(RecordItemRendererTest, AListMadeForTheRowsShowsRecordsHeldAsAKindOfTheirRecord) {
    const std::vector<std::shared_ptr<Guild>> guilds = {guild("Iron"), guild("Ash")};

    list->setDataProvider(RankedRow::listOf(guilds));

    EXPECT_EQ(shownRows(2), (std::vector<std::string>{"Iron", "Ash"}))
        << "each guild is held as the record the rows read";
}

TEST_F(RecordItemRendererTest, AnItemThatIsNoRecordOfTheRowsShowsAsAnEmptyRow) {
    // std::any matches the exact stored type, so a pointer to Guild is not found as a pointer to
    // Ranked although Guild derives from it. The second item has the right type but is null, and
    // both end up as the same empty row.
    list->setDataProvider(std::make_shared<platform::ListCollection>(
        std::vector<std::any>{std::any(guild("Iron")), std::any(std::shared_ptr<Ranked>())}));

    EXPECT_EQ(shownRows(2), (std::vector<std::string>{"(none)", "(none)"}));
}

} // namespace
} // namespace vexar
