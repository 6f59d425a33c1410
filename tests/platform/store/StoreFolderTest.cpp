/*
 * Checks where StoreFolder puts its files and who may read them. Store names are escaped into
 * plain file names so that a store stays inside its folder, and protected stores go to a subfolder
 * that is open to the owner only. The tests inspect paths and modes on disk instead of asking the
 * store. The last one checks that log messages about a protected store give its name but no key or
 * value.
 */
#include "platform/store/StoreFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <sys/stat.h>

using platform::LogLevel;
using platform::StoreFolder;

namespace {

// lstat describes a link itself and not what it points to. The mask drops the file type and keeps
// the nine permission bits; if the call fails, the failure is recorded and the result is 0.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// Lists files and folders at every depth, so extra files left beside a store are counted and
// checked as well.
std::vector<std::filesystem::path> everythingUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        found.push_back(entry.path());
    }
    return found;
}

} // namespace

TEST(StoreFolderNames, StoreNamesBecomeFileNamesThatStayInTheFolder) {
    struct Case {
        std::string name;
        std::string file;
    };
    // In these names letters, digits, "_" and "-" stay, and other bytes become "%" with two hex
    // digits, so each of the two ideographs turns into three groups. Escaping the dot keeps ".."
    // from meaning the parent folder, and escaping "%" itself keeps "50%" apart from names that
    // already look escaped. An empty name gives no file name.
    const Case cases[] = {
        {"VexarMobile", "VexarMobile.sqlite"},
        {"Korrabat10086", "Korrabat10086.sqlite"},
        {"a_b-c", "a_b-c.sqlite"},
        {"..", "%2E%2E.sqlite"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.sqlite"},
        {"C:\\x", "C%3A%5Cx.sqlite"},
        {"50%", "50%25.sqlite"},
        {std::string("a\0b", 3), "a%00b.sqlite"},
        {"语言", "%E8%AF%AD%E8%A8%80.sqlite"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoreFolder::fileNameFor(c.name), c.file) << c.name;
    }
    // Distinct names never share a file, even when one looks like the other's encoding.
    EXPECT_NE(StoreFolder::fileNameFor("%2E"), StoreFolder::fileNameFor("."));
}

TEST(StoreFolderNames, ANameThatLooksLikeAPathOpensAStoreInsideTheFolder) {
    testsupport::TempFolder temp;
    const auto root = temp.path() / "stores";
    StoreFolder stores(root);
    ASSERT_TRUE(stores.open("../outside"));
    ASSERT_TRUE(stores.open("/tmp/abs"));
    // Three entries: the "stores" folder, which opening had to create, and the two store files in
    // it. A file written to a parent folder or an extra subfolder would change the count.
    EXPECT_EQ(everythingUnder(temp.path()).size(), 3u);
    for (const auto& path : everythingUnder(root)) {
        EXPECT_EQ(path.parent_path(), root) << path;
    }
    testsupport::LogCapture log;
    EXPECT_EQ(stores.open(""), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "needs a name"));
}

TEST(StoreFolderProtected, FolderAndFileAreTheOwnersOnly) {
    testsupport::TempFolder temp;
    StoreFolder stores(temp.path());
    auto secrets = stores.openProtected("credentials");
    ASSERT_TRUE(secrets);
    ASSERT_TRUE(secrets->set("password", "5f933566e6a228758725650790720349"));
    EXPECT_TRUE(secrets->isProtected());
    EXPECT_EQ(modeOf(stores.protectedFolder()), 0700u);
    // Walks the whole folder, so files SQLite may leave beside the store must have the narrow mode
    // too.
    for (const auto& path : everythingUnder(stores.protectedFolder())) {
        EXPECT_EQ(modeOf(path), 0600u) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.path() / StoreFolder::fileNameFor("credentials")));
}

TEST(StoreFolderProtected, ADamagedFileIsSetAsideAndTheFreshOneIsTheOwnersOnlyToo) {
    testsupport::TempFolder temp;
    StoreFolder stores(temp.path());
    // Folder and file are made here without setting a mode, so the checks below cover narrowing
    // both the file set aside and the fresh one.
    std::filesystem::create_directories(stores.protectedFolder());
    const auto file = stores.protectedFolder() / StoreFolder::fileNameFor("credentials");
    std::ofstream(file, std::ios::binary) << "not a store";
    auto secrets = stores.openProtected("credentials");
    ASSERT_TRUE(secrets);
    EXPECT_TRUE(secrets->set("token", "t"));
    auto aside = file;
    aside += ".damaged-1";
    EXPECT_TRUE(std::filesystem::exists(aside));
    for (const auto& path : everythingUnder(stores.protectedFolder())) {
        EXPECT_EQ(modeOf(path), 0600u) << path;
    }
}

TEST(StoreFolderProtected, WiderModesLeftFromBeforeAreNarrowed) {
    testsupport::TempFolder temp;
    {
        StoreFolder stores(temp.path());
        stores.openProtected("credentials")->set("token", "t");
    }
    StoreFolder stores(temp.path());
    const auto file = stores.protectedFolder() / StoreFolder::fileNameFor("credentials");
    ::chmod(stores.protectedFolder().c_str(), 0755);
    ::chmod(file.c_str(), 0644);

    // The modes were widened after this StoreFolder was built, so the narrowing has to happen
    // while the store is opened. The token must still be readable afterwards.
    auto secrets = stores.openProtected("credentials");
    ASSERT_TRUE(secrets);
    EXPECT_EQ(secrets->get("token"), nlohmann::json("t"));
    EXPECT_EQ(modeOf(stores.protectedFolder()), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
}

TEST(StoreFolderProtected, ASymlinkInPlaceOfTheFolderIsRefused) {
    testsupport::TempFolder temp;
    const auto elsewhere = temp.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // The link stands where the protected folder belongs. Following it would put the store into a
    // folder chosen by the link, so opening returns null and the target stays empty.
    std::filesystem::create_directory_symlink(elsewhere, temp.path() / "protected");
    StoreFolder stores(temp.path());
    testsupport::LogCapture log;
    EXPECT_EQ(stores.openProtected("credentials"), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST(StoreFolderProtected, FailuresNeverNameKeysOrValues) {
    testsupport::TempFolder temp;
    StoreFolder stores(temp.path());
    auto secrets = stores.openProtected("credentials");
    secrets->set("password", "old-digest");
    const auto file = stores.protectedFolder() / StoreFolder::fileNameFor("credentials");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The trigger has no condition, so each insert fails, whatever its key.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER f BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'full'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    testsupport::LogCapture log;
    EXPECT_FALSE(secrets->set("password", "new-digest"));
    // The first write fails inside SQLite and this one on its encoding. Each must log one error,
    // which gives the count of two.
    EXPECT_FALSE(secrets->set("password", std::string("\xff", 1)));
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.containsAny("protected store credentials"));
    EXPECT_FALSE(log.containsAny("password"));
    // The word is part of both the old and the new value, so one search covers the two.
    EXPECT_FALSE(log.containsAny("digest"));
}
