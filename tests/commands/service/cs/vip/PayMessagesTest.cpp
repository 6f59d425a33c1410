// The paying messages in the whole client over the sample tables: the VIP and bought-products
// pushes, the order of a publisher-kit payment, and the store proofs of purchase, which are kept
// in the protected store before they leave, finished with the store only after that commit,
// removed only by the server's commit, sent again at each check and never logged or kept in
// the clear.
#include "common/MessageVO.h"
#include "configs/PayConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/StoreReceipt.h"
#include "login/ZoneVO.h"
#include "models/DailyBattleModel.h"
#include "models/PayReceiptStore.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/CollectVO.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/log/Log.h"
#include "platform/native/FakeExtensionContext.h"
#include "platform/native/FakeNativeExtensions.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "protocol/pay.pb.h"
#include "services/ids/PayIds.h"
#include "support/FakeSocket.h"
#include "support/client/GameServerMessages.h"
#include "tqfw/util/Cookie.h"
#include "uis/common/WaitWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace paytest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

// The first five ids are received from the server, the last two are those of frames the client
// sends. Each answer's id is one above its request: 4498 is answered by 4499, and 4512 by 4513.
constexpr std::uint16_t kVipLevel = 4243;
constexpr std::uint16_t kPayedItem = 4462;
constexpr std::uint16_t kPayOrder = 4467;
constexpr std::uint16_t kReceiptAnswer = 4499;
constexpr std::uint16_t kGoogleAnswer = 4513;
constexpr std::uint16_t kReceipt = 4498;
constexpr std::uint16_t kGoogleProof = 4512;

const std::vector<std::string> kHeard = {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
                                         EnumEventType::SHOW_ALERT.name(), EnumEventType::UPDATE_VIP.name(),
                                         EnumEventType::UPDATE_CHARGE.name()};

protocol::Channel2U_IOSPay answerOf(std::int32_t result, const std::string& id) {
    protocol::Channel2U_IOSPay answer;
    answer.set_nret(result);
    answer.set_strid(id);
    return answer;
}

class PayMessages : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        // Set before the base SetUp starts the client, so the listener is there for alerts raised
        // during the start as well. It keeps the message texts, which the event names returned by
        // events() do not show.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                    alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
                });
        };
        // A failed ASSERT only leaves the function it stands in. The wrapper stops this SetUp too,
        // before it uses a client that did not start.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        ping = client.container()->find<vexar::PingModel>();
        self = client.container()->find<vexar::SelfModel>();
        ASSERT_TRUE(ping && self);
    }

    // As the game-server login: the zone and the player, then pinging on.
    void enterGame(std::int32_t zone, std::uint32_t dbID) {
        auto chosen = std::make_shared<vexar::ZoneVO>();
        chosen->id = zone;
        client.container()->find<vexar::LoginModel>()->currZone(chosen);
        player->dbID = dbID;
        // Must come last: starting the ping loads the kept receipts into arrPay and names those
        // without an id after the zone and player set above.
        ping->startCSPing();
    }
    // As quitting to the login screen: pinging off, nobody in the game.
    void quitGame() {
        // This also empties arrPay. The records in the protected store stay and are loaded again
        // by the next enterGame.
        ping->stopCSPing();
        client.container()->find<vexar::LoginModel>()->currZone(nullptr);
        player->dbID = 0;
    }
    void restartClient() {
        ASSERT_NO_FATAL_FAILURE(restart());
        // The models are looked up again so that ping and self point into the restarted client and
        // not at the one before it.
        ping = client.container()->find<vexar::PingModel>();
        self = client.container()->find<vexar::SelfModel>();
    }

    static std::shared_ptr<platform::KeyValueStore> protectedStore() {
        // Opened afresh from the current folder at each call, so it shows what was really written.
        // Tests that take the folder away put it back before they look here.
        return vexar::Cookie::storeFolder()->openProtected("VexarMobile");
    }
    // Null when nothing was ever written under the key, but an empty array once the last record
    // was removed. The tests rely on that difference.
    static nlohmann::json kept() { return protectedStore()->get("pay").value_or(nlohmann::json()); }

    // The proofs of the frames sent since the last look, by id: strparam and strid.
    std::vector<std::pair<std::string, std::string>> sentProofs(std::uint16_t id = kReceipt) {
        std::vector<std::pair<std::string, std::string>> proofs;
        // Looking uses the frames up, also those with another id, which are dropped here. A second
        // call therefore shows only what was sent in between, and an empty result means nothing
        // new left.
        for (const auto& frame : sentFrames()) {
            if (frame.id == id) {
                // Both kinds of proof travel in the same message. For the App Store strparam is
                // the receipt and strid the record's id; for Google Play they are the purchase
                // data and its signature.
                const auto proof = decoded<protocol::U2Channel_IOSPay>(frame);
                proofs.emplace_back(proof.strparam(), proof.strid());
            }
        }
        return proofs;
    }

    // Whether any log line of any level holds the text.
    bool anyLogHolds(const std::string& text) const {
        for (const auto level : {platform::LogLevel::Info, platform::LogLevel::Warning,
                                 platform::LogLevel::Error, platform::LogLevel::Fatal}) {
            if (client.logged(level, text)) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<vexar::PingModel> ping;
    std::shared_ptr<vexar::SelfModel> self;
    std::vector<std::string> alerts;
};

class PayMessagesTest : public PayMessages {};

class AppStoreReceiptsTest : public PayMessages {
protected:
    void SetUp() override {
        // The key has to be chosen before the base SetUp, which starts the client with it.
        client.platformKey = "ios";
        ASSERT_NO_FATAL_FAILURE(PayMessages::SetUp());
    }

    // The receipt as the store service raises it; its finish notes whether the protected store
    // held it and whether anything had been sent by then, and takes it off the store's queue of
    // unfinished purchases, which the store reports again at each start.
    void purchase(const std::string& receipt, std::int32_t payItem = 0) {
        // A repeated report of the same receipt must not queue it twice, just as storeStarts
        // reports receipts that are already in the queue.
        if (std::ranges::find(unfinished, receipt) == unfinished.end()) {
            unfinished.push_back(receipt);
        }
        vexar::StoreReceipt proof{receipt,
                                  {},
                                  {},
                                  [this, receipt] {
                                      // Throws before anything is noted or erased, so the receipt
                                      // stays in the unfinished queue, as if the client had died
                                      // after keeping it but before telling the store.
                                      if (killAtFinish) {
                                          throw std::runtime_error("killed");
                                      }
                                      ++finished;
                                      // Read from the store at the very moment of the finish. A
                                      // look after the purchase could not tell whether the commit
                                      // came first.
                                      keptAtFinish = kept().dump().find(receipt) != std::string::npos;
                                      // True only if the socket's output has changed in size since
                                      // the purchase was raised, so frames from before it do not
                                      // count.
                                      sentAtFinish = !gameSocket->written().empty() &&
                                                     sentBefore != gameSocket->written().size();
                                      std::erase(unfinished, receipt);
                                  },
                                  payItem};
        // Taken right before the event is raised. The finish callback reads the member when it
        // runs, not when it was created, so it compares with this value.
        sentBefore = gameSocket->written().size();
        raise(EnumProto::U2CHANEL_NMID_IOSPay, std::move(proof));
    }
    // What the store does when the client starts: it reports every unfinished purchase again.
    void storeStarts() {
        // A copy, because each finish erases its receipt from unfinished while the loop is still
        // running.
        const auto queue = unfinished;
        for (const auto& receipt : queue) {
            purchase(receipt);
        }
    }
    // The server commits every receipt sent since the last look; the ids it was sent under.
    std::vector<std::string> serverCommitsWhatCame() {
        std::vector<std::string> ids;
        for (const auto& [receipt, id] : sentProofs()) {
            ids.push_back(id);
        }
        // Answers go out only after all ids are collected, so the sent frames are read once and
        // the commits cannot disturb that reading.
        for (const auto& id : ids) {
            receive(kReceiptAnswer, answerOf(0, id));
        }
        return ids;
    }
    // The ids of the kept records of the receipt that have one.
    std::set<std::string> keptIdsOf(const std::string& receipt) {
        std::set<std::string> ids;
        for (const auto& record : kept().is_array() ? kept() : nlohmann::json::array()) {
            // A receipt kept while nobody is in the game has no id yet. It is skipped here but
            // still counted by keptRecordsOf.
            if (record.value("receipt", "") == receipt && !record.value("id", "").empty()) {
                ids.insert(record.value("id", ""));
            }
        }
        return ids;
    }
    std::size_t keptRecordsOf(const std::string& receipt) {
        const auto list = kept();
        return list.is_array()
                   ? static_cast<std::size_t>(std::ranges::count_if(
                         list, [&](const auto& record) { return record.value("receipt", "") == receipt; }))
                   : 0u;
    }

    // Counts finishes that ran to the end; one cut short by killAtFinish is not included.
    int finished = 0;
    bool keptAtFinish = false;
    bool sentAtFinish = false;
    bool killAtFinish = false;
    std::size_t sentBefore = 0;
    // Plays the store's own queue. It belongs to the fixture and not to the client, so it survives
    // restartClient as the real queue survives a killed app.
    std::vector<std::string> unfinished;
};

class GooglePlayProofsTest : public PayMessages {
protected:
    void SetUp() override {
        client.platformKey = "and_t";
        ASSERT_NO_FATAL_FAILURE(PayMessages::SetUp());
    }
};

TEST_F(PayMessagesTest, TheVipPushCopiesTheAmountsAndAddsTheNewLevelsBattles) {
    // Levels 0 to 3 of the sample table allow 3, 4, 5 and 6 daily battles.
    const auto battles = client.container()->find<vexar::DailyBattleModel>();
    battles->dailyBattleData[0] = std::make_shared<vexar::DailyBattleDataVO>();
    // One battle left of the three that level 0 allows. Level 2 allows five, so the push adds 5 -
    // 3 = 2 and leaves 3.
    battles->dailyBattleData[0]->nremaincount = 1;
    player->vipLevel = 0;
    protocol::Channel2U_VipLevel push;
    push.set_nlevel(2);
    push.set_ntotalpay(300);
    push.set_ntimepay(40);
    push.set_ndaypay(20);
    receive(kVipLevel, push);
    EXPECT_EQ(player->vipLevel, 2);
    EXPECT_EQ(player->totalpay, 300);
    EXPECT_EQ(player->timepay, 40);
    EXPECT_EQ(player->daypay, 20);
    EXPECT_EQ(battles->dailyBattleData[0]->nremaincount, 3) << "two of three fought, five allowed now";
    EXPECT_EQ(self->collectVO->maxCount, 3) << "the level's collections";
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_VIP"});

    // Level 1 allows four, one fewer than level 2. Applying the difference here as well would take
    // the remaining count from 3 to 2.
    push.set_nlevel(1);
    receive(kVipLevel, push);
    EXPECT_EQ(battles->dailyBattleData[0]->nremaincount, 3) << "a smaller allowance changes nothing";
}

TEST_F(PayMessagesTest, TheBoughtProductsPushReplacesTheListAndTheCardsEndInMilliseconds) {
    protocol::Channel2U_PayedItem push;
    push.set_npayitemid(7);
    push.add_vpayeditems(7);
    push.add_vpayeditems(2);
    // The push carries seconds and the player holds milliseconds, so the expected value is this
    // one times 1000.
    push.set_nmonthpayitemtime(1700000000);
    receive(kPayedItem, push);
    EXPECT_EQ(player->arrPayed, (std::vector<std::int32_t>{7, 2}));
    EXPECT_DOUBLE_EQ(player->monthCardOverTime, 1700000000000.0);
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_CHARGE"});

    // An empty push must clear the list, which shows that the products are replaced and not added
    // to those already there.
    protocol::Channel2U_PayedItem none;
    receive(kPayedItem, none);
    EXPECT_TRUE(player->arrPayed.empty());
}

TEST_F(PayMessagesTest, AnOrderIsAskedBareAndItsNumberGoesIntoTheProductBeingPaid) {
    raise(EnumProto::U2CHANEL_NMID_PayOrder);
    // The length 2 covers only the message id, which follows low byte first: 0x1172 is 4466, one
    // below the answer's id. The request has no body.
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0x72, 0x11}));
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});

    const auto platformModel = client.container()->find<vexar::PlatformModel>();
    // The answer carries only a number, so the product must already be chosen: the order number is
    // written into this item and the kit then pays for it.
    platformModel->currItem = client.container()->find<vexar::PayConfig>()->getChargeByID(2);
    ASSERT_TRUE(platformModel->currItem);
    protocol::Channel2U_PayOrder answer;
    answer.set_strorder("ORD-77");
    receive(kPayOrder, answer);
    EXPECT_EQ(platformModel->currItem->orderID, "ORD-77");
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"});
    EXPECT_TRUE(alerts.empty());
    const auto kit = client.launcher.natives().latest(platform::NativeExtensions::PUBLISHER_KIT);
    ASSERT_NE(kit, nullptr);
    const auto calls = kit->functionNames();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RivmoPay"), calls.end()) << "the and_eur kit pays";
}

TEST_F(PayMessagesTest, AnOrderWithoutANumberOrWithoutAProductPaysNothing) {
    const auto platformModel = client.container()->find<vexar::PlatformModel>();
    protocol::Channel2U_PayOrder answer;
    answer.set_strorder("ORD-1");
    // The first answer has a number but no product to pay for, the second a product but no number.
    // Each must raise its own NETWORK_ERR alert.
    receive(kPayOrder, answer);
    platformModel->currItem = client.container()->find<vexar::PayConfig>()->getChargeByID(2);
    receive(kPayOrder, protocol::Channel2U_PayOrder{});
    EXPECT_TRUE(platformModel->currItem->orderID.empty());
    EXPECT_EQ(alerts,
              (std::vector<std::string>{vexar::GlobalString::NETWORK_ERR, vexar::GlobalString::NETWORK_ERR}));
}

TEST_F(AppStoreReceiptsTest, AReceiptIsCommittedBeforeItLeavesAndFinishedOnlyAfterThat) {
    enterGame(12, 345);
    purchase("QUJD");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(keptAtFinish) << "the store transaction finishes only once the receipt is kept";
    EXPECT_FALSE(sentAtFinish) << "nothing leaves before the commit";
    const auto proofs = sentProofs();
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_EQ(proofs[0].first, "QUJD");
    // An rfind from position 0 that returns 0 means "starts with". The id begins with zone and
    // player; the rest is not fixed, so only the prefix is compared.
    EXPECT_EQ(proofs[0].second.rfind("12_345_", 0), 0u) << proofs[0].second;
    ASSERT_EQ(ping->arrPay.size(), 1u);
    // The record in memory, the sent frame and the stored record must share one id, since the
    // server's answer names nothing else to find the record by.
    EXPECT_EQ(ping->arrPay[0].id, proofs[0].second);
    ASSERT_TRUE(kept().is_array());
    EXPECT_EQ(kept()[0]["id"], proofs[0].second);
    EXPECT_FALSE(vexar::Cookie("VexarMobile", 0).contains("pay")) << "never in the plain store";
    EXPECT_FALSE(anyLogHolds("QUJD")) << "only ids are logged";
}

TEST_F(AppStoreReceiptsTest, OnlyTheServersCommitRemovesAReceipt) {
    enterGame(12, 345);
    purchase("QUJD");
    const std::string id = ping->arrPay.at(0).id;
    // Any result but 0 means the server has not committed the purchase, so the record has to stay
    // for the next check.
    receive(kReceiptAnswer, answerOf(7, id));
    EXPECT_EQ(ping->arrPay.size(), 1u) << "code 7 keeps it";
    // Same zone and player but a different ending: the whole id must match, not just its prefix.
    receive(kReceiptAnswer, answerOf(0, "12_345_1"));
    EXPECT_EQ(ping->arrPay.size(), 1u) << "another id changes nothing";
    receive(kReceiptAnswer, answerOf(0, id));
    EXPECT_TRUE(ping->arrPay.empty());
    EXPECT_EQ(kept(), nlohmann::json::array()) << "gone from the store too";
}

TEST_F(AppStoreReceiptsTest, TwoPurchasesInOneMomentGiveTwoRecordsAndTheSameOneIsOneRecordSentOnce) {
    enterGame(12, 345);
    purchase("QUJD");
    purchase("RUZH");
    // The store reports the first purchase again. It must be finished once more, but gets neither
    // a new record nor another frame.
    purchase("QUJD");
    EXPECT_EQ(finished, 3) << "a receipt kept already lets the store go at once";
    ASSERT_EQ(ping->arrPay.size(), 2u);
    // With equal ids, one commit from the server would remove both purchases although it had
    // accepted only one.
    EXPECT_NE(ping->arrPay[0].id, ping->arrPay[1].id);
    EXPECT_EQ(keptRecordsOf("QUJD"), 1u);
    const auto proofs = sentProofs();
    ASSERT_EQ(proofs.size(), 2u) << "the store's second report of a kept purchase sends nothing more";
    EXPECT_EQ(proofs[0].first, "QUJD");
    EXPECT_EQ(proofs[1].first, "RUZH");
}

TEST_F(AppStoreReceiptsTest, AReceiptThatCannotBeKeptIsNotSentAndStaysOpenAtTheStoreWithTheStorageAlert) {
    enterGame(12, 345);
    const auto folder = vexar::Cookie::storeFolder();
    // Without a folder nothing can be written, which makes the commit fail. The folder is put back
    // before the store is looked at again.
    vexar::Cookie::setup(nullptr, nullptr);
    purchase("QUJD");
    vexar::Cookie::setup(folder, nullptr);
    EXPECT_EQ(finished, 0) << "the store offers it again at the next start";
    EXPECT_EQ(alerts, std::vector<std::string>{vexar::GlobalString::STORAGE_ERROR});
    EXPECT_TRUE(sentProofs().empty()) << "what is not kept would come again under a new id";
    EXPECT_TRUE(ping->arrPay.empty());

    storeStarts();
    EXPECT_EQ(finished, 1) << "offered again, kept and finished";
    EXPECT_EQ(keptRecordsOf("QUJD"), 1u);
    EXPECT_EQ(sentProofs().size(), 1u);
}

TEST_F(AppStoreReceiptsTest, ACommittedReceiptWhoseRemovalFailsIsNotSentAgainAndGoesAtTheNextStart) {
    enterGame(12, 345);
    purchase("QUJD");
    const std::string id = sentProofs().at(0).second;
    const auto folder = vexar::Cookie::storeFolder();
    vexar::Cookie::setup(nullptr, nullptr);
    // The server's commit arrives while the store cannot be written, so the record goes from
    // memory but stays on disk.
    receive(kReceiptAnswer, answerOf(0, id));
    vexar::Cookie::setup(folder, nullptr);
    EXPECT_EQ(keptRecordsOf("QUJD"), 1u) << "the removal did not reach the store";
    EXPECT_TRUE(ping->arrPay.empty());
    raise(EnumEventType::CHECK_PAY);
    EXPECT_TRUE(sentProofs().empty()) << "the server has it: not sent again in this run";

    // Leaves and enters the game without restarting the client, so the knowledge that this id was
    // committed is still there when the kept records are loaded.
    quitGame();
    enterGame(12, 345);
    EXPECT_EQ(kept(), nlohmann::json::array()) << "removed at the next start, before anything is sent";
    raise(EnumEventType::CHECK_PAY);
    EXPECT_TRUE(sentProofs().empty());
}

TEST_F(AppStoreReceiptsTest, AReportWhileNobodyIsInTheGameKeepsEveryReceiptKeptBefore) {
    // Written straight into the store, as a record left from an earlier session that arrPay does
    // not know about.
    protectedStore()->set("pay", nlohmann::json::array({{{"id", "12_345_5"}, {"receipt", "T0xE"}}}));
    player->dbID = 0;
    // With nobody in the game arrPay is empty, so the new receipt must be added to the stored
    // list. Writing out the list in memory would wipe the older record.
    purchase("TkVX");
    EXPECT_EQ(keptRecordsOf("T0xE"), 1u) << "the store's report at the kit's start erases nothing";
    EXPECT_EQ(keptRecordsOf("TkVX"), 1u);
    enterGame(12, 345);
    EXPECT_EQ(ping->arrPay.size(), 2u) << "two pending after the login";
    raise(EnumEventType::CHECK_PAY);
    const auto proofs = sentProofs();
    ASSERT_EQ(proofs.size(), 2u);
    EXPECT_EQ(proofs[0], (std::pair<std::string, std::string>{"T0xE", "12_345_5"}));
    EXPECT_EQ(proofs[1].first, "TkVX");
}

TEST_F(AppStoreReceiptsTest, APurchaseAfterQuittingKeepsTheUnansweredOne) {
    enterGame(12, 345);
    purchase("QUJD");
    // This look also uses up the first frame, so the later check that nothing was sent concerns
    // only the purchase made after quitting.
    ASSERT_EQ(sentProofs().size(), 1u) << "sent, no answer";
    quitGame();
    purchase("RUZH");
    EXPECT_EQ(keptRecordsOf("QUJD"), 1u);
    EXPECT_EQ(keptRecordsOf("RUZH"), 1u);
    EXPECT_TRUE(sentProofs().empty()) << "nobody in the game";
    enterGame(12, 345);
    raise(EnumEventType::CHECK_PAY);
    EXPECT_EQ(sentProofs().size(), 2u);
}

// The client is killed at each step of a purchase and started again; the store reports again
// what it was not told to finish. Nothing is lost and one purchase never gets a second id.
TEST_F(AppStoreReceiptsTest, AKillAtAnyStepLosesNothingAndNeverMakesASecondRecord) {
    enum class Step { Reported, Committed, Sent, Answered };
    const struct {
        Step step;
        const char* name;
    } kills[] = {
        {Step::Reported, "after the store's report"},
        {Step::Committed, "after the commit"},
        {Step::Sent, "after the send"},
        {Step::Answered, "after nret 0"},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.name);
        // All four rounds share one fixture, so the store and the queue are emptied to keep one
        // round's record from passing as the next one's.
        protectedStore()->remove("pay");
        unfinished.clear();
        std::set<std::string> ids;
        enterGame(12, 345);
        if (kill.step == Step::Reported) {
            // Killed before the client handled the report: the store still has the purchase, but
            // there is no record and no id yet.
            unfinished.push_back("QUJD");
        } else {
            killAtFinish = kill.step == Step::Committed;
            purchase("QUJD");
            killAtFinish = false;
            ids = keptIdsOf("QUJD");
            // Kept and sent ids go into one set, so a second id given at any point shows up as a
            // size of 2 at the end of the round.
            for (const auto& [receipt, id] : sentProofs()) {
                ids.insert(id);
            }
            if (kill.step == Step::Answered) {
                receive(kReceiptAnswer, answerOf(0, *ids.begin()));
            }
        }
        EXPECT_LE(keptRecordsOf("QUJD"), 1u);

        ASSERT_NO_FATAL_FAILURE(restartClient());
        // Reports only what was not finished, so the queue holds the receipt after the first two
        // kills and is empty after the last two. It runs before the login, so a receipt first kept
        // here gets its id in enterGame.
        storeStarts();
        EXPECT_LE(keptRecordsOf("QUJD"), 1u) << "the store's report again is the same record";
        EXPECT_TRUE(unfinished.empty()) << "finished once kept";
        enterGame(12, 345);
        raise(EnumEventType::CHECK_PAY);
        ids.merge(keptIdsOf("QUJD"));
        // After the "Answered" kill nothing is sent any more, and the set still holds the one id
        // collected before the restart.
        for (const auto& id : serverCommitsWhatCame()) {
            ids.insert(id);
        }
        raise(EnumEventType::CHECK_PAY);
        EXPECT_TRUE(sentProofs().empty()) << "committed, so sent no more";
        EXPECT_EQ(ids.size(), 1u) << "the purchase was kept and sent under one id";
        EXPECT_EQ(kept(), nlohmann::json::array());
        quitGame();
    }
}

TEST_F(AppStoreReceiptsTest, AChecksSendsThePlayersReceiptsAsTheyWereKept) {
    enterGame(12, 345);
    // Stored after the login, so the check has to read the store again to find these. Only the
    // first id begins with 12_345_; the others belong to another zone and another player.
    protectedStore()->set("pay",
                          nlohmann::json::array({{{"id", "12_345_1700000000000"}, {"receipt", "QUJD"}},
                                                 {{"id", "3_345_1700000000001"}, {"receipt", "RUZH"}},
                                                 {{"id", "12_999_1700000000002"}, {"receipt", "SUZI"}}}));
    raise(EnumEventType::CHECK_PAY);
    const Bytes bytes = sentBytes();
    // Length 0x1E is 30: 2 bytes of id and 28 of body. The id 0x1192 is 4498. Field 1 holds the 4
    // bytes of the receipt, and field 2 announces 0x14, the 20 characters of the record's id,
    // which start at offset 12.
    const Bytes golden = {0x1E, 0x00, 0x92, 0x11, 0x0A, 0x04, 0x51, 0x55, 0x4A, 0x44, 0x12, 0x14};
    ASSERT_GE(bytes.size(), golden.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(golden.size())), golden);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.end()), "12_345_1700000000000")
        << "one frame, this player's";
    EXPECT_EQ(ping->arrPay.size(), 3u) << "other zones and players stay";
}

TEST_F(AppStoreReceiptsTest, NothingIsSentBeforeAPlayerIsInTheGameAndAnEarlyReceiptIsNamedAtTheNextLogin) {
    player->dbID = 0;
    purchase("QUJD");
    EXPECT_EQ(finished, 1) << "kept, so finished";
    EXPECT_TRUE(sentProofs().empty());
    // Even an explicit check must send nothing now: the receipt has no id yet that a server answer
    // could name.
    raise(EnumEventType::CHECK_PAY);
    EXPECT_TRUE(sentProofs().empty());
    enterGame(12, 345);
    raise(EnumEventType::CHECK_PAY);
    const auto proofs = sentProofs();
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_EQ(proofs[0].second.rfind("12_345_", 0), 0u);
    EXPECT_EQ(kept()[0]["id"], proofs[0].second) << "kept under its name";
}

TEST_F(AppStoreReceiptsTest, AReceiptOfAPurchaseStartedHereIsNamedForItsBuyerAndSentOnlyToThem) {
    // Orders noted when a purchase starts: the product, then the buyer as zone and player. A
    // receipt reported with that product number takes its prefix from here and not from whoever is
    // in the game.
    ASSERT_TRUE(vexar::PayReceiptStore::keepOrder({2, "12_345", ""}));
    ASSERT_TRUE(vexar::PayReceiptStore::keepOrder({3, "12_777", ""}));
    player->dbID = 0;
    purchase("QUJD", 2);
    ASSERT_EQ(kept().size(), 1u);
    const std::string id = kept()[0]["id"].get<std::string>();
    EXPECT_EQ(id.rfind("12_345_", 0), 0u) << id;
    EXPECT_FALSE(vexar::PayReceiptStore::orderOf(2)) << "the order is done with";
    EXPECT_TRUE(vexar::PayReceiptStore::orderOf(3));

    enterGame(12, 999);
    raise(EnumEventType::CHECK_PAY);
    EXPECT_TRUE(sentProofs().empty()) << "not the buyer's session";
    // Player 999 is in the game, but the order for product 3 belongs to 777. The receipt is kept
    // under 777's prefix and not sent from this session.
    purchase("RUZH", 3);
    EXPECT_TRUE(sentProofs().empty()) << "bought by player 777, whoever is in the game";
    EXPECT_EQ(kept()[1]["id"].get<std::string>().rfind("12_777_", 0), 0u);
    quitGame();
    enterGame(12, 345);
    raise(EnumEventType::CHECK_PAY);
    const auto proofs = sentProofs();
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_EQ(proofs[0], (std::pair<std::string, std::string>{"QUJD", id}));
}

TEST_F(AppStoreReceiptsTest, AfterARestartTheKeptReceiptGoesOutAgainWithinTwentyFiveSeconds) {
    enterGame(12, 345);
    // What an earlier version left in the clear, and what this one kept.
    vexar::Cookie("VexarMobile", 0)
        .put("pay", nlohmann::json{{"data", {{{"id", "12_345_5"}, {"receipt", "T0xE"}}}}});
    protectedStore()->set("pay", nlohmann::json::array({{{"id", "12_345_6"}, {"receipt", "TkVX"}}}));
    ping->initServerTime(1700000000);
    // enterGame already started the ping once, before the records were stored. Starting it again
    // is what loads them and moves the plain copy over.
    ping->startCSPing();
    ASSERT_EQ(ping->arrPay.size(), 2u);
    EXPECT_FALSE(vexar::Cookie("VexarMobile", 0).contains("pay")) << "the plain copy is erased";
    EXPECT_EQ(kept().size(), 2u) << "and moved into the protected store";
    // Throws away what was sent so far, so the loop below sees only frames sent by the running
    // client itself.
    sentBytes();
    std::vector<std::pair<std::string, std::string>> proofs;
    // 250 frames of 100 ms are the 25 seconds of the test's name. No CHECK_PAY is raised here: the
    // client's own timing has to send the receipts.
    for (int frame = 0; frame < 250 && proofs.empty(); ++frame) {
        client.runFrame(100);
        proofs = sentProofs();
    }
    ASSERT_EQ(proofs.size(), 2u);
    // The record already in the protected store goes first and the one moved from the plain copy
    // after it.
    EXPECT_EQ(proofs[0].second, "12_345_6");
    EXPECT_EQ(proofs[1].second, "12_345_5");
    ping->stopCSPing();
    EXPECT_TRUE(ping->arrPay.empty()) << "quitting forgets them in memory";
    EXPECT_EQ(kept().size(), 2u) << "not in the store";
}

TEST_F(AppStoreReceiptsTest, InStoreReviewAReceiptIsSentOnceAndNotKept) {
    enterGame(12, 345);
    vexar::GlobalConfig::g_bForAudit = true;
    purchase("QUJD");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sentProofs().size(), 1u);
    EXPECT_TRUE(ping->arrPay.empty());
    // The key must not exist at all. An empty array would mean that a record had been written and
    // then removed.
    EXPECT_FALSE(protectedStore()->contains("pay"));
}

TEST_F(GooglePlayProofsTest, AGooglePlayProofIsKeptUntilItsAnswerNamesItsSignature) {
    enterGame(12, 345);
    raise(EnumProto::U2CHANEL_NMID_GooglePay,
          vexar::StoreReceipt{{}, "{\"orderId\":\"GPA.1\"}", "c2lnbg==", {}});
    auto proofs = sentProofs(kGoogleProof);
    ASSERT_EQ(proofs.size(), 1u);
    // The signature takes the place of the zone and player id, so the server's answer must carry
    // it to remove the record.
    EXPECT_EQ(proofs[0], (std::pair<std::string, std::string>{"{\"orderId\":\"GPA.1\"}", "c2lnbg=="}));
    ASSERT_EQ(ping->arrPay.size(), 1u);
    EXPECT_TRUE(kept().is_array() && kept().size() == 1u);

    raise(EnumEventType::CHECK_PAY);
    EXPECT_EQ(sentProofs(kGoogleProof).size(), 1u) << "sent again like a receipt";
    receive(kGoogleAnswer, answerOf(3, "c2lnbg=="));
    EXPECT_EQ(ping->arrPay.size(), 1u);
    receive(kGoogleAnswer, answerOf(0, "c2lnbg=="));
    EXPECT_TRUE(ping->arrPay.empty());
    EXPECT_EQ(kept(), nlohmann::json::array());
}

// The editions that pay through a publisher kit ask the game server for an order behind the wait
// window; its answer ends the wait whatever the kit does next, and an order never answered ends at
// the wait window's own watchdog.
class OrderWaitTest : public PayMessages, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        client.platformKey = GetParam();
        ASSERT_NO_FATAL_FAILURE(PayMessages::SetUp());
        enterGame(5, 345);
        // The product must be chosen before the answer comes. Without it the answer would end in a
        // NETWORK_ERR alert and the kit would not be asked to pay.
        client.container()->find<vexar::PlatformModel>()->currItem =
            client.container()->find<vexar::PayConfig>()->getChargeByID(2);
    }
    static bool waiting() {
        const auto wait = vexar::cachedWindow<vexar::WaitWnd>();
        // A cached window may be closed, so being on the stage is what counts. There is none in
        // the cache until it was first opened.
        return wait && wait->stage();
    }
};

TEST_P(OrderWaitTest, TheOrdersAnswerEndsTheWaitWhateverTheKitDoes) {
    raise(EnumProto::U2CHANEL_NMID_PayOrder);
    ASSERT_TRUE(waiting());
    protocol::Channel2U_PayOrder answer;
    answer.set_strorder("ORD-5");
    receive(kPayOrder, answer);
    client.runSeconds(6);
    EXPECT_FALSE(waiting());
    // Goes well past the watchdog's time, so a watchdog left running after the answer would show
    // itself with its alert.
    client.runSeconds(30);
    EXPECT_FALSE(waiting());
    // Counts only the disconnect alert, since a kit may raise alerts of its own and those are
    // allowed here.
    EXPECT_EQ(std::ranges::count(alerts, std::string(vexar::GlobalString::CS_DISCONNECT)), 0);
}

TEST_P(OrderWaitTest, AnOrderNeverAnsweredEndsAtTheWaitWindowsWatchdog) {
    raise(EnumProto::U2CHANEL_NMID_PayOrder);
    ASSERT_TRUE(waiting());
    // The two runs bracket the watchdog: the window is still up after 19 seconds and gone after
    // 21, so it fires in between.
    client.runSeconds(19);
    EXPECT_TRUE(waiting());
    client.runSeconds(2);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(alerts, std::vector<std::string>{vexar::GlobalString::CS_DISCONNECT});
}

// Each of the 15 keys runs both tests with a client started for that edition, 30 cases in all. An
// edition that orders through a kit needs its key in this list to be covered.
INSTANTIATE_TEST_SUITE_P(EveryOrderEdition, OrderWaitTest,
                         testing::Values("nuvel", "and_t", "and_mycard", "pp", "tbp", "bd91", "ky", "uc", "qihu",
                                         "baidu", "lj", "and_en", "and_eur", "ios_en", "ios_eur"));

} // namespace
} // namespace paytest
