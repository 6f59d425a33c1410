// The sample item table's fragment rows that the sandbox's bag holds: each a fragment of its mech
// under the fragment table's name and quality, with an icon of its own and the energy the charge
// upgrade takes it for.
#include "support/client/GameServerMessages.h"

#include "configs/ChargeConfig.h"
#include "configs/CrispConfig.h"
#include "configs/ItemConfig.h"
#include "models/PackModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/ItemBaseVO.h"
#include "platform/container/Container.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class SampleFragmentItemsTest : public testsupport::GameServerMessages {};

TEST_F(SampleFragmentItemsTest, TheSandboxsFragmentsAreItemsOfTheirMechs) {
    struct Case {
        std::int32_t id;
        const char* name;
        std::int32_t quality;
        std::int32_t energy;
    };
    const Case cases[] = {{6101, "Iron Guard Fragment", 3, 5}, {6102, "Falcon Fragment", 4, 60}};
    const auto& container = *client.container();
    const auto items = container.find<vexar::ItemConfig>();
    const auto crisps = container.find<vexar::CrispConfig>();
    const auto charges = container.find<vexar::ChargeConfig>();
    std::set<std::string> icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto row = items->getItemByID(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, vexar::PackModel::TYPE_CRISP);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->quality, c.quality);
        const auto crisp = crisps->getCrispByID(static_cast<std::uint32_t>(c.id));
        ASSERT_NE(crisp, nullptr);
        EXPECT_EQ(crisp->name, row->name) << "the fragment table names it alike";
        EXPECT_EQ(crisp->quality, row->quality);
        EXPECT_EQ(charges->getItemEnergyByID(c.id), c.energy);
        EXPECT_FALSE(row->url.empty()) << "an icon";
        icons.insert(row->url);
    }
    EXPECT_EQ(icons.size(), std::size(cases)) << "each its own icon";
}

} // namespace
