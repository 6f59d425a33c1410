// The mail list: the notices fetched from a content server on loopback and filtered for the
// reader, the version rule that decides whether the notice file is fetched again, the read
// marks kept per account across a restart, and the title salary mail with its daily date.
#include "models/MailModel.h"

#include "configs/PVPAwardConfig.h"
#include "configs/TableSource.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/ArenaModel.h"
#include "models/NoticeFile.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "common/MessageVO.h"
#include "models/vo/GiftItemVO.h"
#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/http/HttpClient.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/ContentServer.h"
#include "support/EnglishTexts.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"
#include "support/TempFolder.h"
#include "support/Unowned.h"
#include "support/ZlibXmlBuilder.h"
#include "support/client/LauncherStandIn.h"
#include "tqfw/util/Cookie.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>

using vexar::EnumEventType;
using vexar::GlobalConfig;
using vexar::MailModel;
using vexar::NoticeFile;

namespace {

// 2016-06-13 22:00:00 UTC.
constexpr double JUNE_13_22H = 1465855200;

// No table but the arena's reward table, whose row 501 to 2000 gives 80 honour, 50 prestige and
// 8000 silver.
class NoTables : public vexar::TableSource {
public:
    // A null result tells the caller that the table does not exist, which is the answer for any
    // loader but the arena's. The pointer refers to a member, so it holds only as long as this
    // object lives.
    const std::vector<std::uint8_t>* content(std::string_view loader) const override {
        return loader == vexar::PVPAwardConfig::LOADER ? &m_awards : nullptr;
    }
    // Nothing is dropped here, because the bytes stay in the member and a later content call can
    // hand them out again.
    void release(std::string_view) override {}
    std::string getUrl(std::string path) const override { return path; }

private:
    // The range is what the arena tests turn on: rank 530 lies between 501 and 2000 and finds this
    // row, while rank 20001 finds none.
    std::vector<std::uint8_t> m_awards = testsupport::ZlibXmlBuilder::compress(
        R"(<pvpawards><award rank="501,2000" honor="80" prestige="50" silver="8000"/></pvpawards>)");
};

// The defaults make a notice that is open to all devices and zones, so a row needs just its id,
// time and title. Rows are built by position, so the order of the fields matters.
struct NoticeRow {
    std::string id;
    std::string time;
    std::string title;
    std::string os = "all";
    std::string server = "0";
    std::string body = "Body";
};

// Builds a compressed root element with one notify child per row, in the order given and without
// sorting, so the order seen in a list is the model's work. No vip attribute is written.
std::vector<std::uint8_t> noticeFile(const std::vector<NoticeRow>& rows) {
    testsupport::ZlibXmlBuilder builder("root");
    for (const auto& row : rows) {
        auto node = testsupport::ZlibXmlBuilder::add(
            builder.root(), "notify",
            {{"id", row.id}, {"os", row.os}, {"server", row.server}, {"time", row.time}, {"title", row.title}});
        node.text().set(row.body.c_str());
    }
    return builder.compressed();
}

// The model with the beans it injects, over one store folder and one content server; a second
// client over the same folder is a restart.
class MailClient {
public:
    // The application and the juggler are members of this client, so the container gets them
    // through unowned and must not delete them. The remaining beans are added in the body, the
    // mail model last, after those it injects.
    MailClient(testsupport::ContentServer& server, std::string snsID, double wallSeconds = JUNE_13_22H)
        : wallClock(std::make_shared<platform::ManualWallClock>(wallSeconds)),
          model(std::make_shared<MailModel>(wallClock)),
          container(std::make_unique<platform::Container>(
              root, platform::ViewGroups{},
              std::vector{platform::BeanAddition::of(testsupport::unowned(app)),
                          platform::BeanAddition::of(testsupport::unowned(juggler)),
                          platform::BeanAddition::of(std::make_shared<vexar::SocketService>())})),
          events(container->dispatcher(), {EnumEventType::UPDATE_MAILBOX.name()}) {
        // The loader is a single global, so the client built last is the one whose launcher and
        // HTTP client are used. The tests finish with one client before they build the next.
        launcher.http = &http;
        GlobalConfig::g_Loader = &launcher;
        // The paths of NoticeFile are appended to this address, so "/notify_en.bin?ver=" with
        // version 3 asks the server for n/notify_en.bin with the query ver=3.
        GlobalConfig::g_noticeServer = server.url("n");
        // Registered under the interface TableSource and not under its own class, which exists in
        // this file alone.
        container->addBean(platform::BeanAddition::as<vexar::TableSource>(std::make_shared<NoTables>()));
        container->addBean(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
        container->addBean(platform::BeanAddition::of(pvpAwards));
        container->addBean(platform::BeanAddition::of(arena));
        container->addBean(platform::BeanAddition::of(selfModel));
        container->addBean(platform::BeanAddition::of(loginModel));
        container->addBean(platform::BeanAddition::of(std::make_shared<vexar::PingModel>()));
        container->addBean(platform::BeanAddition::of(model));
        // The account id becomes part of the name of the store with the read marks: acc1 gives
        // "Korrabatacc1". It has to be set before the mails are first asked for.
        selfModel->playerVO->snsID = std::move(snsID);
        auto zone = std::make_shared<vexar::ZoneVO>();
        // Zone 3 decides which notices are listed: one for server "0" is shown, one for "4,5" is
        // not.
        zone->id = 3;
        loginModel->currZone(zone);
    }

    // The global points at the launcher member, which dies with this client, so it is cleared
    // before it could dangle.
    ~MailClient() { GlobalConfig::g_Loader = nullptr; }

    // Runs frames until the model has announced its list count times in all.
    bool announced(std::size_t count) {
        // The log is not emptied between refreshes, so count is a running total: the second
        // refresh of a client waits for 2. The result is false if the time runs out first.
        return testsupport::pollUntil([&] { return events.entries().size() >= count; },
                                      [&] {
                                          // Downloads move on only when a frame runs the HTTP
                                          // poll. The wait gives the loopback socket up to 5 ms of
                                          // real time, and the manual clock then follows by the
                                          // same amount.
                                          http.waitForActivity(5);
                                          clock.advance(5);
                                          app.runFrame();
                                      });
    }
    // Time passes in steps of 100 ms, so a span is rounded up to full steps: 3100 gives 31 frames,
    // and 3050 would give 31 as well.
    void frames(std::int64_t ms) {
        for (std::int64_t passed = 0; passed < ms; passed += 100) {
            clock.advance(100);
            app.runFrame();
        }
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> shown;
        for (const auto& mail : model->mails()) {
            shown.push_back(mail->title);
        }
        return shown;
    }

    // The order of the members matters, as they are destroyed in reverse. The clock outlives the
    // application that reads it, and each connection below ends before the juggler or HTTP client
    // its callback uses.
    platform::ManualClock clock;
    platform::Application app{clock};
    platform::Juggler juggler;
    // The juggler has no clock of its own here; it moves by the seconds each application frame
    // reports.
    platform::ScopedConnection frameClock{
        app.enterFrame().add([this](double seconds) { juggler.advanceTime(seconds); })};
    platform::HttpClient http{clock};
    platform::ScopedConnection httpPolls{app.addPoll([this] { http.poll(); })};
    testsupport::LauncherStandIn launcher;
    platform::EventDispatcher root;
    // This clock gives the dates of the salary and arena mails and counts in seconds. It is
    // separate from the manual clock above, which drives the frames in milliseconds, so a test can
    // move one and leave the other.
    std::shared_ptr<platform::ManualWallClock> wallClock;
    std::shared_ptr<vexar::SelfModel> selfModel = std::make_shared<vexar::SelfModel>();
    std::shared_ptr<vexar::LoginModel> loginModel = std::make_shared<vexar::LoginModel>();
    std::shared_ptr<vexar::PVPAwardConfig> pvpAwards = std::make_shared<vexar::PVPAwardConfig>();
    std::shared_ptr<vexar::ArenaModel> arena = std::make_shared<vexar::ArenaModel>();
    std::shared_ptr<MailModel> model;
    std::unique_ptr<platform::Container> container;
    // Declared last because it listens on the container's dispatcher: it is built after the
    // container and destroyed before it.
    testsupport::EventLog events;
};

// The store folder and the content server belong to the fixture and outlive the clients of a test,
// which is what lets a second client stand for a restart.
class MailModelTest : public ::testing::Test {
protected:
    MailModelTest() {
        testsupport::loadEnglishTextsOnce();
        // The language picks the notice file, here notify_en.bin, so it must match the file name
        // served below.
        GlobalConfig::g_language = "en";
        GlobalConfig::g_Platform = "and_eur";
        stores = std::make_shared<platform::StoreFolder>(storeRoot.path());
        vexar::Cookie::setup(stores, nullptr);
        server.addFile("n/notifyver.txt", "3");
        // By date the third row would stand between the other two. It names zones 4 and 5, so a
        // reader in zone 3 gets just "Newer" and "Older".
        server.addFile("n/notify_en.bin",
                       noticeFile({{"7", "2016-06-10 09:00:00", "Older"}, {"8", "2016-06-12 09:00:00", "Newer"},
                                   {"9", "2016-06-11 09:00:00", "Elsewhere", "all", "4,5"}}));
    }
    // Cookies are set up globally, so they let go of this test's stores before the temporary
    // folder is removed.
    ~MailModelTest() override { vexar::Cookie::setup(nullptr, nullptr); }

    testsupport::TempFolder storeRoot;
    std::shared_ptr<platform::StoreFolder> stores;
    testsupport::ContentServer server;
};

TEST_F(MailModelTest, TheLanguagesNoticesAreFetchedAtTheirVersionAndListedNewestFirstForTheReadersZone) {
    MailClient client(server, "acc1");
    client.model->getAllMail();
    ASSERT_TRUE(client.announced(1));
    EXPECT_EQ(client.titles(), (std::vector<std::string>{"Newer", "Older"}));
    EXPECT_EQ(server.requestCount("n/notifyver.txt"), 1u);
    const auto requests = server.requests();
    // The version text is fetched first and its content becomes the query of the second request,
    // so a first refresh costs exactly two requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "n/notify_en.bin");
    EXPECT_EQ(requests[1].query, "ver=3");
    EXPECT_FALSE(client.model->mailAt(0)->bRead);
}

TEST_F(MailModelTest, ARefreshWithinThreeSecondsAnnouncesAtOnceWithoutADownload) {
    MailClient client(server, "acc1");
    client.model->getAllMail();
    ASSERT_TRUE(client.announced(1));
    client.model->getAllMail();
    // No frame runs between the second call and this check, so the announcement must come from
    // within getAllMail itself.
    EXPECT_EQ(client.events.entries().size(), 2u);
    EXPECT_EQ(server.requests().size(), 2u);
}

// Text is compared character by character, so "10" is not greater than "9", because '1' sorts
// before '9'. The second refresh asks for the version again, keeps the notice file it has and
// still announces the old list.
TEST_F(MailModelTest, AVersionTextThatIsNotGreaterAsTextFetchesNoNoticeFile) {
    server.addFile("n/notifyver.txt", "9");
    MailClient client(server, "acc1");
    client.model->getAllMail();
    ASSERT_TRUE(client.announced(1));
    server.addFile("n/notifyver.txt", "10");
    // Takes the frame clock past the three seconds in which a refresh downloads nothing. The wall
    // clock stands still meanwhile, so the limit is measured on frame time.
    client.frames(3100);
    client.model->getAllMail();
    ASSERT_TRUE(client.announced(2));
    EXPECT_EQ(server.requestCount("n/notifyver.txt"), 2u);
    EXPECT_EQ(server.requestCount("n/notify_en.bin"), 1u);
    EXPECT_EQ(client.titles(), (std::vector<std::string>{"Newer", "Older"}));
}

TEST_F(MailModelTest, ADamagedNoticeFileGivesNoNoticeAndOneWarning) {
    server.addFile("n/notify_en.bin", std::string_view("not zlib at all"));
    MailClient client(server, "acc1");
    // Capturing starts after the client is built, so warnings from its setup would not enter the
    // count.
    testsupport::LogCapture log;
    client.model->getAllMail();
    // A timeout is the expected outcome: a file that cannot be unpacked brings no announcement.
    // The request count below shows that the file was really fetched and the silence is not just a
    // download that never began.
    ASSERT_FALSE(testsupport::pollUntil([&] { return !client.events.entries().empty(); },
                                        [&] {
                                            client.http.waitForActivity(5);
                                            client.app.runFrame();
                                        },
                                        std::chrono::milliseconds(600)));
    EXPECT_EQ(server.requestCount("n/notify_en.bin"), 1u);
    EXPECT_TRUE(client.titles().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
}

TEST_F(MailModelTest, ReadMarksSurviveARestartOfTheSameAccountOnly) {
    {
        MailClient client(server, "acc1");
        client.model->getAllMail();
        ASSERT_TRUE(client.announced(1));
        // The list runs newest first, so index 1 is "Older" with id 7, and 7 is the one id
        // expected in the store afterwards.
        client.model->mailAt(1)->bRead = true;
        client.model->saveMailState();
    }
    // The new model holds no version yet, so it downloads the notices again and then applies the
    // stored marks to them.
    MailClient again(server, "acc1");
    again.model->getAllMail();
    ASSERT_TRUE(again.announced(1));
    EXPECT_FALSE(again.model->mailAt(0)->bRead);
    EXPECT_TRUE(again.model->mailAt(1)->bRead);
    EXPECT_EQ(vexar::Cookie("Korrabatacc1", 0).get("mail")->at("data"), "7");

    // Another account id means another store name, so the mark on id 7 does not reach this reader.
    MailClient other(server, "acc2");
    other.model->getAllMail();
    ASSERT_TRUE(other.announced(1));
    EXPECT_FALSE(other.model->mailAt(1)->bRead);
}

TEST_F(MailModelTest, AnAccountIdFromTheServerNeverNamesAFileOutsideTheStores) {
    MailClient client(server, "../../escape^x");
    client.model->getAllMail();
    ASSERT_TRUE(client.announced(1));
    client.model->mailAt(0)->bRead = true;
    client.model->saveMailState();
    // Looks at the direct entries of one folder, without descending. It is asked for the store
    // folder and the two folders above it, and the hit in the first shows that a file was written
    // at all.
    const auto namesEscape = [](const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find("escape") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(namesEscape(storeRoot.path()));
    EXPECT_FALSE(namesEscape(storeRoot.path().parent_path()));
    EXPECT_FALSE(namesEscape(storeRoot.path().parent_path().parent_path()));
    // Opening the store by the same raw name finds the marks again, so the change from account id
    // to file name gives the same result each time.
    EXPECT_TRUE(vexar::Cookie("Korrabat../../escape^x", 0).get("mail").has_value());
}

TEST_F(MailModelTest, StoreReviewFetchesNothingAndStillAnnouncesEveryRefresh) {
    // The flag is global and is put back at the end of the test. The checks are EXPECT, which do
    // not leave the test on failure, so that last line is still reached.
    GlobalConfig::g_bForAudit = true;
    MailClient client(server, "acc1");
    client.model->getAllMail();
    client.model->getAllMail();
    EXPECT_EQ(client.events.entries().size(), 2u);
    EXPECT_TRUE(server.requests().empty());
    GlobalConfig::g_bForAudit = false;
}

TEST_F(MailModelTest, TheTitleSalaryMailIsDatedAtTheLastFiveOClockAndGoesOnceClaimed) {
    // 17 hours and one second before 22:00 is 04:59:59 on June 13, so the last five o'clock passed
    // is that of June 12.
    MailClient client(server, "acc1", JUNE_13_22H - 17 * 3600 - 1);
    // The constructor of the client sets this address, so it can be cleared only afterwards. With
    // no notice server the list holds the salary mail alone and is there without running a frame.
    GlobalConfig::g_noticeServer.clear();
    auto title = std::make_shared<vexar::TitleVO>();
    title->name = "Captain";
    title->salary = 500;
    client.selfModel->playerVO->title = title;
    client.model->getAllMail();
    ASSERT_EQ(client.model->mails().size(), 1u);
    const auto salary = client.model->mailAt(0);
    EXPECT_EQ(salary->id, MailModel::MAIL_TITLE_SALARY);
    EXPECT_EQ(salary->time, "2016-06-12 05:00:00");
    EXPECT_EQ(salary->title, "M. Rank Salary");
    ASSERT_EQ(salary->vecAttach.size(), 1u);
    EXPECT_EQ(salary->vecAttach[0]->count, 500);

    salary->bRead = true;
    // One second more makes it exactly 05:00:00, which already counts as the new day. No frame has
    // run since the last refresh, yet the call with true brings the new date at once.
    client.wallClock->advance(1);
    client.model->getAllMail(true);
    EXPECT_EQ(client.model->mailAt(0)->time, "2016-06-13 05:00:00");
    // The new date leaves the salary mail read, unlike the arena mail, which turns unread with
    // each new reward.
    EXPECT_TRUE(client.model->mailAt(0)->bRead);

    client.selfModel->playerVO->bAwardTitle = true;
    client.model->getAllMail(true);
    EXPECT_TRUE(client.model->mails().empty());
}

// The arena reward mail of a player ranked in the last daily ranking, its reward unclaimed, with
// the alerts the model raises.
class ArenaRewardMailTest : public MailModelTest {
protected:
    // The default time is 21:59:59, one second before the daily ranking, so a test crosses into
    // the next reward day by advancing the wall clock by 1.
    explicit ArenaRewardMailTest(double wallSeconds = JUNE_13_22H - 1) : client(server, "acc1", wallSeconds) {
        GlobalConfig::g_noticeServer.clear();
        client.arena->lastRank = 530;
        client.container->dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
        });
    }

    // Gives the listed object itself and not a copy, so tests can set its read mark and compare
    // identity. A null result means that no arena mail is listed.
    std::shared_ptr<vexar::MailVO> arenaMail() const {
        for (const auto& mail : client.model->mails()) {
            if (mail->id == MailModel::MAIL_ARENA) {
                return mail;
            }
        }
        return nullptr;
    }
    // Keeps the order of the attachments, so the reward row reads as honour, prestige and silver:
    // 80, 50, 8000.
    static std::vector<std::int32_t> counts(const vexar::MailVO& mail) {
        std::vector<std::int32_t> given;
        for (const auto& gift : mail.vecAttach) {
            given.push_back(gift->count);
        }
        return given;
    }

    MailClient client;
    std::vector<std::string> alerts;
};

TEST_F(ArenaRewardMailTest, ANewDaysRewardAtTwentyTwoOClockIsUnreadAgainInItsOnePlace) {
    client.model->getAllMail(true);
    const auto mail = arenaMail();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->time, "2016-06-12 22:00:00");
    EXPECT_FALSE(mail->bRead);
    mail->bRead = true;
    client.model->getAllMail(true);
    EXPECT_TRUE(arenaMail()->bRead) << "the same day's reward stays read";

    client.wallClock->advance(1);
    client.model->getAllMail(true);
    ASSERT_EQ(client.model->mails().size(), 1u);
    // The same object is updated in place, which is why the checks through the older pointer below
    // see the new date and the cleared mark.
    EXPECT_EQ(arenaMail(), mail);
    EXPECT_EQ(mail->time, "2016-06-13 22:00:00");
    EXPECT_FALSE(mail->bRead);
    EXPECT_TRUE(alerts.empty());
}

// Rank 20001 lies outside the one reward row. The mail still gets the new date, the new rank in
// its text and an unread mark, but its attachments stay those of rank 530. Two refreshes on that
// day raise one alert.
TEST_F(ArenaRewardMailTest, AListedMailWhoseNewRankHasNoRewardRowStaysWithItsRewardsAndIsReportedOnce) {
    client.model->getAllMail(true);
    ASSERT_TRUE(arenaMail());
    client.arena->lastRank = 20001;
    client.wallClock->advance(1);
    client.model->getAllMail(true);
    client.model->getAllMail(true);
    const auto mail = arenaMail();
    ASSERT_TRUE(mail) << "the listed mail is not removed";
    EXPECT_EQ(mail->time, "2016-06-13 22:00:00");
    EXPECT_EQ(mail->content, "Congrats! Your yesterday's Rank is 20001, rewards as below: ");
    EXPECT_EQ(counts(*mail), (std::vector<std::int32_t>{80, 50, 8000})) << "its earlier rewards";
    EXPECT_FALSE(mail->bRead);
    EXPECT_EQ(alerts, (std::vector<std::string>{"未找到排名20001相应的竞技场奖励"}));
}

// With no mail listed before, a missing reward row creates none. The alert is remembered per
// reward day, so three refreshes give 1, the next day gives 2, and quitGame forgets the day, so
// the same day is reported again as 3.
TEST_F(ArenaRewardMailTest, ARankWithoutARewardRowIsReportedOncePerDayNotAtEveryRefresh) {
    client.arena->lastRank = 20001;
    for (int refresh = 0; refresh < 3; ++refresh) {
        client.model->getAllMail(true);
    }
    EXPECT_EQ(arenaMail(), nullptr);
    EXPECT_EQ(alerts.size(), 1u);
    client.wallClock->advance(1);
    client.model->getAllMail(true);
    EXPECT_EQ(alerts.size(), 2u) << "the next day's reward is missing too";
    client.model->quitGame();
    client.model->getAllMail(true);
    EXPECT_EQ(alerts.size(), 3u) << "a new login is told again";
}

// A notice must pass all its conditions. A server of "0" stands for every zone, otherwise the zone
// must be in the comma list, and vip is a minimum level: 2 hides the notice at level 1 and shows
// it at level 2.
TEST(NoticeFileTest, ANoticeIsSeenOnlyByTheDevicesZonesAndLevelsItNames) {
    struct Case {
        const char* os;
        const char* server;
        const char* vip;
        std::string device;
        std::int32_t zone;
        std::int32_t vipLevel;
        bool seen;
    };
    // Neighbouring cases differ in one condition, so a failure points at the rule that broke. The
    // platform "baidu" belongs to "andex" and not to "and", as the third and fourth cases show.
    const Case cases[] = {
        {"and", "0", "0", NoticeFile::deviceClass("and_eur"), 1, 0, true},
        {"and", "0", "0", NoticeFile::deviceClass("ios_en"), 1, 0, false},
        {"and", "0", "0", NoticeFile::deviceClass("baidu"), 1, 0, false},
        {"andex", "0", "0", NoticeFile::deviceClass("baidu"), 1, 0, true},
        {"all", "3,5", "0", "and", 5, 0, true},
        {"all", "3,5", "0", "and", 4, 0, false},
        {"all", "0", "2", "and", 4, 1, false},
        {"all", "0", "2", "and", 4, 2, true},
    };
    for (const auto& c : cases) {
        // A fresh document for each case holds a single notify element, so the result has a size
        // of 1 or 0.
        pugi::xml_document document;
        auto node = document.append_child("root").append_child("notify");
        node.append_attribute("id") = "4";
        node.append_attribute("os") = c.os;
        node.append_attribute("server") = c.server;
        node.append_attribute("vip") = c.vip;
        const auto seen = NoticeFile::visibleNotices(document, {c.device, c.zone, c.vipLevel, 1});
        EXPECT_EQ(seen.size(), c.seen ? 1u : 0u) << c.os << " " << c.server << " " << c.vip << " " << c.device;
    }
}

TEST(NoticeFileTest, TheBodyIsTheFirstTextAndAReservedIdIsLeftOut) {
    pugi::xml_document document;
    // The CDATA body must come through with its markup untouched. The element with another name is
    // passed over silently, while the reserved id accounts for the one warning.
    document.load_string("<root><notify id='5' os='all' server='0'><![CDATA[<font color='#ff0000'>Hi</font>]]></notify>"
                         "<other/><notify id='2147483646' os='all' server='0'>x</notify></root>");
    testsupport::LogCapture log;
    const auto notices = NoticeFile::visibleNotices(document, {"and", 1, 0, 1});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].content, "<font color='#ff0000'>Hi</font>");
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
}

// The first argument is the version held and the second the one offered. With none held, even an
// empty text is newer; with "9" held, "10" is not. The notice paths end in "ver=" so that the
// version can be appended.
TEST(NoticeFileTest, VersionsCompareAsTextAndEachLanguageHasItsPaths) {
    EXPECT_TRUE(NoticeFile::isNewer(std::nullopt, ""));
    EXPECT_TRUE(NoticeFile::isNewer(std::string("10"), "9"));
    EXPECT_FALSE(NoticeFile::isNewer(std::string("9"), "10"));
    EXPECT_FALSE(NoticeFile::isNewer(std::string("9"), "9"));
    EXPECT_EQ(NoticeFile::pathsFor("de").notices, "/notify_de.bin?ver=");
    EXPECT_EQ(NoticeFile::pathsFor("cn_t").version, "/vxr/notifyver_tw.txt");
    EXPECT_EQ(NoticeFile::pathsFor("cn_s").notices, "/vxr/notify.bin?ver=");
}

} // namespace
