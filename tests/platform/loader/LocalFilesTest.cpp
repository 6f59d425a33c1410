#include "platform/loader/LocalFiles.h"

#include <gtest/gtest.h>

using platform::LocalFiles;

TEST(LocalFiles, ResolvesRelativeAndSchemedLocationsBelowTheirFolders) {
    LocalFiles files("/app");
    files.addRoot("Storage", "/data/storage");
    struct Case {
        const char* location;
        const char* path;
    };
    const Case cases[] = {
        {"res/ui/a.png", "/app/res/ui/a.png"},
        {"res/ui/a.png?ver=0f3a", "/app/res/ui/a.png"},
        {"res/ui/a.png#frag", "/app/res/ui/a.png"},
        {"./res//ui/./a.png", "/app/res/ui/a.png"},
        {"res\\ui\\a.png", "/app/res/ui/a.png"},
        {"config/LoaderConfig_and_eur.bin?ver=../../x", "/app/config/LoaderConfig_and_eur.bin"},
        {"storage:/res/a.png?ver=1", "/data/storage/res/a.png"},
        {"STORAGE:///res/a.png", "/data/storage/res/a.png"},
        {"storage:res/a.png", "/data/storage/res/a.png"},
    };
    for (const auto& c : cases) {
        const auto resolved = files.resolve(c.location);
        ASSERT_TRUE(resolved) << c.location;
        EXPECT_EQ(resolved->generic_string(), c.path) << c.location;
    }
}

TEST(LocalFiles, RefusesLocationsThatLeaveTheirFolder) {
    LocalFiles files("/app");
    files.addRoot("storage", "/data/storage");
    const char* refused[] = {
        "/etc/passwd",
        "\\etc\\passwd",
        "../secret",
        "res/../../secret",
        "res/..",
        "res\\..\\..\\secret",
        "storage:/../secret",
        "storage:/res/../../secret",
        "file:///etc/passwd",
        "unknown:/res/a.png",
        "C:\\Windows\\system.ini",
        "",
        "?ver=1",
        "./.",
        "storage:/",
    };
    for (const char* location : refused) {
        EXPECT_FALSE(files.resolve(location)) << location;
    }
    EXPECT_FALSE(files.resolve(std::string_view("res/a\0b.png", 11)));
}

TEST(LocalFiles, TellsHttpLocationsApartWithoutRegardToCase) {
    EXPECT_TRUE(LocalFiles::isHttp("http://cdn/res/a.png"));
    EXPECT_TRUE(LocalFiles::isHttp("HTTPS://cdn/res/a.png"));
    EXPECT_FALSE(LocalFiles::isHttp("res/http://a.png"));
    EXPECT_FALSE(LocalFiles::isHttp("ftp://cdn/a.png"));
    EXPECT_FALSE(LocalFiles::isHttp("http:/cdn"));
}
