// The equipment detail popup in the whole client over the sample tables and layouts: what it
// shows of a piece, its buttons by mode, and what each button asks for: the sale's price and
// confirmation, the refusal of a worn piece, the firm, and the exchange of a preview.
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/StrongConfig.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "mediators/equip/ViewEquipWndMediator.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/EquipIds.h"
#include "services/ids/HonorShopIds.h"
#include "support/ChildPath.h"
#include "support/client/ClientHarness.h"
#include "uis/common/EquipFirmParam.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/equip/ViewEquipWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace equiptest {
namespace {

using vexar::EnumEquip;
using vexar::EnumEventType;
using vexar::EquipVO;
using vexar::ViewEquipParam;
using vexar::ViewEquipWnd;

// Opens the popup with a hand-made weapon, presses its buttons and checks what leaves it: alerts,
// the deferred event behind an alert's OK, and the request to load the firm. A piece must be
// opened before parts are read or pressed, since they are looked up below the cached popup. The
// sale price is checked apart from the popup, by calling the mediator's static function with the
// sample table.
std::shared_ptr<EquipVO> piece(std::int32_t quality, std::int32_t level, std::int32_t sellSilver) {
    auto made = std::make_shared<EquipVO>();
    made->id = 2001;
    made->dbID = 300;
    // The angle brackets tell the two outputs apart: the popup's name field shows them as they
    // are, while the alert, which holds font markup, must carry them escaped.
    made->name = "Beam <Sword>";
    made->type = EnumEquip::WEAPON;
    made->quality = quality;
    made->level = level;
    made->baseAttr = 20;
    made->attrStrGrowth = 3.5;
    made->sellSilver = sellSilver;
    return made;
}

class ViewEquipTest : public testing::Test {
protected:
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                alerts.push_back(*event.as(EnumEventType::SHOW_ALERT));
                alertTexts.push_back(alerts.back()->message);
            });
            events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
                const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
                // Catches the firm's opening while it still sits inside the load request, so no
                // test has to wait for the layouts. For a load followed by some other event, as()
                // gives null and nothing is kept.
                if (const auto* firm = request->evtAfterLoading.as(EnumEventType::SHOW_EQUIPFIRM)) {
                    firmRequests.push_back(*firm);
                }
            });
        };
        ASSERT_TRUE(client.startUp());
    }

    void open(const ViewEquipParam& request) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_VIEWEQUIP, request);
        client.runFrame();
        // A closed popup stays in the cache, hidden, so finding the window proves nothing about
        // this request; visible() does.
        ASSERT_TRUE(popup() && popup()->stage() && popup()->visible());
    }
    std::shared_ptr<ViewEquipWnd> popup() const { return vexar::cachedWindow<ViewEquipWnd>(); }
    std::shared_ptr<platform::DisplayObject> part(const std::string& name) const {
        return testsupport::childAt(popup(), "spr_view_equip." + name);
    }
    std::string text(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "(no " + name + ")";
    }
    void press(const std::string& name) {
        const auto button = std::dynamic_pointer_cast<platform::Button>(part(name));
        ASSERT_TRUE(button) << name;
        popup()->onClick(*button);
        client.runFrame();
    }

    testsupport::ClientHarness client;
    std::vector<std::shared_ptr<vexar::MessageVO>> alerts;
    std::vector<std::string> alertTexts;
    std::vector<vexar::EquipFirmParam> firmRequests;
};

// The price is the sell price plus a tenth of the summed step costs times the quality's factor,
// with steps from row 2 to row level + 1. For quality 2 and level 2 that is 50 + (200 + 300) * 2 /
// 10 = 150. Level 0 has no steps. The function needs only the table, so this test starts a client
// of its own instead of using the fixture.
TEST(SellPrice, IsTheSellPriceAndATenthOfTheStepsFromLevelOneToThePiecesLevel) {
    testsupport::ClientHarness client;
    ASSERT_TRUE(client.startUp());
    const auto prices = client.container()->find<vexar::StrongConfig>();
    struct Case {
        std::int32_t quality;
        std::int32_t level;
        std::int32_t price;
        const char* why;
    };
    // The sample rows 1, 2, 3 and 4 cost 100, 200, 300 and 450; weapons of quality q multiply by q.
    for (const Case& c : {Case{1, 0, 50, "level 0 sells for its sell price"},
                          Case{1, 2, 100, "50 + (200 + 300) / 10: rows 2 and 3, not 1 and 2"},
                          Case{2, 2, 150, "the magnifier counts"},
                          Case{1, 3, 145, "the tenth's fraction is cut: 50 + 950 / 10"},
                          Case{1, 15, 50 + 2280, "rows 2 to 15, and the missing row 16 adds 0"},
                          Case{1, std::numeric_limits<std::int32_t>::max(), 50 + 2280,
                               "the largest level a server can name stops at the table's last row"}}) {
        EXPECT_EQ(vexar::ViewEquipWndMediator::sellPrice(*piece(c.quality, c.level, 50), *prices), c.price) << c.why;
    }
    // Quality 7 has no factor in the table. At level 2 even quality 1 adds 50, so a bare 50 shows
    // that the steps fell away and the sell price stayed.
    auto unknown = piece(7, 2, 50);
    EXPECT_EQ(vexar::ViewEquipWndMediator::sellPrice(*unknown, *prices), 50) << "no magnifier prices the steps at 0";
}

TEST_F(ViewEquipTest, AnOwnedPieceShowsItsValuesWithSellAndReinforce) {
    auto shown = piece(3, 4, 800);
    auto attr = std::make_shared<vexar::ExAttrVO>();
    attr->name = "Crit";
    attr->percentOrNumber = 1;
    attr->param = 250;
    auto flat = std::make_shared<vexar::ExAttrVO>();
    flat->name = "HP";
    flat->percentOrNumber = 2;
    flat->param = 40;
    // The null between the two attributes must be skipped without a gap in the text. Kind 1 is a
    // percentage in hundredths, so 250 reads 2.5%, and kind 2 is the plain number 40.
    shown->exAttr = std::make_shared<EquipVO::ExAttrList>(EquipVO::ExAttrList{attr, nullptr, flat});
    open({shown, std::nullopt});

    EXPECT_EQ(text("txtname"), "Beam <Sword>");
    EXPECT_EQ(text("txtlevel"), "Lv: 5");
    EXPECT_EQ(text("txttype"), "Weapon");
    // Counts the growth once per stored level, not per shown level: 20 + 3.5 * 4 = 34, whereas the
    // shown level 5 would give 37.5.
    EXPECT_EQ(text("txtattr"), "ATK+34.00");
    EXPECT_EQ(text("txtex"), "Bonus Attribute: Crit+2.5%  HP+40  ");
    EXPECT_EQ(text("txtbase"), "Initial: 20");
    EXPECT_EQ(text("txtgrow"), "Growth: 3.5");
    EXPECT_TRUE(part("btnleft")->visible());
    EXPECT_TRUE(part("btnright")->visible());
    EXPECT_FALSE(part("btnmiddle")->visible());
}

// What makes a preview is that a caption is present, not what it says; an owned piece passes
// nullopt. The third field is left out, so the middle button has its default task, which closes
// the popup and raises no alert.
TEST_F(ViewEquipTest, APreviewShowsOnlyTheMiddleButtonEvenWithAnEmptyCaption) {
    for (const std::string caption : {"Confirm", ""}) {
        open({piece(1, 0, 50), caption});
        EXPECT_TRUE(part("btnmiddle")->visible()) << caption;
        EXPECT_FALSE(part("btnleft")->visible()) << caption;
        EXPECT_FALSE(part("btnright")->visible()) << caption;
        EXPECT_EQ(text("txtlevel"), "Lv: 1");
        press("btnmiddle");
        EXPECT_FALSE(popup()->visible());
        EXPECT_TRUE(alerts.empty()) << "a closing caption asks nothing";
    }
}

TEST_F(ViewEquipTest, SellingConfirmsTheEscapedNameInItsSixDigitColourAndSellsOnOk) {
    open({piece(3, 2, 50), std::nullopt});
    press("btnleft");
    EXPECT_FALSE(popup()->visible()) << "the popup hides before the confirmation";
    ASSERT_EQ(alerts.size(), 1u);
    // The 200 is the price rule at work for quality 3 and level 2: 50 + (200 + 300) * 3 / 10. The
    // colour goes with the quality and must keep its leading zeros to have six digits.
    EXPECT_EQ(alerts[0]->message, "Sure to sell [<font color='#0099FF'>Beam &lt;Sword&gt;</font>]? You'll receive 200 silver");
    EXPECT_TRUE(alerts[0]->bConfirm);
    // OK carries the request as a deferred event that is only inspected here, not fired. Its
    // payload is the dbID 300, which names this one piece, not the table id 2001.
    const auto* ok = std::get_if<platform::DeferredEvent>(&alerts[0]->okEvtType);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->as(vexar::EnumProto::U2CHANEL_NMID_SellComponent));
    EXPECT_EQ(*ok->as(vexar::EnumProto::U2CHANEL_NMID_SellComponent), 300u);
}

TEST_F(ViewEquipTest, AWornPieceIsNotSold) {
    auto worn = piece(2, 0, 50);
    auto mech = std::make_shared<vexar::VexarVO>();
    worn->vexar = mech;
    open({worn, std::nullopt});
    press("btnleft");
    EXPECT_EQ(alertTexts, (std::vector<std::string>{"Equipped gear can't be sold"}));
    // The refusal is an alert without a deferred event behind its OK, so confirming it has no sale
    // to send.
    EXPECT_FALSE(std::get_if<platform::DeferredEvent>(&alerts[0]->okEvtType));
}

TEST_F(ViewEquipTest, ReinforceLoadsTheMechLayoutsThenOpensTheFirmAtThePiece) {
    const auto shown = piece(2, 0, 50);
    open({shown, std::nullopt});
    press("btnright");
    ASSERT_EQ(firmRequests.size(), 1u);
    // Compares pointers: the firm has to get the very piece that was shown, not a copy with equal
    // values.
    EXPECT_EQ(firmRequests[0].equip, shown);
    EXPECT_EQ(firmRequests[0].tab, 0);
}

TEST_F(ViewEquipTest, TheExchangeButtonConfirmsOnePieceOfItsRow) {
    ViewEquipParam request{piece(4, 0, 50), "Exchange", ViewEquipParam::Middle::Exchange};
    open(request);
    press("btnmiddle");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->message, "Sure to exchange for [<font color='#9933FF'>Beam &lt;Sword&gt;</font>]?");
    const auto* ok = std::get_if<platform::DeferredEvent>(&alerts[0]->okEvtType);
    ASSERT_TRUE(ok);
    const auto* asked = ok->as(vexar::EnumProto::U2CHANEL_NMID_ExChangeItem);
    ASSERT_TRUE(asked);
    // An exchange names the piece by its table id 2001, unlike a sale, which sends the dbID.
    EXPECT_EQ(asked->id, 2001);
    EXPECT_EQ(asked->num, 1);
}

} // namespace
} // namespace equiptest
