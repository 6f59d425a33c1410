// The top ten in the whole client over the sample tables and layouts: opened from the arena's
// "Hall Of Honor" button, asked for without a wait, its first ten rows shown with their titles,
// fewer rows hiding the rest, store-review names, and the dialog disposed when closed.
#include "uis/arena/TopTenWnd.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/ArenaModel.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/ProtoCodec.h"
#include "protocol/arena.pb.h"
#include "support/ChildPath.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/arena/ArenaWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace toptentest {
namespace {

using vexar::EnumEventType;
using vexar::TopTenWnd;

// Opens the arena, taps its list button and leaves each test with the dialog requested but not yet
// answered. Tests then feed rows through answer() and read the dialog by its part names. The
// dialog is looked up on the stage each time, so a closed one counts as gone even if something
// still holds it.
class TopTenWndTest : public testing::Test {
protected:
    void SetUp() override {
        // Names to listen for are registered before start-up. SHOW_WAIT is included so that its
        // absence from the journal means something.
        client.hear({EnumEventType::SHOW_WAIT.name(), EnumEventType::SHOW_TOPTEN.name()});
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_ARENA));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([] {
            const auto arena = vexar::cachedWindow<vexar::ArenaWnd>();
            return arena && arena->stage();
        }));
        // Both marks are taken after the arena is up and before the tap, so whatever lies beyond
        // them was caused by the tap or came later.
        mark = client.journal().size();
        m_read = gameSocket->written().size();
        tap(*testsupport::childAt(vexar::cachedWindow<vexar::ArenaWnd>(), "btnlist"));
    }

    // The dialog on the stage, wherever the view manager put it.
    std::shared_ptr<TopTenWnd> dialog() { return find(client.engine().stage()); }
    // Searches depth first and matches by type, not by name or layer. Each child is tested before
    // its own children are entered; a leaf or an exhausted branch gives null.
    static std::shared_ptr<TopTenWnd> find(const platform::DisplayObject& root) {
        const auto* container = root.asContainer();
        if (!container) {
            return nullptr;
        }
        for (const auto& child : container->children()) {
            if (auto found = std::dynamic_pointer_cast<TopTenWnd>(child)) {
                return found;
            }
            if (auto found = find(*child)) {
                return found;
            }
        }
        return nullptr;
    }
    std::string text(const std::string& name) {
        const auto field = testsupport::childAs<platform::TextField>(dialog(), "spr_ranklist_en." + name);
        return field ? field->text() : "<missing " + name + ">";
    }
    // A part that does not exist counts as not shown, the same as a hidden one, so a false result
    // alone does not prove that the part is there.
    bool shown(const std::string& name) {
        const auto part = testsupport::childAt(dialog(), "spr_ranklist_en." + name);
        return part && part->visible();
    }
    std::size_t shownRows() {
        std::size_t rows = 0;
        // The parts are numbered from 1, not 0, up to btnitem10.
        for (int n = 1; n <= 10; ++n) {
            rows += shown("btnitem" + std::to_string(n)) ? 1 : 0;
        }
        return rows;
    }
    void tap(const platform::DisplayObject& object) {
        const platform::Rect bounds = object.getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }
    // Builds rows that can be told apart by position: the first has rank 1, user id 40001 and
    // level 60, the third has rank 3, id 40003 and level 58. The second row carries title 77,
    // which the table lacks; the others carry title 4.
    void answer(std::size_t rows) {
        protocol::Channel2U_PKRankTen list;
        for (std::size_t at = 0; at < rows; ++at) {
            auto* row = list.add_vpkranks();
            row->set_nrank(static_cast<std::int32_t>(at + 1));
            row->set_nuserdbid(40001 + static_cast<std::int32_t>(at));
            row->set_nlevel(60 - static_cast<std::int32_t>(at));
            row->set_ntitle(at == 1 ? 77 : 4);
            // When a test sets `names`, all rows get that one name in place of "Pilot 1", "Pilot
            // 2" and so on.
            row->set_strusername(names.empty() ? "Pilot " + std::to_string(at + 1) : names);
            row->set_strguildname("Iron Choir");
        }
        gameSocket->deliver(testsupport::frameBytes(4429, vexar::ProtoCodec::encode(list)));
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
        }
    }
    // Does not move the mark, so repeated calls return everything written since just before the
    // tap.
    std::vector<std::uint8_t> sent() const {
        const auto& bytes = gameSocket->written();
        return std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(m_read), bytes.end());
    }

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::size_t mark = 0;
    std::string names;

private:
    std::size_t m_read = 0;
    int m_touch = 0;
};

TEST_F(TopTenWndTest, OpensEmptyAndAsksWithoutAWait) {
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(shownRows(), 0u);
    const auto& journal = client.journal();
    // The whole tail of the journal is compared, so an extra SHOW_WAIT would fail here.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end()),
              (std::vector<std::string>{"SHOW_TOPTEN"}));
    // Length 2 covers the id alone, as the request has no body. The id is 0x114C in little-endian
    // order, which is 4428, one below the answer's 4429.
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0x00, 0x4C, 0x11}));
}

TEST_F(TopTenWndTest, TwelveRowsShowTheFirstTenAndFewerHideTheRest) {
    // Two rows more than the dialog has places for; the surplus must be dropped without disturbing
    // the tenth.
    answer(12);
    EXPECT_EQ(shownRows(), 10u);
    EXPECT_EQ(text("txtname10"), "Pilot 10");
    EXPECT_EQ(text("txtrank1"), "1");
    EXPECT_EQ(text("txtlevel3"), "58");
    EXPECT_EQ(text("txttitle1"), "Major");
    EXPECT_EQ(text("txttitle2"), "None") << "a title the table does not know";
    const auto arena = client.container()->find<vexar::ArenaModel>();
    ASSERT_NE(arena->rankList[9], nullptr);
    // Slot 9 holds the tenth row, and 40001 + 9 is 40010.
    EXPECT_EQ(arena->rankList[9]->userdbid, 40010);

    // The second answer goes to the same open dialog, so rows 4 to 10 were filled a moment ago and
    // have to be hidden again.
    answer(3);
    EXPECT_EQ(shownRows(), 3u);
    // The first and the last of the rows that fall away, as the two ends of the range.
    for (const std::string n : {"4", "10"}) {
        EXPECT_FALSE(shown("txtname" + n)) << n;
        EXPECT_FALSE(shown("txttitle" + n)) << n;
    }
    // The model drops its old entries as well; slot 3 is the first one past the three rows
    // received.
    EXPECT_EQ(arena->rankList[3], nullptr);
}

TEST_F(TopTenWndTest, InStoreReviewTheNamesAreReplaced) {
    const std::string source(vexar::GlobalVar::g_arrNameSrc[0]);
    // The leading "x" has to survive, which shows that the source text is replaced inside a longer
    // name and not only when it is the whole name.
    names = "x" + source;
    vexar::GlobalConfig::g_bForAudit = true;
    answer(1);
    // The flag is global to the process, so it is put back before the expectation for the sake of
    // later tests. The text read below was already set while answer() ran its frames.
    vexar::GlobalConfig::g_bForAudit = false;
    EXPECT_EQ(text("txtname1"), "x" + std::string(vexar::GlobalVar::g_arrNameDst[0]));
}

TEST_F(TopTenWndTest, ClosingDisposesTheDialog) {
    answer(2);
    tap(*testsupport::childAt(dialog(), "btnclose"));
    EXPECT_EQ(dialog(), nullptr);
    // The dialog is opened again by the same button. Row count 0 afterwards shows that the two
    // rows of the first dialog were not carried over.
    tap(*testsupport::childAt(vexar::cachedWindow<vexar::ArenaWnd>(), "btnlist"));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(shownRows(), 0u) << "a new dialog, empty until its answer";
}

} // namespace
} // namespace toptentest
