// Mail end to end: the desktop edition logged in to the sandbox by taps and typing, the city's
// mail button opening the mail box with the sandbox's English notices and the title salary
// mail, a notice read, and the salary claimed from the game server, which takes its mail away.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/MailModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/PlayerVO.h"
#include "models/SelfModel.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "support/ChildPath.h"
#include "uis/mail/MailBoxListItemRenderer.h"
#include "uis/mail/MailBoxWnd.h"
#include "uis/mail/MailReadWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::childAs;
using vexar::EnumEventType;
using vexar::MailModel;

// Each test follows one claim from both ends: what the player sees, through the cached windows and
// their rows, and what went over the wire, through the sandbox's log. The model is looked up anew
// on each call and not kept.
class MailEndToEndTest : public apptest::SandboxClientTest {
protected:

    std::shared_ptr<MailModel> mailModel() const { return client->find<MailModel>(); }
    // Reads the titles from the drawn rows, not from the model, so a row the list holds no
    // renderer for gives "(out of view)" and fails a comparison visibly. A box not yet cached
    // gives an empty list.
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> titles;
        const auto box = vexar::cachedWindow<vexar::MailBoxWnd>();
        for (std::int32_t i = 0; box && i < box->list().dataProvider()->length(); ++i) {
            const auto row = box->list().rendererAt(i);
            titles.push_back(row ? childAs<platform::TextField>(row, "mail.txttitle")->text() : "(out of view)");
        }
        return titles;
    }
    std::size_t requestsOf(std::string_view id) const {
        // The trailing space keeps a short id from matching a longer one: "422" does not count
        // "game <- 4222 ...". A request logged without fields has no such space, hence the second
        // comparison against the prefix less its last character.
        const std::string prefix = "game <- " + std::string(id) + " ";
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix) || line == prefix.substr(0, prefix.size() - 1); }));
    }

};

TEST_F(MailEndToEndTest, TheMailBoxShowsTheNoticesAndTheSalaryWhichAClaimTakesAway) {
    logIn();
    // All three mails must be held before the box opens, as the titles are compared only once
    // after it shows.
    ASSERT_TRUE(runUntil([this] { return mailModel()->lstMail->length() == 3; })) << "the notices arrive";
    tap(shown("btnmail"));
    ASSERT_TRUE(runUntil([this] { return vexar::cachedWindow<vexar::MailBoxWnd>() && shown("mail"); }));
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"M. Rank Salary", "Welcome, Commander", "Maintenance notice"}));

    const auto box = vexar::cachedWindow<vexar::MailBoxWnd>();
    tap(box->list().rendererAt(1));
    const auto reading = vexar::cachedWindow<vexar::MailReadWnd>();
    ASSERT_TRUE(reading && reading->stage());
    EXPECT_TRUE(mailModel()->mailAt(1)->bRead);
    EXPECT_EQ(reading->button()->name(), "btnclose");
    tap(reading->button());
    EXPECT_FALSE(reading->visible());

    // The same window serves both mails and its one button changes with the mail: btnclose for a
    // notice, btnaward for the salary. The name is asserted first so the tap cannot close the
    // window instead of claiming.
    tap(box->list().rendererAt(0));
    ASSERT_EQ(reading->button()->name(), "btnaward");
    tap(reading->button());
    ASSERT_TRUE(runUntil([this] { return mailModel()->lstMail->length() == 2; })) << "the claim's answer";
    EXPECT_GE(requestsOf("4222"), 1u);
    EXPECT_TRUE(client->find<vexar::SelfModel>()->playerVO->bAwardTitle);
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"Welcome, Commander", "Maintenance notice"}));
    // The claim removed row 0, so the notice read at index 1 now stands at index 0.
    EXPECT_TRUE(mailModel()->mailAt(0)->bRead) << "the notice read stays read";
    EXPECT_TRUE(alerts.empty());
}

} // namespace
