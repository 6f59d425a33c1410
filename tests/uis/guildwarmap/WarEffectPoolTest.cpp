// The war map's pooled effect clips over the map's own layout in the whole client: lending,
// returning once played, holding until an event's end by a timer, and letting go of all.
#include "uis/guildwar/WarEffectPool.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/layout/LayoutLibrary.h"
#include "support/client/GameServerMessages.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"
#include "uis/guildwar/GuildWarFightWnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vexar::WarEffectPool;

// Each test starts with the map's layout already loaded and a fresh pool over it. The returned
// list collects the symbols that the pool reports as clips come back.
class WarEffectPoolTest : public testsupport::GameServerMessages {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        // The request carries an empty event, so the loading announces nothing the fixture listens
        // for. That is why the wait below asks the layout itself.
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("guildgroup", platform::DeferredEvent());
        dispatcher().dispatch(vexar::EnumEventType::LOADGROUP, request);
        // Runs again on each try: the library is made anew until one knows mc_zhandou as a movie
        // clip, and that last one stays in the member for the pool.
        ASSERT_TRUE(client.runUntil([this] {
            library = vexar::BaseWnd::createSwf(vexar::GuildWarFightWnd::MAP_LAYOUT, WarEffectPool::SLOWEST_CLIP_RATE);
            return library->symbolKind("mc_zhandou") == platform::LayoutSymbolKind::MovieClip;
        }));
        pool = std::make_unique<WarEffectPool>(library);
        pool->onReturned([this](const std::string& symbol) { returned.push_back(symbol); });
    }

    // Places a lent clip at the fixed point 40, 60 on the map. Having a parent lets the tests see
    // later that a return also took the clip off the map. A symbol without a clip gives null and
    // adds nothing.
    std::shared_ptr<platform::MovieClip> lend(const std::string& symbol) {
        auto clip = pool->getWarEventUIByID(symbol, 40, 60);
        if (clip) {
            map->addChild(clip);
        }
        return clip;
    }

    std::shared_ptr<vexar::MySwf> library;
    std::unique_ptr<WarEffectPool> pool;
    std::shared_ptr<platform::Sprite> map = std::make_shared<platform::Sprite>();
    std::vector<std::string> returned;
};

TEST_F(WarEffectPoolTest, AClipLentOutPlaysOnceAndComesBackIntoItsPoolOnce) {
    const auto clip = lend("mc_eff_event_2");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "mc_eff_event_2");
    EXPECT_EQ(clip->x(), 40);
    EXPECT_EQ(clip->y(), 60);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.9) << "event 2 at its own scale";
    EXPECT_FALSE(clip->loop());
    EXPECT_FALSE(clip->touchable());
    pool->returnOnComplete(clip);
    ASSERT_TRUE(client.runUntil([this] { return pool->idleClips("mc_eff_event_2") == 1; }, 100));
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(returned, std::vector<std::string>{"mc_eff_event_2"});
    // The clip is already idle here. Taking it in again would let two later borrowers share one
    // clip, so the count must stay at 1.
    pool->recoverWarEventUI(clip);
    EXPECT_EQ(pool->idleClips("mc_eff_event_2"), 1u) << "never twice in its pool";

    // Stands for a borrower that mirrored the clip. The pool hands out this same object again, so
    // lending has to set both scales anew.
    clip->setScaleX(-1);
    const auto again = lend("mc_eff_event_2");
    EXPECT_EQ(again, clip) << "taken from the pool";
    EXPECT_EQ(pool->idleClips("mc_eff_event_2"), 0u);
    EXPECT_DOUBLE_EQ(again->scaleY(), 0.9);
    EXPECT_DOUBLE_EQ(again->scaleX(), 0.9) << "a mirrored clip lent again faces the usual way";
}

TEST_F(WarEffectPoolTest, AHeldClipComesBackByItsOwnTimerAtTheEventsEnd) {
    const auto first = lend("mc_eff_event_3");
    const auto second = lend("mc_eff_event_3");
    ASSERT_TRUE(first && second);
    // A looping clip does not finish by itself, which leaves the timers as the way back to the
    // pool.
    first->setLoop(true);
    second->setLoop(true);
    pool->holdUntil(first, 8, 2);
    pool->holdUntil(second, 8, 3);
    EXPECT_EQ(pool->pendingTimers(), 2u) << "one timer each, at the same point and moment";
    for (int frame = 0; frame < 15; ++frame) {
        client.runFrame(100);
    }
    EXPECT_EQ(pool->idleClips("mc_eff_event_3"), 0u) << "a looping clip plays on until its event ends";
    ASSERT_TRUE(client.runUntil([this] { return pool->pendingTimers() == 0; }, 100, 40));
    EXPECT_EQ(pool->idleClips("mc_eff_event_3"), 2u);
    EXPECT_EQ(map->numChildren(), 0);
}

TEST_F(WarEffectPoolTest, DisposingLetsGoOfTheTimersAndThePoolsAndKeepsNothingReturnedLater) {
    const auto held = lend("mc_eff_event_3");
    const auto played = lend("mc_zhandou");
    ASSERT_TRUE(held && played);
    // One clip waits on a timer and the other on its last frame, so the disposal meets both ways
    // of returning.
    pool->holdUntil(held, 4, 1);
    pool->returnOnComplete(played);
    pool->dispose();
    EXPECT_EQ(pool->pendingTimers(), 0u);
    // Runs on long enough to show that neither the timer nor the end of playing brings a clip
    // back.
    for (int frame = 0; frame < 40; ++frame) {
        client.runFrame(100);
    }
    pool->recoverWarEventUI(held);
    EXPECT_EQ(pool->idleClips("mc_eff_event_3"), 0u);
    EXPECT_EQ(pool->idleClips("mc_zhandou"), 0u);
    EXPECT_TRUE(returned.empty());
}

TEST_F(WarEffectPoolTest, ASymbolTheLayoutLacksGivesNoClip) {
    EXPECT_EQ(pool->makeClip("mc_no_such_effect"), nullptr);
    EXPECT_EQ(pool->getWarEventUIByID("mc_no_such_effect", 0, 0), nullptr);
    // Asking for an unknown symbol must not fail, and the failed loan above leaves no idle clip
    // behind.
    EXPECT_EQ(pool->idleClips("mc_no_such_effect"), 0u);
}

} // namespace
