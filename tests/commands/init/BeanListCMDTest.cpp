/*
 * Runs a small bean list through a real container to fix two rules: rows are added in order, so a
 * later bean can inject an earlier one, and the first row that fails ends the list. One event
 * starts the command, and the container then shows which beans arrived while the log shows why the
 * rest did not.
 */
#include "commands/init/BeanListCMD.h"

#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MissingTable {};
struct WordFilterConfig : platform::Bean {};
struct SelfModel : platform::Bean {
    void inject(platform::Injector& injector) override { injector.inject(m_words); }
    std::shared_ptr<WordFilterConfig> m_words;
};
// Injects a bean nobody adds.
struct BattleModel : platform::Bean {
    void inject(platform::Injector& injector) override { injector.inject(m_missing); }
    std::shared_ptr<MissingTable> m_missing;
};
// Would add without trouble by itself. It stands after the failing row, so its absence shows that
// the list stopped.
struct GuildModel : platform::Bean {};

class ModelListCMD : public vexar::BeanListCMD {
public:
    static std::span<const vexar::BeanRow> rows() {
        // The span only refers to the rows, so they must outlive the call, which a static does.
        static const std::vector<vexar::BeanRow> rows = {
            vexar::BeanRow::of<WordFilterConfig>(),
            vexar::BeanRow::of<SelfModel>(),
            vexar::BeanRow::of<BattleModel>(),
            vexar::BeanRow::of<GuildModel>(),
        };
        return rows;
    }

protected:
    std::span<const vexar::BeanRow> list() const override { return rows(); }
};

TEST(BeanListCMD, AddsItsRowsInOrderAndStopsAtTheFirstThatFails) {
    platform::EventDispatcher root;
    platform::Container container(root, platform::ViewGroups(),
                                  {platform::BeanAddition::command<ModelListCMD>("INIT_MODELS", true)});
    testsupport::LogCapture log;
    container.dispatcher().dispatch("INIT_MODELS");

    const auto words = container.find<WordFilterConfig>();
    ASSERT_NE(words, nullptr);
    // The same pointer, so SelfModel received the container's own bean.
    EXPECT_EQ(container.find<SelfModel>()->m_words, words);
    EXPECT_EQ(container.find<BattleModel>(), nullptr);
    EXPECT_EQ(container.find<GuildModel>(), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"INIT_MODELS\" threw: missing bean"));
}

} // namespace
