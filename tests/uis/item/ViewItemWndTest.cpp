// The item preview in the whole client over the sample tables and layouts: what it shows of an
// item and of a fragment, its caption, and what its middle button does by the opening's action,
// whatever the caption reads: only closing, leading to where an item is got behind the player's
// level, and asking to exchange for the thing.
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/CrispConfig.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/FileLoader.h"
#include "services/ids/HonorShopIds.h"
#include "support/ChildPath.h"
#include "support/client/ClientHarness.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/IconProxy.h"
#include "uis/common/ViewItemParam.h"
#include "uis/item/ViewItemWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace itemtest {
namespace {

using vexar::EnumEventType;
using vexar::ViewItemParam;
using vexar::ViewItemWnd;
using Action = ViewItemParam::Action;

// The loader name the preview's icon asked for and whether it shows the fragment badge.
class IconPeek : public vexar::IconProxy {
public:
    // The members are not open to the test directly. A pointer to member named through the derived
    // class still has the base class's type, so it can be applied to any IconProxy, and no
    // IconPeek ever has to be created.
    static std::string request(const vexar::IconProxy& icon) {
        const auto& loader = icon.*(&IconPeek::_textureLoader);
        // An icon that has asked for no picture gives an empty string.
        return loader ? loader->name() : "";
    }
    static bool badge(const vexar::IconProxy& icon) { return icon.*(&IconPeek::_bCrisp); }
};

// Opens the preview by its event and records what its buttons lead to: alerts with the event bound
// to their OK, and group loads as text. The player is kept at hand because the level decides
// whether a way to an item is open.
class ViewItemWndTest : public testing::Test {
protected:
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                const auto& alert = **event.as(EnumEventType::SHOW_ALERT);
                // The OK action can be of several kinds. A deferred event is kept so that a test
                // can look inside it, and any other kind is stored as no value.
                alerts.push_back({alert.message, alert.bConfirm, std::get_if<platform::DeferredEvent>(&alert.okEvtType)
                                                                     ? std::optional(std::get<platform::DeferredEvent>(alert.okEvtType))
                                                                     : std::nullopt});
            });
            events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
                const auto& request = *event.as(EnumEventType::LOADGROUP);
                std::string loaded = request->groupName + " " + request->evtAfterLoading.type();
                // The tab is added for the evolution window alone, as in "pilotgroup
                // SHOW_EVOLUTION 1". For other events as() gives null and the note ends at the
                // event's name.
                if (const auto* tab = request->evtAfterLoading.as(EnumEventType::SHOW_EVOLUTION)) {
                    loaded += " " + std::to_string(*tab);
                }
                loads.push_back(loaded);
            });
        };
        ASSERT_TRUE(client.startUp());
        client.connectFakeGameServer();
        const auto self = client.container()->find<vexar::SelfModel>();
        self->bFirst = false;
        player = self->playerVO;
        player->freshtask = vexar::GlobalVar::g_totalStep;
    }

    // Hands out what the item table returns, so a test that wants to change a record should copy
    // it first.
    std::shared_ptr<vexar::ItemBaseVO> item(std::int32_t id) {
        return client.container()->find<vexar::ItemConfig>()->getItemByID(id);
    }
    std::shared_ptr<vexar::CrispVO> fragment(std::uint32_t id) {
        return client.container()->find<vexar::CrispConfig>()->getCrispByID(id);
    }
    // Waits out the entry movement, so callers can tap at once. A request that opens nothing takes
    // the same path, and shown() tells the difference.
    void open(const ViewItemParam& request) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_VIEWITEM, request);
        settle();
    }
    std::shared_ptr<ViewItemWnd> popup() const { return vexar::cachedWindow<ViewItemWnd>(); }
    bool shown() const { return popup() && popup()->stage() && popup()->visible(); }
    std::string text(const std::string& name) const {
        const auto field = testsupport::childAs<platform::TextField>(popup(), "spr_item_dlg." + name);
        return field ? field->text() : "(no " + name + ")";
    }
    // The icon is the first child of a placeholder in the layout. The result is null if the
    // placeholder is missing, is empty or holds something else, so the tests assert it before
    // looking inside.
    std::shared_ptr<vexar::IconProxy> icon() const {
        const auto holder = testsupport::childAs<platform::DisplayObjectContainer>(popup(), "spr_item_dlg.icon");
        return holder && holder->numChildren() > 0 ? std::dynamic_pointer_cast<vexar::IconProxy>(holder->getChildAt(0))
                                                   : nullptr;
    }
    void press(const std::string& name) {
        const auto button = testsupport::childAs<platform::Button>(popup(), "spr_item_dlg." + name);
        ASSERT_TRUE(button) << name;
        client.tap(*button);
    }
    // Picks out the messages, so a case can compare a plain list of texts and an empty list stands
    // for no alert.
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> texts;
        for (const auto& alert : alerts) {
            texts.push_back(alert.message);
        }
        return texts;
    }

    // A second of frames, for the dialog's entry to end before a tap.
    void settle() {
        // Tests that go on after a tap also call this before clearing the windows away.
        for (int frame = 0; frame < 60; ++frame) {
            client.runFrame();
        }
    }
    std::string caption(const std::string& name) const {
        const auto button = testsupport::childAs<platform::Button>(popup(), "spr_item_dlg." + name);
        const auto field = button ? testsupport::childAs<platform::TextField>(button->upSkin(), "txtname") : nullptr;
        return field ? field->text() : "(no caption of " + name + ")";
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::PlayerVO> player;
    // What an alert asked, copied as it was raised: the pooled record is reused once shown.
    struct Alert {
        std::string message;
        bool bConfirm = false;
        // Holds no value when the alert's OK is bound to something other than a deferred event.
        std::optional<platform::DeferredEvent> ok;
    };
    std::vector<Alert> alerts;
    std::vector<std::string> loads;
};

TEST_F(ViewItemWndTest, AnItemShowsItsNameItsLongDescriptionAndItsIcon) {
    // The caption is left empty on purpose, to see the default.
    open({item(3001), ""});
    ASSERT_TRUE(shown());
    EXPECT_EQ(text("txtname"), "Upgrade Stone 12-3");
    EXPECT_EQ(text("txtinfo"), "Used to advance\nCannot be sold") << "the tips, not the brief";
    EXPECT_EQ(caption("btn"), "Confirm") << "no caption reads Confirm";
    ASSERT_TRUE(icon());
    EXPECT_EQ(IconPeek::request(*icon()), "Item3001");
    EXPECT_FALSE(IconPeek::badge(*icon()));
}

TEST_F(ViewItemWndTest, AFragmentShowsWhatItComposesIntoWithTheMechsIconAndTheBadge) {
    // A fragment is described by the mech it makes: the text names the mech, and the icon is the
    // mech's picture with the badge set to mark it as a part.
    open({fragment(6101), "Confirm"});
    ASSERT_TRUE(shown());
    EXPECT_EQ(text("txtname"), "Iron Guard Fragment");
    EXPECT_EQ(text("txtinfo"), "Can be used to Synthesize Iron Guard");
    ASSERT_TRUE(icon());
    EXPECT_EQ(IconPeek::request(*icon()), "VexarSmallIcon_vexar101");
    EXPECT_TRUE(IconPeek::badge(*icon()));
}

TEST_F(ViewItemWndTest, AnOpeningWithoutARecordOpensNothing) {
    // The null pointer has a type, because that type selects which kind of record the request
    // holds. Both kinds are tried, the item here and the fragment further down.
    open({std::shared_ptr<vexar::ItemBaseVO>(), "Confirm"});
    EXPECT_FALSE(shown());
    // A real item is opened first, so that the empty request after it has something it could
    // wrongly overwrite or hide.
    open({item(3002), ""});
    open({std::shared_ptr<vexar::CrispVO>(), "Exchange", Action::Exchange});
    EXPECT_EQ(text("txtname"), "Skill Book") << "an empty opening leaves the preview as it was";
}

TEST_F(ViewItemWndTest, EachButtonClosesThePreviewFirstAndTheMiddleOneActsByItsAction) {
    // One opening and what the middle button should cause. Empty lists are expectations too: no
    // alert and no load.
    struct Case {
        const char* why;
        std::int32_t level;
        ViewItemParam request;
        std::vector<std::string> alerts;
        std::vector<std::string> loads;
    };
    // Each level gate is tried on both sides, 11 and 12 for the arena and 6 and 7 for the
    // evolution chamber. Caption and action are varied apart from each other: "Receive" with the
    // default action just closes, and an empty caption with Get still leads to the arena.
    const Case cases[] = {
        {"a plain preview only closes", 30, {item(3001), ""}, {}, {}},
        {"a closing action with another caption only closes", 30, {item(3001), "Receive"}, {}, {}},
        {"the arena item below level 12", 11, {item(3511), "Receive", Action::Get},
         {"Arena is only available for Lv12 players or above"}, {}},
        {"the arena item at level 12", 12, {item(3511), "Receive", Action::Get}, {}, {"arenagroup SHOW_ARENA"}},
        {"another item below level 7", 6, {item(3001), "Receive", Action::Get},
         {"Evolution Chamber requires the commander to reach Lv7"}, {}},
        {"another item at level 7 opens the smelting tab", 7, {item(3001), "Receive", Action::Get}, {},
         {"pilotgroup SHOW_EVOLUTION 1"}},
        {"a fragment is got nowhere", 30, {fragment(6101), "Receive", Action::Get}, {}, {}},
        {"the action decides where captions are empty", 12, {item(3511), "", Action::Get}, {},
         {"arenagroup SHOW_ARENA"}},
    };
    for (const Case& c : cases) {
        alerts.clear();
        loads.clear();
        // The level is set before the opening, so the case holds whether it is read at the opening
        // or at the tap.
        player->level = c.level;
        open(c.request);
        ASSERT_TRUE(shown()) << c.why;
        press("btn");
        // Checked straight after the tap with no frames between, so hiding the preview must not
        // wait for a closing movement.
        EXPECT_FALSE(popup()->visible()) << c.why;
        EXPECT_EQ(alertTexts(), c.alerts) << c.why;
        EXPECT_EQ(loads, c.loads) << c.why;
        settle();
        // Clears away the alert or other windows the case left behind, so that the next preview
        // opens with nothing over it.
        client.closeWindowsAbove(nullptr);
    }
    // The player is still at level 12 from the last case, where the middle button would load the
    // arena. That the lists stay empty is thus due to the close button and not to a closed gate.
    open({item(3511), "Receive", Action::Get});
    alerts.clear();
    loads.clear();
    press("btnclose");
    EXPECT_FALSE(popup()->visible());
    EXPECT_TRUE(alerts.empty() && loads.empty()) << "the close button does nothing more";
}

TEST_F(ViewItemWndTest, TheExchangeAsksForTheThingInItsQualitysColourAndAsksTheServerForOneOnOk) {
    struct Case {
        ViewItemParam request;
        std::string question;
        std::int32_t id;
    };
    // A copy, so that the odd name and quality stay out of the item table's record. The id is
    // copied along, which is why 3001 is still expected in the request.
    auto odd = std::make_shared<vexar::ItemBaseVO>(*item(3001));
    odd->name = "<b>Stone & Co</b>";
    // A quality with no colour of its own is written in white here, with the tag kept. The honour
    // shop's question leaves the tag out in the same situation.
    odd->quality = 9;
    const Case cases[] = {
        {{fragment(6102), "Exchange", Action::Exchange}, "Sure to exchange for [<font color='#9933FF'>Falcon Fragment</font>]?",
         6102},
        {{item(3511), "", Action::Exchange}, "Sure to exchange for [<font color='#9933FF'>Evolution Core</font>]?", 3511},
        {{odd, "Exchange", Action::Exchange},
         "Sure to exchange for [<font color='#FFFFFF'>&lt;b&gt;Stone &amp; Co&lt;/b&gt;</font>]?", 3001},
    };
    for (const Case& c : cases) {
        // Emptied before each opening, so the count of one belongs to this case and alerts[0] is
        // its question.
        alerts.clear();
        open(c.request);
        press("btn");
        ASSERT_EQ(alerts.size(), 1u) << c.question;
        EXPECT_EQ(alerts[0].message, c.question);
        EXPECT_TRUE(alerts[0].bConfirm);
        ASSERT_TRUE(alerts[0].ok) << c.question;
        // as() gives null for an event of another type, so this settles that OK is bound to the
        // exchange request before its fields are read. Nothing is confirmed here: the request is
        // examined as the alert carries it.
        const auto* asked = alerts[0].ok->as(vexar::EnumProto::U2CHANEL_NMID_ExChangeItem);
        ASSERT_TRUE(asked) << c.question;
        EXPECT_EQ(asked->id, c.id);
        // The number is one for the fragment and for both items, as the preview offers no way to
        // choose a count.
        EXPECT_EQ(asked->num, 1);
        client.closeWindowsAbove(nullptr);
    }
}

} // namespace
} // namespace itemtest
