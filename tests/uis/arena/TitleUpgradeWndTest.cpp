// The titles window in the whole client over the sample tables and layouts (titles 1, 3, 2, 4, 5
// in file order): the held and the selected title, the row chosen for the held title, the
// upgrade button, the local honour check, the request's bytes and the upgrade's answer.
#include "uis/arena/TitleUpgradeWnd.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/TitleConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/ArenaModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/ui/List.h"
#include "protocol/ProtoCodec.h"
#include "protocol/arena.pb.h"
#include "support/ChildPath.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace titletest {
namespace {

using vexar::EnumEventType;
using vexar::TitleUpgradeWnd;

// Drives the real window through the client: each test that shows it sets the player's held title
// first, calls open(), then selects rows and taps like a user. What the client does in return is
// read from two places, the event log in `raised` and the bytes written to the fake socket. Both
// are reset at the end of open(), so assertions see only what happened after the window appeared.
class TitleUpgradeWndTest : public testing::Test {
protected:
    void SetUp() override {
        // The hook must be assigned before startUp() is called. It puts the listeners on the
        // container's dispatcher.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                    // Alerts keep their message and go into the same list as the plain event
                    // names, so a single comparison checks both the wording and the order of
                    // everything raised.
                    raised.push_back("ALERT " + (*event.as(EnumEventType::SHOW_ALERT))->message);
                });
            for (const std::string name :
                 {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
                  EnumEventType::ERROR_CODE.name(), EnumEventType::UPDATE_TITLE.name()}) {
                // `name` is captured by value because the listener is called long after this loop
                // iteration and its variable are gone.
                container.dispatcher().addEventListener(
                    name, [this, name](const platform::Event&) { raised.push_back(name); });
            }
        };
        // A fatal failure here ends SetUp, and the test body is then not run, so no test works
        // with the unset pointers below.
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        titles = client.container()->find<vexar::TitleConfig>();
        // The rank and the honour below are the values the tests later read back as txtrank "412"
        // and the first badge "500".
        client.container()->find<vexar::ArenaModel>()->selfRank = 412;
        player->honor = 500;
    }

    // As from the arena, whose group holds the window's layout.
    void open() {
        // The window is reached by its normal route: the request names the group and carries the
        // event that shows the window as a deferred one, so the event is not dispatched here
        // directly.
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_TITLE_UPGRADE));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Being cached is not enough; the wait also asks for a stage, since the later taps are
        // sent through the stage.
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage(); }));
        raised.clear();
        m_read = gameSocket->written().size();
    }
    std::shared_ptr<TitleUpgradeWnd> window() const { return vexar::cachedWindow<TitleUpgradeWnd>(); }
    // A wrong path gives a readable "<missing ...>" string, so the comparison fails with the
    // field's name in it and no null pointer is followed.
    std::string text(const std::string& name) const {
        const auto field = testsupport::childAs<platform::TextField>(window(), "spr_title_en." + name);
        return field ? field->text() : "<missing " + name + ">";
    }
    // The honour badges: the player's, the held title's, the selected title's.
    std::vector<std::string> badges() const {
        std::vector<std::string> numbers;
        for (const auto& child : window()->children()) {
            // The badges share one name, so a lookup by path could not tell them apart. They are
            // told apart by child order alone, and that order is what the expected vectors rely
            // on.
            if (child->name() == "spr_honor") {
                numbers.push_back(testsupport::childAs<platform::TextField>(child, "txtnum")->text());
            }
        }
        return numbers;
    }
    bool upgradeShown() const { return testsupport::childAt(window(), "btnupgrade")->visible(); }
    // `row` is a position in the list, not a title id: with the file order 1, 3, 2, 4, 5, row 1 is
    // title 3, row 2 is title 2 and row 4 is title 5. A frame is run afterwards, before anything
    // is read.
    void select(std::int32_t row) {
        const_cast<platform::List&>(window()->list()).setSelectedIndex(row);
        client.runFrame();
    }
    void tapUpgrade() {
        const auto button = testsupport::childAt(window(), "btnupgrade");
        const platform::Rect bounds = button->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        // Began and Ended must carry the same touch id to form one tap. The increment comes after
        // the second use, so the first tap is 0 and 0, the next 1 and 1.
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }
    // Reading consumes: the mark moves to the end of the written bytes, so a second call returns
    // only what was sent since the first one.
    std::vector<std::uint8_t> sent() {
        const auto& bytes = gameSocket->written();
        std::vector<std::uint8_t> since(bytes.begin() + static_cast<std::ptrdiff_t>(m_read), bytes.end());
        m_read = bytes.size();
        return since;
    }
    // Delivers the answer as an encoded frame with message id 4221, so decoding and dispatch are
    // exercised too, then runs four frames before the caller looks at the result.
    void receive(const protocol::Channel2U_UpTitle& answer) {
        gameSocket->deliver(testsupport::frameBytes(4221, vexar::ProtoCodec::encode(answer)));
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
        }
    }

    testsupport::ClientHarness client;
    // Not owned; it points at the socket that connectFakeGameServer() returned by reference.
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<vexar::TitleConfig> titles;
    std::vector<std::string> raised;

private:
    std::size_t m_read = 0;
    int m_touch = 0;
};

TEST_F(TitleUpgradeWndTest, WithoutATitleTheHeldSideIsEmptyAndTheFirstRowIsOffered) {
    player->title = nullptr;
    open();
    EXPECT_EQ(window()->list().selectedIndex(), 0);
    EXPECT_EQ(text("txtrank"), "412");
    EXPECT_EQ(text("txttitle"), "None");
    EXPECT_EQ(text("txtcurrtitle"), "None");
    EXPECT_EQ(text("txtcurrsalary"), "0");
    EXPECT_EQ(text("txtcurrinfo"), "");
    EXPECT_EQ(text("txtnewtitle"), "Recruit");
    EXPECT_EQ(text("txtnewsalary"), "100Silver");
    // Without a held title its badge reads 0, and so does the badge of the offered first title,
    // whose need is 0.
    EXPECT_EQ(badges(), (std::vector<std::string>{"500", "0", "0"}));
    EXPECT_TRUE(upgradeShown());
}

TEST_F(TitleUpgradeWndTest, TheHeldTitlesRowIsItsIdAndPastTheListTheLastRow) {
    struct Case {
        std::int32_t held;
        std::int32_t row;
    };
    // The id is used directly as a zero-based row. Id 2 gives row 2, which is title 2, but id 1
    // gives row 1, which is title 3. Id 5 would be past the last of five rows, so it becomes row
    // 4.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{5, 4}}) {
        // Each case drops the entry before opening, so it does not lean on the window that the
        // case before it filled.
        vexar::GlobalVar::g_Views.erase("TitleUpgradeWnd");
        player->title = titles->getTitle(c.held);
        open();
        EXPECT_EQ(window()->list().selectedIndex(), c.row) << "held " << c.held;
        EXPECT_EQ(text("txtcurrtitle"), player->title->name);
    }
}

TEST_F(TitleUpgradeWndTest, OnlyATitleAboveTheHeldOneCanBeAskedFor) {
    player->title = titles->getTitle(3);
    open();
    EXPECT_EQ(text("txtcurrsalary"), "500Silver");
    EXPECT_EQ(text("txtcurrinfo"), "Increase Self DMG by 5%\nDecrease Enemy's DMG by 5%");
    // Row 1 is title 3 itself, row 2 is title 2 and row 4 is title 5, which covers equal, lower
    // and higher than the held title.
    select(1);
    EXPECT_EQ(text("txtnewtitle"), "Captain");
    EXPECT_FALSE(upgradeShown()) << "the held title";
    select(2);
    EXPECT_FALSE(upgradeShown()) << "a lower one";
    select(4);
    EXPECT_EQ(text("txtnewtitle"), "Colonel");
    EXPECT_TRUE(upgradeShown()) << "two steps above";
    // In child order: the player's own 500, then 2000 for title 3 and 20000 for title 5. The
    // button is shown although 500 is far below 20000, because honour is checked at the tap and
    // not when the row is chosen.
    EXPECT_EQ(badges(), (std::vector<std::string>{"500", "2000", "20000"}));
}

TEST_F(TitleUpgradeWndTest, TheBonusShowsWholePercents) {
    vexar::TitleVO title;
    // The buff counts hundredths of a percent and the remainder is cut, not rounded: 250 gives 2,
    // 99 gives 0 and 1250 gives 12, though it stands for 12.5.
    for (const auto& [buff, percent] : {std::pair{250, 2}, std::pair{99, 0}, std::pair{1250, 12}}) {
        title.buff = buff;
        const std::string p = std::to_string(percent);
        EXPECT_EQ(TitleUpgradeWnd::bonusText(title),
                  "Increase Self DMG by " + p + "%\nDecrease Enemy's DMG by " + p + "%");
    }
}

TEST_F(TitleUpgradeWndTest, TooLittleHonourIsToldAndEnoughSendsTheTitlesId) {
    player->title = titles->getTitle(2);
    // One short of the 2000 that title 3, the title on row 1, needs.
    player->honor = 1999;
    open();
    select(1);
    tapUpgrade();
    EXPECT_EQ(raised, (std::vector<std::string>{"ALERT Upgrade terms not meet"}));
    EXPECT_TRUE(sent().empty());

    raised.clear();
    // The window stays open and the row stays selected, so this also shows that the honour is read
    // at each tap and not kept from the opening.
    player->honor = 2000;
    tapUpgrade();
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_WAIT"})) << "honour equal to the need passes";
    // The first two bytes are a little-endian length of 4, covering the id and the body. The id
    // follows as 0x107C, which is 4220. In the body 0x08 is the tag of field 1 as a varint, and 6
    // is the zigzag form of 3, the selected title's id.
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x04, 0x00, 0x7C, 0x10, 0x08, 0x06}));
}

TEST_F(TitleUpgradeWndTest, AnUpgradeAnswerGivesTheTitleAndItsSalaryFlag) {
    player->title = titles->getTitle(1);
    // Set to true beforehand so that the answer's 0 can be seen to clear it.
    player->bAwardTitle = true;
    open();
    protocol::Channel2U_UpTitle answer;
    answer.set_eret(0);
    answer.set_ntitle(4);
    answer.set_bcanaward(0);
    receive(answer);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"REMOVE_WAIT", "ALERT Congrats! Your M.Rank has upgraded to [Major]",
                                        "UPDATE_TITLE"}));
    EXPECT_EQ(player->title, titles->getTitle(4));
    EXPECT_FALSE(player->bAwardTitle);
    EXPECT_EQ(text("txtcurrtitle"), "Major") << "the window redraws";

    raised.clear();
    // The message object is reused, so eret is still 0 from the first answer and only the two
    // fields set here change.
    answer.set_ntitle(5);
    answer.set_bcanaward(1);
    receive(answer);
    EXPECT_TRUE(player->bAwardTitle);

    raised.clear();
    // No title has id 77. The wait is still taken away, but there is no alert and no UPDATE_TITLE,
    // and the title from the answer before stays.
    answer.set_ntitle(77);
    receive(answer);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT"})) << "an unknown title is dropped";
    EXPECT_EQ(player->title, titles->getTitle(5));

    raised.clear();
    answer.set_eret(8);
    // Title 1 exists, so the player keeping title 5 shows that a non-zero result code stops the
    // title from being applied, whatever id comes with it.
    answer.set_ntitle(1);
    receive(answer);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "ALERT Unknown Error: 8"}));
    EXPECT_EQ(player->title, titles->getTitle(5));
}

} // namespace
} // namespace titletest
