// A top-up on the "ios" edition in the whole client, through the top-up window, the iOS store
// service and the device's in-app store (a fake one, played by the test): the purchase goes to the
// store behind the wait window; the store's completed purchase is kept in the protected store,
// finished with the store, sent to the game server as 4498 and held until the server commits it.
#include "common/LoadGroupVO.h"
#include "configs/PayConfig.h"
#include "enums/EnumEventType.h"
#include "launcher/InAppPurchaseExtension.h"
#include "launcher/NuvelIOSExtension.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/PayReceiptStore.h"
#include "models/PingModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/native/FakeExtensionContext.h"
#include "platform/native/FakeNativeExtensions.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "protocol/pay.pb.h"
#include "support/client/GameServerMessages.h"
#include "tqfw/util/Cookie.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/WaitWnd.h"
#include "uis/vip/TopupWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace storetest {
namespace {

using vexar::EnumEventType;
using vexar::InAppPurchaseExtension;

// Searches depth first, an object before its children, and returns the first match, so of two
// parts with the same name the earlier branch wins. An object that is no container ends its
// branch, and a null start gives null.
std::shared_ptr<platform::DisplayObject> find(const std::shared_ptr<platform::DisplayObject>& object,
                                              const std::string& name) {
    if (!object) {
        return nullptr;
    }
    if (object->name() == name) {
        return object;
    }
    if (const auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            if (auto found = find(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Puts player 345 of zone 12 in front of the open top-up window and hands the tests the fake store
// behind it. A test taps a product, plays the store's report with play(), runs a frame so that it
// is handled, and then compares the events, store calls, frames and kept receipts.
class StorePurchaseTest : public testsupport::GameServerMessages {
protected:
    // Names the events that events() reports; others that pass during a purchase do not disturb
    // the comparisons.
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name()};
    }

    void SetUp() override {
        // The edition and the native kits are set before the base SetUp starts the client with
        // them.
        client.platformKey = edition;
        client.launcher.inAppStore = true;
        client.launcher.operatorKit = edition == "ios_t";
        // A fatal failure inside the base SetUp leaves just that function; without this check the
        // lines below would go on with a client that is not set up.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        auto zone = std::make_shared<vexar::ZoneVO>();
        zone->id = 12;
        client.container()->find<vexar::LoginModel>()->currZone(zone);
        player->dbID = 345;
        client.container()->find<vexar::PingModel>()->serverTime(1700000000);
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The window's own event travels with the request to load its group, and loading can take
        // several frames, hence the wait until the window is on the stage and visible.
        request->init("vipgroup", platform::DeferredEvent(EnumEventType::SHOW_TOPUP));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([] {
            const auto window = vexar::cachedWindow<vexar::TopupWnd>();
            return window && window->stage() && window->visible();
        }));
        client.runFrame(100);
        store = client.launcher.natives().latest(InAppPurchaseExtension::EXTENSION_ID);
        ASSERT_NE(store, nullptr);
        // Clears what starting up left behind. events() and sentBytes() are called here just to
        // empty their records, so the tests can compare whole lists.
        store->clearCalls();
        events();
        sentBytes();
    }

    static nlohmann::json kept() {
        const auto folder = vexar::Cookie::storeFolder();
        // Opened anew on each call, so it shows what was really stored. A missing entry gives a
        // JSON null and not an empty array, which keeps "nothing was ever kept" apart from "all
        // receipts were let go".
        return folder->openProtected("VexarMobile")->get("pay").value_or(nlohmann::json());
    }
    std::vector<std::string> storeCalls() const {
        std::vector<std::string> names;
        for (const auto& call : store->calls()) {
            names.push_back(call.functionName);
        }
        return names;
    }

    // Taps the product button and lets the frame run.
    void buy(const char* button) {
        // The assertion leaves buy() alone and not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        const auto found = find(vexar::cachedWindow<vexar::TopupWnd>(), button);
        ASSERT_TRUE(found) << button;
        client.tap(*found);
        client.runFrame();
    }
    static bool waiting() {
        const auto wait = vexar::cachedWindow<vexar::WaitWnd>();
        // A closed window can stay in the cache, so being on the stage is what counts.
        return wait && wait->stage();
    }

    std::string edition = "ios";
    std::shared_ptr<platform::FakeExtensionContext> store;
};

class OperatorKitPurchaseTest : public StorePurchaseTest {
protected:
    // Set in the constructor because that runs before SetUp, which reads the edition to choose the
    // platform key and the operator's kit.
    OperatorKitPurchaseTest() { edition = "ios_t"; }
};

TEST_F(StorePurchaseTest, TheStoresPurchaseIsKeptFinishedAndSentUntilTheServerCommitsIt) {
    const auto button = find(vexar::cachedWindow<vexar::TopupWnd>(), "btn6");
    ASSERT_TRUE(button);
    client.tap(*button);
    client.runFrame();
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
    EXPECT_EQ(storeCalls(), std::vector<std::string>{"makePurchase"});
    EXPECT_TRUE(sentFrames().empty()) << "no order on the iOS editions";
    store->clearCalls();

    // The receipt is the plain text ABC, which is QUJD in Base64, the form in which it is kept.
    store->play(InAppPurchaseExtension::PURCHASE_SUCCESSFUL, R"({"receipt":"ABC","productId":"x.2"})");
    client.runFrame();
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"});
    // After this call the store no longer holds the purchase, so from here on the kept receipt is
    // what carries it to the server.
    EXPECT_EQ(storeCalls(), std::vector<std::string>{"removePurchaseFromQueue"}) << "finished once kept";
    ASSERT_TRUE(kept().is_array());
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0]["receipt"], "QUJD") << "the receipt as Base64 text";
    const std::string id = kept()[0]["id"].get<std::string>();
    // rfind with position 0 can match at the very start only, so this tests the prefix: zone 12,
    // then player 345. The rest of the id is left open.
    EXPECT_EQ(id.rfind("12_345_", 0), 0u);
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4498);
    EXPECT_EQ(decoded<protocol::U2Channel_IOSPay>(frames[0]).strid(), id);

    protocol::Channel2U_IOSPay answer;
    // Any code but 0 would do. The same id is answered twice, so the code alone decides whether
    // the receipt stays.
    answer.set_nret(7);
    answer.set_strid(id);
    receive(4499, answer);
    EXPECT_EQ(kept().size(), 1u) << "a code other than 0 keeps it";
    answer.set_nret(0);
    receive(4499, answer);
    EXPECT_EQ(kept(), nlohmann::json::array()) << "the server's commit lets it go";
}

TEST_F(StorePurchaseTest, EveryAnswerOfTheStoreTakesTheWaitWindowOffAndNoAnswerItsDeadline) {
    // The row with null pointers stands for a store that stays silent. The code
    // "purchaseFailedSomehow" is one the client does not know, and it must end the wait all the
    // same.
    const struct {
        const char* code;
        const char* data;
    } answers[] = {
        {InAppPurchaseExtension::PURCHASE_SUCCESSFUL, R"({"receipt":"ABC","productId":"x.2"})"},
        {InAppPurchaseExtension::PURCHASE_ERROR, "cancelled"},
        {InAppPurchaseExtension::PURCHASE_ERROR, "unknown product"},
        {InAppPurchaseExtension::PURCHASE_DISABLED, ""},
        {"purchaseFailedSomehow", ""},
        {nullptr, nullptr},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.code ? answer.code : "no answer");
        ASSERT_NO_FATAL_FAILURE(buy("btn6"));
        ASSERT_TRUE(waiting());
        if (answer.code) {
            store->play(answer.code, answer.data);
            client.runFrame();
            EXPECT_FALSE(waiting()) << "the store's answer ends the wait";
        } else {
            // Still waiting after 70 seconds and no longer after 130, so the deadline may lie
            // anywhere between the two.
            client.runSeconds(70);
            EXPECT_TRUE(waiting()) << "the player may still be at the store";
            client.runSeconds(60);
            EXPECT_FALSE(waiting()) << "past the purchase's deadline";
            EXPECT_TRUE(client.logged(platform::LogLevel::Warning, "did not answer the purchase"));
        }
        client.runSeconds(2);
        // Takes away whatever the answer opened, so that the next round's tap meets the top-up
        // window again.
        client.closeWindowsAbove(vexar::cachedWindow<vexar::TopupWnd>());
    }
}

TEST_F(StorePurchaseTest, AStoresReportAfterQuittingIsNamedForThePlayerWhoStartedThePurchase) {
    ASSERT_NO_FATAL_FAILURE(buy("btn6"));
    store->clearCalls();
    // The order is already kept while the store has not yet answered, together with the buyer as
    // zone and player id.
    const auto order = vexar::PayReceiptStore::orderOf(2);
    ASSERT_TRUE(order) << "the purchase of product 2 is kept";
    EXPECT_EQ(order->owner, "12_345");
    const auto ping = client.container()->find<vexar::PingModel>();
    ping->stopCSPing();
    // With the zone gone and the player's id at 0, nothing in the models can still give "12_345";
    // the prefix checked below can come from the kept order alone.
    client.container()->find<vexar::LoginModel>()->currZone(nullptr);
    player->dbID = 0;

    store->play(InAppPurchaseExtension::PURCHASE_SUCCESSFUL, R"({"receipt":"ABC","productId":"x.2"})");
    client.runFrame();
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0]["id"].get<std::string>().rfind("12_345_", 0), 0u)
        << "its buyer's, not the next login's";
    // Nobody is logged in, so nothing is sent and the receipt waits in the store, yet the purchase
    // is finished with the device's store as usual.
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(storeCalls(), std::vector<std::string>{"removePurchaseFromQueue"});
}

TEST_F(OperatorKitPurchaseTest, TheOperatorKitsSalesFigureIsThePriceOfTheProductBought) {
    const auto product = client.container()->find<vexar::PayConfig>()->getChargeByID(2);
    ASSERT_TRUE(product);
    // Without this a figure of 0 could match a price that was never filled in.
    ASSERT_GT(product->price(), 0);
    ASSERT_NO_FATAL_FAILURE(buy("btn6"));
    store->play(InAppPurchaseExtension::PURCHASE_SUCCESSFUL, R"({"receipt":"ABC","productId":"x.2"})");
    client.runFrame();
    const auto kit = client.launcher.natives().latest(vexar::NuvelIOSExtension::EXTENSION_ID);
    ASSERT_NE(kit, nullptr);
    std::vector<platform::NativeArguments> figures;
    // Other calls to the kit are skipped, but every sales figure is collected, so a purchase
    // reported twice would fail as well as one with a wrong price.
    for (const auto& call : kit->calls()) {
        if (call.functionName == "payforSuccessStatistics") {
            figures.push_back(call.arguments);
        }
    }
    EXPECT_EQ(figures, std::vector<platform::NativeArguments>{{product->price()}});
}

} // namespace
} // namespace storetest
