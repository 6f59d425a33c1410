// The server selection's opener and mediator: the zone shown at opening, the kit's login, the
// list and start while the kit is or is not logged in, the zone stored on start, and the
// refreshes on the kit's zone and after an account login.
#include "mediators/login/SelectServerWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "models/NewServerActModel.h"
#include "models/vo/NewServerActVO.h"
#include "login/ZoneVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "uis/login/SelectServerWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;
using Strings = std::vector<std::string>;

// Keeps the order of the list, so comparisons also check which zone comes first, the one chosen by
// default. Each entry is dereferenced and must not be null.
std::vector<std::int32_t> idsOf(const LoginModel::ZoneList& zones) {
    std::vector<std::int32_t> ids;
    for (const auto& zone : zones) {
        ids.push_back(zone->id);
    }
    return ids;
}

// An edition with a kit, either logged in or not. The platform matters because on "xiaomi" the kit
// gets an extra call before its login.
Edition withKit(bool logined, const std::string& platform = "and_eur") {
    Edition edition;
    edition.platform = platform;
    edition.kit = true;
    edition.kitLogined = logined;
    return edition;
}

// The harness sits in an optional so that each case can choose its edition before anything is
// built. Cases open the window by event, act on it by taps, and then compare the bar, the model,
// the stored zone and the recorded events and kit calls.
class SelectServerWndMediatorTest : public testing::Test {
protected:
    // Builds a fresh harness and opens the window in it. Kit calls are cleared before the
    // dispatch, so those made by the opening stay readable, while events are cleared after it, so
    // raised events count from the open window onwards.
    std::shared_ptr<SelectServerWnd> open(Edition edition = {}) {
        window.reset();
        harness.reset();
        harness.emplace(std::move(edition));
        if (beforeOpening) {
            beforeOpening(*harness);
        }
        harness->kitCalls.clear();
        harness->dispatcher().dispatch(EnumEventType::SHOW_SELSERVER);
        window = harness->shown<SelectServerWnd>();
        harness->events.clear();
        return window;
    }
    // Opens a new window over the last one, as quitting to the zone list does.
    void reopen() {
        harness->dispatcher().dispatch(EnumEventType::SHOW_SELSERVER);
        // The earlier window may still be on the stack, so the new one is taken from its end.
        window = std::dynamic_pointer_cast<SelectServerWnd>(harness->viewManager().stackView().back().view);
        ASSERT_NE(window, nullptr);
    }
    void tap(const std::string& path) { harness->tapPart(window, path); }
    std::string barText() const {
        return std::dynamic_pointer_cast<platform::TextField>(LoginWindowsHarness::part(window, "currserver.txtserver"))
            ->text();
    }
    bool listOpen() const { return LoginWindowsHarness::part(window, "listbg")->visible(); }
    // Opens the list and taps the row of that index.
    void pickRow(std::int32_t index) {
        // The button toggles the list, so the list must be closed before this call. With a kit, it
        // must also be logged in, or the tap only asks for a login.
        tap("currserver.btnlist");
        harness->windows.advance(20);
        const auto list = std::dynamic_pointer_cast<platform::List>(window->getChildByName("list"));
        // Indexes count from zero: with the zones in the order 2, 1, index 1 is zone 1, "Alpha". A
        // missing list or row stops here instead of being dereferenced.
        ASSERT_TRUE(list && list->rendererAt(index));
        harness->windows.tap(*list->rendererAt(index));
    }
    // The reference belongs to the current harness and must not be kept across another call of
    // open().
    LoginModel& model() { return *harness->loginModel; }

    std::function<void(LoginWindowsHarness&)> beforeOpening;
    std::optional<LoginWindowsHarness> harness;
    std::shared_ptr<SelectServerWnd> window;
};

TEST_F(SelectServerWndMediatorTest, OpeningShowsTheFirstZoneWhenNoneIsStoredAndStartsTheKitsLogin) {
    ASSERT_TRUE(open(withKit(true)));
    EXPECT_EQ(idsOf(model().zones), (std::vector<std::int32_t>{2, 1}));
    ASSERT_NE(model().currZone(), nullptr);
    EXPECT_EQ(model().currZone()->id, 2);
    // The default choice is stored as well, as the plain number 2, unlike a mere pick in the list.
    EXPECT_EQ(harness->localData(LoginModel::ZONE_KEY), nlohmann::json(2));
    EXPECT_EQ(window->currZone(), model().currZone());
    EXPECT_EQ(barText(), "Beta");
    // Exactly one call: on this platform the kit is not told of a zone first.
    EXPECT_EQ(harness->kitCalls, Strings{"login"});
    ASSERT_EQ(harness->viewManager().stackView().size(), 1u);
    EXPECT_TRUE(harness->viewManager().stackView()[0].modal);
    EXPECT_TRUE(harness->viewManager().stackView()[0].bhide);
}

TEST_F(SelectServerWndMediatorTest, OpeningKeepsTheModelsZone) {
    open();
    // Zone 1 is not the default, so seeing "Alpha" after reopening proves that the model's zone
    // was kept and not replaced by the first, zone 2.
    model().currZone(model().getZone(1));
    reopen();
    EXPECT_EQ(barText(), "Alpha");
    EXPECT_EQ(model().currZone()->id, 1);
}

TEST_F(SelectServerWndMediatorTest, OnXiaomiTheKitHearsTheZoneBeforeTheFirstIsChosen) {
    open(withKit(true, "xiaomi"));
    // The comparison covers the order too: the role data goes out before the login, and with 0
    // rather than the id 2 that the model ends up with.
    EXPECT_EQ(harness->kitCalls, (Strings{"updateRoleData 0", "login"}));
    EXPECT_EQ(model().currZone()->id, 2) << "the default comes after the kit was told";
}

TEST_F(SelectServerWndMediatorTest, WhileTheKitIsNotLoggedInTheListAndStartOnlyLogInAgain) {
    open(withKit(false));
    // Removes the login made by the opening, so the two calls expected below are one for each tap.
    harness->kitCalls.clear();
    tap("currserver.btnlist");
    tap("btnstart");
    EXPECT_EQ(harness->kitCalls, (Strings{"login", "login"}));
    EXPECT_FALSE(listOpen());
    EXPECT_NE(window->parent(), nullptr);
    EXPECT_TRUE(harness->raised().empty());
}

TEST_F(SelectServerWndMediatorTest, WithoutAKitTheListOpensAtOnceAndStartOpensTheLoginWindow) {
    open();
    tap("currserver.btnlist");
    EXPECT_TRUE(listOpen());
    tap("currserver.btnlist");
    EXPECT_FALSE(listOpen());

    tap("btnstart");
    EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_LOGIN.name()});
}

TEST_F(SelectServerWndMediatorTest, StartMakesThePickedZoneTheModelsAndClosesTheWindow) {
    open(withKit(true));
    // With this login type and the kit logged in, start goes on to the connection; without a kit
    // it raises the login window's event instead.
    model().loginType = LoginModel::SNS;
    pickRow(1);
    EXPECT_EQ(harness->localData(LoginModel::ZONE_KEY), nlohmann::json(2)) << "a pick alone stores nothing";
    EXPECT_EQ(model().currZone()->id, 2);

    // Disposing cuts every listener of the window's signals, this one too.
    const auto listener = window->addSignalListener(BaseWnd::CLICK, [](const std::any&) {});
    tap("btnstart");
    EXPECT_EQ(harness->raised(), Strings{EnumEventType::CONNECT_LS.name()});
    // Only start moves the pick into the model: the zone changes from 2 to 1 here, and the stored
    // number with it.
    EXPECT_EQ(model().currZone()->id, 1);
    EXPECT_EQ(harness->localData(LoginModel::ZONE_KEY), nlohmann::json(1));
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(harness->viewManager().stackView().empty());
    EXPECT_FALSE(window->hasSignalListener(BaseWnd::CLICK)) << "disposed";

    harness->events.clear();
    // These are the two events that refresh an open window. The test still holds the closed one,
    // so the mediator itself must have stopped reacting.
    harness->dispatcher().dispatch(EnumEventType::REMOVE_LOGIN);
    harness->dispatcher().dispatch(EnumEventType::UPDATE_CURR_ZONE);
    EXPECT_TRUE(harness->raised().empty()) << "the mediator rests once the window is gone";
}

TEST_F(SelectServerWndMediatorTest, StartEndsEveryNewServerActivityWhenTheChosenZoneDoes) {
    open(withKit(true));
    model().loginType = LoginModel::SNS;
    // Fixes the end time that activity 71 has before start, as the starting point for the
    // comparison below.
    ASSERT_EQ(harness->newServerActModel->getActivityByID(71)->overTime, "2016-8-1");
    pickRow(1);
    tap("btnstart");
    // Read after start, since until then the model still holds zone 2 and not the picked zone 1.
    const auto zone = model().currZone();
    ASSERT_NE(zone, nullptr);
    for (const std::int64_t id : {70, 71}) {
        EXPECT_EQ(harness->newServerActModel->getActivityByID(id)->overTime, zone->overTime) << id;
    }
}

TEST_F(SelectServerWndMediatorTest, APickThatIsNotStartedIsForgottenAtTheNextOpening) {
    open();
    pickRow(1);
    EXPECT_EQ(barText(), "Alpha");
    // The pick changed only the window, so the new one reads zone 2 from the model and shows
    // "Beta" again.
    reopen();
    EXPECT_EQ(barText(), "Beta");
}

TEST_F(SelectServerWndMediatorTest, TheKitsZoneIsShownOnTheBar) {
    open(withKit(true, "xiaomi"));
    // The model is changed first and the event raised second, because the bar takes its zone from
    // the model when the event arrives.
    model().currZone(model().getZone(1));
    harness->dispatcher().dispatch(EnumEventType::UPDATE_CURR_ZONE);
    EXPECT_EQ(barText(), "Alpha");
    EXPECT_EQ(window->currZone()->id, 1);
}

TEST_F(SelectServerWndMediatorTest, AnAccountLoginListsTheZonesAgainForTheAccountsType) {
    open();
    pickRow(1);
    harness->dispatcher().dispatch(EnumEventType::REMOVE_LOGIN);
    EXPECT_EQ(barText(), "Beta") << "the model's zone replaces the unstarted pick";

    // The type decides which zones are listed. Zone 2 is not among those for "ios", so the refresh
    // falls back to the first of the new list, zone 3, and stores it.
    model().type = "ios";
    harness->dispatcher().dispatch(EnumEventType::REMOVE_LOGIN);
    EXPECT_EQ(idsOf(model().zones), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(model().currZone()->id, 3) << "the zone of another type gave way to the first";
    EXPECT_EQ(barText(), "Gamma");
    EXPECT_EQ(harness->localData(LoginModel::ZONE_KEY), nlohmann::json(3));
}

TEST_F(SelectServerWndMediatorTest, WithNoZoneOpenTheWindowOpensEmptyAndStartAlerts) {
    Edition closed;
    // The only zone is not listed, so there is no first zone to fall back on and the model's
    // current zone stays null.
    closed.serverList = R"(<servers><zone id="4" name="Delta" opentime="1600000000"/></servers>)";
    ASSERT_TRUE(open(closed));
    EXPECT_TRUE(model().zones.empty());
    EXPECT_EQ(barText(), "");
    tap("currserver.btnlist");
    EXPECT_TRUE(listOpen()) << "an empty list";

    // With no zone to start, the tap must neither raise the login event nor close the window.
    tap("btnstart");
    EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_ALERT.name()});
    EXPECT_EQ(harness->alerts(), Strings{GlobalString::GAME_UPDATE});
    EXPECT_NE(window->parent(), nullptr) << "the window stays";
    EXPECT_EQ(model().currZone(), nullptr);

    // A refresh must also cope with an empty list and a null current zone, leaving the bar blank.
    harness->dispatcher().dispatch(EnumEventType::REMOVE_LOGIN);
    EXPECT_EQ(barText(), "");
}

} // namespace
} // namespace vexar
