// The world boss end to end: the desktop edition logged in to the sandbox, whose boss info fills
// the boss at login; the war-start push; the entry that the activity window's boss panel raises
// (raised here directly, since the panel asks level 15 of the sandbox's level-12 commander; the
// activity window's own walk enters through the panel) opening the fight window; an attack whose
// lost fight is skipped and leads back into the relive wait, bought off with Revival; an inspire;
// other players' hits floating over the boss; the kill award and the war end pushed, "The BOSS is
// killed" leading to the city; a refused entry opening the ranking, whose award is claimed. The
// sandbox's time is ten minutes into its noon war, and the fight window's time left is that war's;
// the ranking offers no award while the war runs. The fight window (ready and waiting) and the
// ranking are drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "protocol/bosswar.pb.h"
#include "services/ids/BossWarIds.h"
#include "services/ids/FightIds.h"
#include "support/ChildPath.h"
#include "uis/boss/BossFightRankWnd.h"
#include "uis/boss/BossFightWnd.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

namespace {

using vexar::BossFightRankWnd;
using vexar::BossFightWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// 27 December 2026, 12:00 in the servers' zone (UTC-5): the noon war of the served schedule,
// 30 minutes long; the test begins ten minutes into it.
constexpr std::int64_t NOON_WAR = 1798390800;
constexpr std::int64_t WAR_SECONDS = 30 * 60;
constexpr std::int64_t INTO_THE_WAR = 10 * 60;

// "00:19:51": seconds; -1 for another text.
std::int64_t secondsOf(const std::string& clock) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    char end = 0;
    return std::sscanf(clock.c_str(), "%2d:%2d:%2d%c", &hours, &minutes, &seconds, &end) == 3
               ? std::int64_t{hours} * 3600 + minutes * 60 + seconds
               : -1;
}

class BossEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::optional<std::int64_t> serverTimeAtStart() const override { return NOON_WAR + INTO_THE_WAR; }
    // What is left of the war on the servers' clock.
    std::int64_t warLeft() const {
        return NOON_WAR + WAR_SECONDS - static_cast<std::int64_t>(serverClock->nowSeconds());
    }
    std::shared_ptr<BossFightRankWnd> rankingWindow() const {
        const auto window = vexar::cachedWindow<BossFightRankWnd>();
        return window && window->stage() && window->visible() ? window : nullptr;
    }
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
                                                [this](const platform::Event&) { ++fightsOver; });
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            giftTitles.push_back((*event.as(EnumEventType::SHOW_VIEWGIFT)).title);
        });
    }

    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : "";
    }
    std::string caption(std::string_view button) const {
        const auto found = std::dynamic_pointer_cast<platform::Button>(shown(button));
        const auto field = found ? testsupport::childAs<platform::TextField>(found->upSkin(), "txtname") : nullptr;
        return field ? field->text() : "";
    }
    std::shared_ptr<BossFightWnd> fightWindow() const {
        const auto window = vexar::cachedWindow<BossFightWnd>();
        return window && window->stage() && window->visible() ? window : nullptr;
    }
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    template <typename M> void push(const platform::EventKey<vexar::ReceivedData<M>>& key, const M& message) {
        client->dispatcher().dispatch(key, std::make_shared<const M>(message));
        runFor(50);
    }
    vexar::BossWarVO& record() const { return *client->find<vexar::BossWarModel>()->bossWarVO; }

    int fightsOver = 0;
    std::vector<std::string> giftTitles;
};

TEST_F(BossEndToEndTest, FightTheBossReliveInspireSeeTheWarEndAndTakeTheAward) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return record().boss && record().boss->vexar; })) << "the boss info of the login";
    EXPECT_EQ(requestsOf("4468"), 1u);
    EXPECT_EQ(record().killerName, "Valkyrie");

    client->dispatcher().dispatch(EnumProto::CHANEL2U_NMID_BossWarStart);
    EXPECT_TRUE(record().bopen);

    // The entry the activity window's boss panel raises from level 15 (the sandbox's commander is 12).
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_EnterWorldBoss);
    ASSERT_TRUE(runUntil([this] { return fightWindow() && text("txtTime") != ""; })) << "the fight window";
    EXPECT_EQ(text("txtName"), "Thunder");
    EXPECT_EQ(text("txtLevel"), "Lv.40");
    EXPECT_EQ(testsupport::childAs<platform::TextField>(fightWindow(), "goldprice.txtnum")->text(), "10");
    EXPECT_EQ(testsupport::childAs<platform::TextField>(fightWindow(), "wisdomprice.txtnum")->text(), "1200");
    // The time left is the schedule's war's, and it counts down.
    EXPECT_NEAR(secondsOf(text("txtTime")), warLeft(), 2) << text("txtTime");
    EXPECT_LT(warLeft(), WAR_SECONDS - INTO_THE_WAR);
    EXPECT_EQ(record().begintime, NOON_WAR);
    EXPECT_GT(fightWindow()->hpShown(), 0);
    EXPECT_EQ(caption("btnattack"), "Challenge");
    EXPECT_EQ(fightWindow()->state(), BossFightWnd::State::Ready);
    runFor(300);
    const auto ready = screenshot("boss-ready.png");
    ASSERT_TRUE(ready);
    EXPECT_GT(ready->colourCount(), 8u);

    tap(shown("btnattack"));
    ASSERT_TRUE(runUntil([this] { return shown("btnskip") != nullptr || fightsOver > 0; })) << "the boss fight";
    if (const auto skip = shown("btnskip")) {
        tap(skip);
    }
    ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; })) << "the lose window";
    EXPECT_EQ(record().hurt, 1860);
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([this] { return fightWindow() != nullptr; })) << "back through the city into the fight window";
    EXPECT_EQ(requestsOf("4389"), 1u) << "without a new entry";
    ASSERT_TRUE(runUntil([this] { return text("txtLivetime").starts_with("Waiting for Rivival 00:"); }))
        << text("txtLivetime");
    EXPECT_EQ(fightWindow()->state(), BossFightWnd::State::Waiting);
    const auto waiting = screenshot("boss-waiting.png");
    ASSERT_TRUE(waiting);

    tap(shown("btnlive"));
    ASSERT_TRUE(runUntil([this] { return fightWindow() && fightWindow()->state() == BossFightWnd::State::Ready; }))
        << "Revival ends the wait";
    EXPECT_EQ(text("txtLivetime"), "");

    tap(shown("btngoldinspire"));
    ASSERT_TRUE(runUntil([this] { return text("txtAddDEF") == "ATK/DEF Bonus +10%"; }));

    ASSERT_TRUE(runUntil([this] { return fightWindow() && fightWindow()->floatingHits() > 0; }))
        << "Valkyrie's hits float over the boss";
    const std::string timeBefore = text("txtTime");
    runFor(3000);
    EXPECT_NEAR(secondsOf(text("txtTime")), warLeft(), 2) << text("txtTime");
    EXPECT_LT(secondsOf(text("txtTime")), secondsOf(timeBefore));

    // The ranking while the war runs: no award to receive yet.
    tap(shown("btnrank"));
    ASSERT_TRUE(runUntil([this] { return rankingWindow() && text("txtHurt") == "1860"; })) << "the ranking";
    EXPECT_TRUE(record().bopen);
    EXPECT_FALSE(shown("btnaward")) << caption("btnaward");
    runFor(300);
    ASSERT_TRUE(screenshot("boss-ranking-in-war.png"));
    tap(testsupport::childAt(rankingWindow(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return !rankingWindow(); })) << "the ranking closes";
    ASSERT_TRUE(fightWindow()) << "over the fight window";

    // The war's end, on the servers' clock and by the server's push.
    serverClock->jump(warLeft());

    protocol::Channel2U_BossDownAward kill;
    kill.set_naddprestige(200);
    kill.set_naddyueli(0);
    kill.set_naddsilver(3000);
    push(EnumProto::CHANEL2U_NMID_BossDownAward, kill);
    protocol::Channel2U_BossWarEnd end;
    end.set_ncount(11);
    end.set_nkillerdbid(1001);
    end.set_strkillername("Commander");
    for (const auto& [name, hurt] : {std::pair{"Valkyrie", 480000}, std::pair{"Commander", 1860}}) {
        auto* row = end.add_vranks();
        row->set_strname(name);
        row->set_nlevel(12);
        row->set_nhurt(hurt);
    }
    end.set_nnextorganid(102);
    end.set_nnextpilotid(1201);
    end.set_nnextbosshp(2500000);
    end.set_nawardkillersilver(3000);
    end.set_nawardkillerprestige(200);
    end.set_nawardkilleryueli(0);
    push(EnumProto::CHANEL2U_NMID_BossWarEnd, end);
    EXPECT_FALSE(shown("btnattack")) << "the war's end takes the attack away";
    EXPECT_EQ(giftTitles, std::vector<std::string>{"Killing Award"});
    ASSERT_TRUE(std::ranges::find(alerts, "The BOSS is killed") != alerts.end());
    // The kill award's viewer and the confirmation, each closed by its OK, in either order.
    const auto inCity = [this] { return !fightWindow() && shown("btnmail") != nullptr; };
    // The viewer lies over the confirmation: its Confirm first.
    const auto viewer = vexar::cachedWindow<vexar::ViewGiftWnd>();
    ASSERT_TRUE(viewer && viewer->stage() && viewer->visible());
    tap(testsupport::childAt(viewer, "btnok"));
    ASSERT_TRUE(runUntil([&viewer] { return !viewer->stage() || !viewer->visible(); }));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil(inCity)) << "the city";

    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_EnterWorldBoss);
    ASSERT_TRUE(runUntil([] {
        const auto ranking = vexar::cachedWindow<BossFightRankWnd>();
        return ranking && ranking->stage() && ranking->visible();
    })) << "a refused entry opens the ranking";
    ASSERT_TRUE(runUntil([this] { return caption("btnaward") == "Receive Reward"; }));
    EXPECT_EQ(text("txtHurt"), "1860");
    runFor(300);
    const auto rankingShot = screenshot("boss-ranking.png");
    ASSERT_TRUE(rankingShot);
    tap(shown("btnaward"));
    ASSERT_TRUE(runUntil([this] { return caption("btnaward") == "Already Received"; }));
    EXPECT_EQ(giftTitles.back(), "Awards");
    EXPECT_TRUE(record().baward);
}

} // namespace
