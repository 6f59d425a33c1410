// The daily battles end to end: the desktop edition logged in to the sandbox, the selection of a
// kind opened as the activity window's panel opens it, drawn off screen with its six pictures and
// the battles left, a battle above the commander's level refused, and the first battle entered
// and its fight played to the end.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "services/ids/FightIds.h"
#include "support/Colours.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

class DailyBattleEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        for (const std::string name : {EnumEventType::SHOW_FIGHT.name(), EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
                                       EnumEventType::UPDATE_DAILYBATTLE.name()}) {
            container.dispatcher().addEventListener(name,
                                                    [this](const platform::Event& event) { heard.push_back(event.type); });
        }
    }
    std::size_t countOf(const std::string& name) const {
        return static_cast<std::size_t>(std::ranges::count(heard, name));
    }
    std::string textOf(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : std::string("<none>");
    }

    std::vector<std::string> heard;
};

TEST_F(DailyBattleEndToEndTest, TheSelectionShowsTheKindAndEntersTheFirstBattle) {
    logIn();
    client->dispatcher().dispatch(EnumEventType::SHOW_DAILYBATTLESELECT, 1);
    ASSERT_TRUE(runUntil([this] { return shown("btn1") != nullptr; }));
    runFor(1000);
    EXPECT_EQ(textOf("txtcount"), "4 Time(s)") << "VIP 1 has four a day, none fought";
    EXPECT_EQ(textOf("txtDowncount"), "00:00)");
    const auto picture = screenshot("dailybattle-select.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 250, 210, 80, 60, 0xC85A28, 30), 1500) << "battle 1, lit";
    EXPECT_LT(testsupport::countNear(*picture, 430, 210, 80, 60, 0xB46928, 20), 100)
        << "battle 2, above the commander's level, is dimmed";
    EXPECT_GT(picture->colourCount(), 8u);

    alerts.clear();
    tap(shown("btn2"));
    runFor(600);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "Commander reaches Lv30 to activate");

    tap(shown("btn1"));
    ASSERT_TRUE(runUntil([this] { return countOf(EnumProto::U2CHANEL_NMID_ShowFightOver.name()) == 1; }))
        << testing::PrintToString(heard);
    EXPECT_EQ(countOf(EnumEventType::SHOW_FIGHT.name()), 1u);
    ASSERT_TRUE(runUntil([this] { return countOf(EnumEventType::UPDATE_DAILYBATTLE.name()) >= 2; }));
    EXPECT_EQ(vexar::GlobalVar::g_Views.count("DailyBattleSelectWnd") ? vexar::GlobalVar::g_Views.at("DailyBattleSelectWnd")
                                                                     : nullptr,
              nullptr)
        << "the fight screen disposes of the selection";
}

} // namespace
