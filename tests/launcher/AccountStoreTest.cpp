/*
 * Checks how an account store takes over the login details of an earlier file, `info.bin` in the
 * cache folder, which holds zlib-packed AMF 3. The fixture gives the protected stores and the
 * cache a temporary folder each, so a test can fill either side and see from getInfo(), and from
 * whether the file is still there, which one was used.
 */
#include "launcher/AccountStore.h"

#include "Amf3Bytes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>

using launchertest::Amf3Bytes;
using vexar::AccountInfo;
using vexar::AccountStore;

namespace {

std::string textOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class AccountStoreTest : public ::testing::Test {
protected:
    void leaveEarlierFile(const std::vector<std::uint8_t>& amf) {
        cache.write("info.bin", testsupport::ZlibXmlBuilder::compress(textOf(amf)));
    }
    bool earlierFileLeft() const { return std::filesystem::exists(cache.path() / "info.bin"); }

    testsupport::TempFolder storesRoot;
    testsupport::TempFolder cache;
    std::shared_ptr<platform::StoreFolder> stores =
        std::make_shared<platform::StoreFolder>(storesRoot.path());
    // Built from `stores` and `cache`, so it has to be declared after both.
    AccountStore accounts{stores, cache.path()};
};

} // namespace

TEST_F(AccountStoreTest, TheEarlierFileIsReadOnceMovedIntoTheProtectedStoreAndDeleted) {
    leaveEarlierFile(
        Amf3Bytes().dynamicObject().name("uname").text("pilot").name("pwd").text("c2Vj").end().bytes());
    const AccountInfo expected{"pilot", "c2Vj", std::nullopt};
    EXPECT_EQ(accounts.getInfo(), expected);
    EXPECT_FALSE(earlierFileLeft());
    EXPECT_TRUE(stores->openProtected("VexarAccount")->contains("info"));
    // The file is gone by now, so a second AccountStore over the same folders can get these
    // details only from the protected store.
    EXPECT_EQ(AccountStore(stores, cache.path()).getInfo(), expected);
}

TEST_F(AccountStoreTest, AStoredObjectWinsAndTheEarlierFileIsLeftAlone) {
    accounts.saveInfo(AccountInfo{"newer", "bmV3", "tok"});
    leaveEarlierFile(Amf3Bytes().dynamicObject().name("uname").text("older").end().bytes());
    EXPECT_EQ(accounts.getInfo(), (AccountInfo{"newer", "bmV3", "tok"}));
    EXPECT_TRUE(earlierFileLeft());
}

TEST_F(AccountStoreTest, ADamagedEarlierFileGivesNothingAndIsDropped) {
    // Damage at two levels: bytes that are not zlib at all, and sound zlib around an AMF text
    // where an object is expected. Both rounds use the same `accounts`, so the first must leave
    // nothing behind that the second could read.
    for (const auto& packed :
         {std::vector<std::uint8_t>{'n', 'o', 't'},
          testsupport::ZlibXmlBuilder::compress(textOf(Amf3Bytes().text("text").bytes()))}) {
        cache.write("info.bin", packed);
        testsupport::LogCapture log;
        EXPECT_EQ(accounts.getInfo(), std::nullopt);
        EXPECT_FALSE(earlierFileLeft());
        EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "cannot be read"));
    }
}

TEST_F(AccountStoreTest, WithoutAProtectedStoreTheEarlierFileIsKeptSoNothingIsLost) {
    AccountStore withoutStores(nullptr, cache.path());
    leaveEarlierFile(Amf3Bytes().dynamicObject().name("uname").text("pilot").end().bytes());
    testsupport::LogCapture log;
    // A member the file lacks comes back as an empty password but as no token at all.
    EXPECT_EQ(withoutStores.getInfo(), (AccountInfo{"pilot", "", std::nullopt}));
    EXPECT_TRUE(earlierFileLeft());
}
