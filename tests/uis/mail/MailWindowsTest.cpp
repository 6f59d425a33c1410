// The mail box and the reading window over the city: opening the box binds the model's list,
// a tapped row opens its mail and turns its mark to read at once (the read ids go to the
// account's store), the reading window's heights follow the body and the rewards, and the claim
// button asks for the reward under the wait window while the close button only hides it.
#include "commands/mail/ShowMailBoxCMD.h"
#include "commands/mail/ShowMailReadCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/mail/MailBoxWndMediator.h"
#include "mediators/mail/MailReadWndMediator.h"
#include "models/MailModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/store/StoreFolder.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "support/TempFolder.h"
#include "tqfw/util/Cookie.h"
#include "support/client/CityHarness.h"
#include "uis/mail/MailBoxListItemRenderer.h"
#include "uis/mail/MailBoxWnd.h"
#include "uis/mail/MailReadWnd.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

// Sets no rewards and leaves the read flag at its default. The body is a placeholder that the
// layout tests replace when its height matters.
std::shared_ptr<MailVO> notice(std::int32_t id, const std::string& title, const std::string& time) {
    auto mail = std::make_shared<MailVO>();
    mail->id = id;
    mail->title = title;
    mail->time = time;
    mail->content = "Welcome";
    return mail;
}

std::shared_ptr<GiftItemVO> gift(std::int32_t type, std::int32_t count) {
    auto item = std::make_shared<GiftItemVO>();
    item->type = type;
    item->count = count;
    return item;
}

// The destructor's body runs before the members are destroyed, so Cookie lets go of the store
// folder while the temporary folder behind it still exists. The folder is also declared before the
// harness and so outlives it.
class MailWindowsTest : public testing::Test {
protected:
    // The store, the title and the account id are in place before the city opens. The tests on
    // this fixture add no mail of their own: the mail they find at position 0 is the salary mail,
    // whose id the first test finds in the store.
    MailWindowsTest() {
        Cookie::setup(std::make_shared<platform::StoreFolder>(stores.path()), nullptr);
        auto title = std::make_shared<TitleVO>();
        title->name = "Captain";
        title->salary = 800;
        harness.player().title = title;
        harness.player().snsID = "sns42";
        harness.windows.add(platform::BeanAddition::of(std::make_shared<MailBoxWndMediator>()));
        harness.windows.add(platform::BeanAddition::of(std::make_shared<MailReadWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowMailBoxCMD>(EnumEventType::SHOW_MAILBOX));
        harness.windows.add(platform::BeanAddition::command<ShowMailReadCMD>(EnumEventType::SHOW_MAIL));
        harness.openCity();
    }
    ~MailWindowsTest() override { Cookie::setup(nullptr, nullptr); }

    // Dispatches the event as the client would, lets the windows advance, then looks the box up
    // among the views. The cast gives null if no box stands there, which the first test asserts on
    // before using it.
    std::shared_ptr<MailBoxWnd> openBox() {
        harness.dispatcher().dispatch(EnumEventType::SHOW_MAILBOX);
        harness.windows.advance(50);
        return std::dynamic_pointer_cast<MailBoxWnd>(GlobalVar::g_Views["MailBoxWnd"]);
    }
    // Only looks the window up and opens nothing, so a null result tells a test that no reading
    // window was made.
    std::shared_ptr<MailReadWnd> readWindow() {
        return std::dynamic_pointer_cast<MailReadWnd>(GlobalVar::g_Views["MailReadWnd"]);
    }
    // Asks the list for its renderer on each call. The tests call it again after a tap instead of
    // keeping the earlier pointer, so they check what the list shows now.
    static std::shared_ptr<MailBoxListItemRenderer> row(MailBoxWnd& box, std::int32_t index) {
        return std::dynamic_pointer_cast<MailBoxListItemRenderer>(box.list().rendererAt(index));
    }

    testsupport::TempFolder stores;
    citytest::CityHarness harness;
};

TEST_F(MailWindowsTest, TheBoxListsTheModelsMailsAndATappedRowOpensItsMailMarkedRead) {
    const auto box = openBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->stage());
    EXPECT_EQ(box->list().dataProvider(), harness.mailModel->lstMail);
    const auto salaryRow = row(*box, 0);
    ASSERT_TRUE(salaryRow);
    EXPECT_TRUE(salaryRow->getChildByName("mail"));
    EXPECT_TRUE(citytest::CityHarness::part(salaryRow, "mail.unread")->visible());
    EXPECT_FALSE(citytest::CityHarness::part(salaryRow, "mail.readed")->visible());

    harness.windows.tap(*salaryRow);

    const auto reading = readWindow();
    ASSERT_TRUE(reading);
    EXPECT_TRUE(reading->stage());
    EXPECT_TRUE(box->visible()) << "the box stays open beneath";
    EXPECT_TRUE(harness.mailModel->mailAt(0)->bRead);
    EXPECT_TRUE(citytest::CityHarness::part(row(*box, 0), "mail.readed")->visible());
    EXPECT_FALSE(citytest::CityHarness::part(row(*box, 0), "mail.unread")->visible());
    // The store's name ends in the account id given in the constructor, "sns42", so another
    // account would read another store. With one mail read, "data" holds just that one id as text.
    const auto stored = Cookie("Korrabatsns42", 0).get("mail");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("data"), std::to_string(MailModel::MAIL_TITLE_SALARY));
}

// The badge is looked up anew at each check. The flag is set straight on the mail here, with no
// tap on a row, and getAllMail() is then called before the badge is expected to be gone.
TEST_F(MailWindowsTest, TheCityBadgeFollowsTheUnreadMails) {
    const auto city = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(GlobalVar::g_Views["CityWnd"]);
    ASSERT_TRUE(city);
    openBox();
    const auto mailBadge = [&] { return citytest::CityHarness::badge(city, "btnmail"); };
    ASSERT_TRUE(mailBadge());
    EXPECT_TRUE(mailBadge()->visible());
    harness.mailModel->mailAt(0)->bRead = true;
    harness.mailModel->getAllMail();
    EXPECT_FALSE(mailBadge()->visible());
}

TEST_F(MailWindowsTest, TheCloseButtonsHideBothWindowsAndKeepThem) {
    const auto box = openBox();
    // The event carries a position in the list, not a mail's id: 0 is the first row.
    harness.dispatcher().dispatch(EnumEventType::SHOW_MAIL, 0);
    const auto reading = readWindow();
    ASSERT_TRUE(reading && reading->button());
    EXPECT_EQ(reading->button()->name(), "btnaward");
    const auto plain = notice(12, "News", "2016-06-13 09:00:00");
    // The same window is filled again with a mail without rewards, which swaps the claim button
    // for the close button. The button must therefore be fetched again after setData(), as the
    // next lines do.
    reading->setData(plain);
    ASSERT_EQ(reading->button()->name(), "btnclose");
    harness.windows.tap(*reading->button());
    EXPECT_FALSE(reading->visible());
    EXPECT_EQ(GlobalVar::g_Views["MailReadWnd"], reading);
    EXPECT_EQ(harness.raised(), std::vector<std::string>{"SHOW_MAILBOX"}) << "closing asks for nothing";

    harness.tap(box, "btnclose");
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(GlobalVar::g_Views["MailBoxWnd"], box);
}

// The order of the list is part of the check: the wait window is asked for first, and the alert
// comes after it, when the request cannot go out.
TEST_F(MailWindowsTest, TheClaimButtonHidesTheWindowAndWaitsForTheServer) {
    openBox();
    harness.dispatcher().dispatch(EnumEventType::SHOW_MAIL, 0);
    const auto reading = readWindow();
    ASSERT_TRUE(reading && reading->button());
    harness.windows.tap(*reading->button());
    EXPECT_FALSE(reading->visible());
    // The harness has no game-server connection: the request that goes out meets the alert of
    // a lost connection.
    EXPECT_EQ(harness.raised(), (std::vector<std::string>{"SHOW_MAILBOX", "SHOW_WAIT", "SHOW_ALERT"}));
    EXPECT_EQ(harness.alerts(), std::vector<std::string>{GlobalString::CS_DISCONNECT});
}

TEST_F(MailWindowsTest, APositionTheListDoesNotHaveOpensNothing) {
    openBox();
    harness.dispatcher().dispatch(EnumEventType::SHOW_MAIL, 5);
    EXPECT_FALSE(readWindow());
}

// These tests fill a window of their own through setData(), with no box and no event, so they
// measure the layout alone. The fixture beneath still sets up the client.
class MailReadLayoutTest : public MailWindowsTest {
protected:
    // A body of about the height asked for, in lines of the 20 px font.
    static std::string bodyOfLines(int lines) {
        std::string body;
        for (int i = 0; i < lines; ++i) {
            // The break goes before each line but the first, so 2 gives "line\nline" and 0 an
            // empty body. Wrapping "line" in a std::string is needed because two character
            // pointers cannot be added.
            body += (i ? "\n" : "") + std::string("line");
        }
        return body;
    }
};

TEST_F(MailReadLayoutTest, ANoticeTakesTheLeastHeightWithItsCloseButtonBelowThePanel) {
    MailReadWnd window;
    auto mail = notice(3, "Short", "2016-06-13 09:00:00");
    mail->content = bodyOfLines(2);
    window.setData(mail);
    // The content counts as 216 at least, and the frame adds 200: 216 + 200 = 416. The panel is
    // 160 less than the frame, 256. The window is centred on the 960 by 640 stage, at 239 and 112.
    EXPECT_DOUBLE_EQ(window.background().height(), 416);
    EXPECT_DOUBLE_EQ(window.panel().height(), 256);
    ASSERT_TRUE(window.button());
    EXPECT_DOUBLE_EQ(window.button()->y(), 326);
    EXPECT_DOUBLE_EQ(window.button()->x(), 165);
    EXPECT_DOUBLE_EQ(window.x(), (960 - 482) / 2.0);
    EXPECT_DOUBLE_EQ(window.y(), (640 - 416) / 2.0);
}

TEST_F(MailReadLayoutTest, RewardsStackBelowTheBodyAndEveryRewardCountsEvenWithoutAnIcon) {
    MailReadWnd window;
    auto mail = notice(MailModel::MAIL_ARENA, "Arena Rewards", "2016-06-13 22:00:00");
    mail->content = "";
    mail->vecAttach = {gift(4, 30), gift(10, 20), gift(99, 1)};
    window.setData(mail);
    // The rewards start at 80 + body + 20, so the body's height is worked back from their position
    // instead of relying on the font's measure of an empty text.
    const double body = window.rewards().y() - 80 - 20;
    // Three rewards take 3 * 54 = 162, though only two get an icon. With a body height of b the
    // content is b + 182, or 216 if that is more, and the frame adds its 200.
    EXPECT_DOUBLE_EQ(window.background().height(), std::max(body + 20 + 3 * 54, 216.0) + 200);
    ASSERT_EQ(window.rewards().numChildren(), 2) << "the unknown kind has no icon";
    EXPECT_DOUBLE_EQ(window.rewards().getChildAt(1)->y(), 54);
    const auto count = std::dynamic_pointer_cast<platform::TextField>(
        citytest::CityHarness::part(window.rewards().getChildAt(0), "txtnum"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "x30");
    EXPECT_EQ(window.button()->name(), "btnaward");

    window.setData(notice(4, "Plain", "2016-06-13 09:00:00"));
    EXPECT_EQ(window.rewards().numChildren(), 0) << "the icons of the mail before go";
    EXPECT_EQ(window.button()->name(), "btnclose");
}

// Sixty lines of a 20 px font go far beyond 350, so the body counts as 350: the frame is 350 + 200
// = 550 and the panel again 160 less, 390.
TEST_F(MailReadLayoutTest, ALongBodyScrollsAndCountsAs350) {
    MailReadWnd window;
    auto mail = notice(5, "Long", "2016-06-13 09:00:00");
    mail->content = bodyOfLines(60);
    window.setData(mail);
    EXPECT_DOUBLE_EQ(window.background().height(), 550);
    EXPECT_DOUBLE_EQ(window.panel().height(), 390);
}

} // namespace
} // namespace vexar
