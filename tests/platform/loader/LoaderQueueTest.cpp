#include "platform/loader/LoaderQueue.h"

#include "platform/http/HttpClient.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/XmlLoader.h"
#include "platform/time/Clock.h"
#include "support/ContentServer.h"
#include "support/LoaderEvents.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"
#include "support/TempFolder.h"
#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>

using platform::FileLoader;
using platform::LoaderGroup;
using platform::LoaderKind;
using platform::LoaderStatus;
using platform::LocalFiles;
using platform::LogLevel;
using testsupport::ZlibXmlBuilder;
using Lines = std::vector<std::string>;

namespace {

std::vector<std::string> childNames(const LoaderGroup& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children()) {
        names.push_back(child->name());
    }
    return names;
}

// The configuration most tests read: two groups with one loader of every kind between them.
std::vector<std::uint8_t> sampleConfiguration() {
    ZlibXmlBuilder config("loaders");
    auto common =
        ZlibXmlBuilder::add(config.root(), "group",
                            {{"name", "commongroup"}, {"maxConnections", "1"}, {"estimatedBytes", "350"}});
    ZlibXmlBuilder::add(
        common, "binary",
        {{"name", "errorconfig"}, {"url", "config/errorconfig.bin"}, {"estimatedBytes", "100"}});
    ZlibXmlBuilder::add(common, "xml", {{"name", "serverlist"}, {"url", "config/servers.xml"}});
    ZlibXmlBuilder::add(common, "atlas",
                        {{"name", "commonui"}, {"url", "res/ui/common.xatf"}, {"estimatedBytes", "250"}});
    auto fight =
        ZlibXmlBuilder::add(config.root(), "group", {{"name", "fightgroup"}, {"skipFailed", "false"}});
    ZlibXmlBuilder::add(fight, "image", {{"name", "bg01"}, {"url", "res/bg/bg01.png"}});
    ZlibXmlBuilder::add(fight, "texture", {{"name", "vexar3"}, {"url", "res/vexar/vexar3.png"}});
    ZlibXmlBuilder::add(fight, "sound", {{"name", "skill"}, {"url", "res/sound/skill.mp3"}});
    return config.compressed();
}

class LoaderQueueTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    platform::LoaderQueue queue{nullptr, LocalFiles(folder.path())};
};

} // namespace

TEST_F(LoaderQueueTest, ReadsGroupsAndLoadersInTheirOrderWithTheirSettings) {
    ASSERT_TRUE(queue.addConfiguration(sampleConfiguration()));
    EXPECT_EQ(childNames(queue.root()), (Lines{"commongroup", "fightgroup"}));

    const auto common = queue.group("commongroup");
    ASSERT_TRUE(common);
    EXPECT_EQ(childNames(*common), (Lines{"errorconfig", "serverlist", "commonui"}));
    EXPECT_EQ(common->maxConnections(), 1);
    EXPECT_TRUE(common->skipFailed());
    EXPECT_EQ(common->bytesTotal(), 351);

    const auto fight = queue.group("fightgroup");
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->maxConnections(), 2);
    EXPECT_FALSE(fight->skipFailed());

    const struct {
        const char* name;
        LoaderKind kind;
        const char* url;
        std::int64_t estimate;
    } expected[] = {
        {"errorconfig", LoaderKind::Binary, "config/errorconfig.bin", 100},
        {"serverlist", LoaderKind::Xml, "config/servers.xml", 1},
        {"commonui", LoaderKind::Atlas, "res/ui/common.xatf", 250},
        {"bg01", LoaderKind::Image, "res/bg/bg01.png", 1},
        {"vexar3", LoaderKind::Texture, "res/vexar/vexar3.png", 1},
        {"skill", LoaderKind::Sound, "res/sound/skill.mp3", 1},
    };
    for (const auto& e : expected) {
        const auto loader = queue.find<FileLoader>(e.name);
        ASSERT_TRUE(loader) << e.name;
        EXPECT_EQ(loader->kind(), e.kind) << e.name;
        EXPECT_EQ(loader->url(), e.url) << e.name;
        EXPECT_EQ(loader->estimatedBytes(), e.estimate) << e.name;
        EXPECT_EQ(loader->status(), LoaderStatus::Ready) << e.name;
    }
    EXPECT_TRUE(queue.find<platform::XmlLoader>("serverlist"));
    EXPECT_TRUE(queue.find<platform::AtlasLoader>("commonui"));
}

TEST_F(LoaderQueueTest, LeavesOutTheKindsItIsNotToldAbout) {
    ASSERT_TRUE(queue.addConfiguration(sampleConfiguration(),
                                       {LoaderKind::Xml, LoaderKind::Binary, LoaderKind::Image}));
    EXPECT_EQ(childNames(*queue.group("commongroup")), (Lines{"errorconfig", "serverlist"}));
    EXPECT_EQ(childNames(*queue.group("fightgroup")), (Lines{"bg01"}));
    EXPECT_EQ(queue.loader("vexar3"), nullptr);
}

TEST_F(LoaderQueueTest, ReportsAndLeavesOutWhatItCannotUse) {
    testsupport::LogCapture log;
    ZlibXmlBuilder config("anything");
    ZlibXmlBuilder::add(config.root(), "binary", {{"name", "stray"}, {"url", "a.bin"}});
    ZlibXmlBuilder::add(config.root(), "group", {{"url", "nameless"}});
    auto g = ZlibXmlBuilder::add(config.root(), "group",
                                 {{"name", "g"}, {"maxConnections", "0"}, {"skipFailed", "maybe"}});
    ZlibXmlBuilder::add(g, "movie", {{"name", "intro"}, {"url", "intro.swf"}});
    ZlibXmlBuilder::add(g, "binary", {{"name", "nourl"}});
    ZlibXmlBuilder::add(g, "binary", {{"name", "a"}, {"url", "a.bin"}, {"estimatedBytes", "12kb"}});
    ZlibXmlBuilder::add(g, "binary", {{"name", "a"}, {"url", "a2.bin"}, {"estimatedBytes", "-5"}});
    ZlibXmlBuilder::add(g, "group", {{"name", "nested"}});
    ZlibXmlBuilder::add(g, "binary", {{"url", "unnamed.bin"}});
    g.append_child(pugi::node_comment).set_value("a comment is fine");

    ASSERT_TRUE(queue.addConfiguration(config.compressed()));
    const auto group = queue.group("g");
    ASSERT_TRUE(group);
    EXPECT_EQ(childNames(*group), (Lines{"a", "a", ""}));
    EXPECT_EQ(group->maxConnections(), 2);
    EXPECT_TRUE(group->skipFailed());
    EXPECT_EQ(queue.find<FileLoader>("a")->url(), "a.bin");
    EXPECT_EQ(queue.find<FileLoader>("a")->estimatedBytes(), 1);
    EXPECT_EQ(queue.loader("stray"), nullptr);
    EXPECT_EQ(queue.loader("intro"), nullptr);
    EXPECT_EQ(queue.loader("nourl"), nullptr);
    for (const char* text :
         {"<binary> directly below the root", "group without a name", "<movie>",
          "\"nourl\" in group g has no url", "12kb", "-5", "maxConnections=\"0\"", "skipFailed=\"maybe\"",
          "name a is used twice", "<group>, which is no loader kind"}) {
        EXPECT_TRUE(log.contains(LogLevel::Warning, text)) << text;
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(LoaderQueueTest, ADamagedConfigurationIsLoggedAndAddsNothing) {
    const auto good = sampleConfiguration();
    const std::string xml = "<loaders><group name=\"g\"><binary name=\"a\" url=\"a\"/></group></loaders>";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"empty", {}, "cannot be read"},
        {"plain XML, not packed", std::vector<std::uint8_t>(xml.begin(), xml.end()), "cannot be read"},
        {"truncated",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
         "truncated"},
        {"packed text that is not XML", ZlibXmlBuilder::compress("groups: [commongroup]"), "not XML"},
        {"packed XML cut short", ZlibXmlBuilder::compress(xml.substr(0, xml.size() - 12)), "not XML"},
        {"packed nothing", ZlibXmlBuilder::compress(""), "not XML"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        platform::LoaderQueue fresh(nullptr, LocalFiles(folder.path()));
        EXPECT_FALSE(fresh.addConfiguration(c.bytes)) << c.what;
        EXPECT_TRUE(fresh.root().children().empty()) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged)) << c.what;
        EXPECT_EQ(fresh.group("g"), nullptr) << c.what;
    }
}

TEST_F(LoaderQueueTest, FindsLoadersByNameAnywhereAndContentOnlyOnceCompleted) {
    ASSERT_TRUE(queue.addConfiguration(sampleConfiguration()));
    const auto fight = queue.group("fightgroup");
    auto mapgroup = LoaderGroup::create("mapgroup", {1, false});
    fight->append(mapgroup);
    const auto art = queue.createLoader(LoaderKind::Atlas, "vexar7", "res/vexar/vexar7.xatf", 10);
    mapgroup->append(art);
    const auto icons = queue.createGroup("icongroup");

    EXPECT_EQ(queue.loader("vexar7"), art);
    EXPECT_EQ(queue.group("mapgroup"), mapgroup);
    EXPECT_EQ(queue.group("icongroup"), icons);
    EXPECT_EQ(queue.root().children().back(), icons);
    EXPECT_EQ(queue.group("nosuchgroup"), nullptr);
    EXPECT_EQ(queue.group("vexar7"), nullptr);
    EXPECT_EQ(queue.loader("nosuchloader"), nullptr);

    folder.write("config/errorconfig.bin", "rows");
    EXPECT_EQ(queue.content("errorconfig"), nullptr);
    queue.find<FileLoader>("errorconfig")->load();
    EXPECT_EQ(queue.content("errorconfig"), nullptr);
    queue.poll();
    ASSERT_NE(queue.content("errorconfig"), nullptr);
    EXPECT_EQ(*queue.content("errorconfig"), std::vector<std::uint8_t>({'r', 'o', 'w', 's'}));
    EXPECT_EQ(queue.content("commongroup"), nullptr);
    EXPECT_EQ(queue.content("nosuchloader"), nullptr);
}

TEST_F(LoaderQueueTest, GroupsOfAConfigurationCanBeAppendedToAnotherAndStillBeFound) {
    ASSERT_TRUE(queue.addConfiguration(sampleConfiguration()));
    const auto common = queue.group("commongroup");
    const auto fight = queue.group("fightgroup");
    ASSERT_TRUE(common->append(fight));
    EXPECT_EQ(queue.group("fightgroup"), fight);
    EXPECT_EQ(fight->parents().size(), 2u);
    EXPECT_EQ(childNames(queue.root()), (Lines{"commongroup", "fightgroup"}));
}

// The queue against the loopback content server.
class LoaderQueueOverHttpTest : public ::testing::Test {
protected:
    bool pollUntil(const std::function<bool()>& done) {
        return testsupport::pollUntil(done, [this] {
            http.waitForActivity(10);
            http.poll();
            queue.poll();
        });
    }

    testsupport::ContentServer server;
    platform::ManualClock clock;
    platform::HttpClient http{clock};
    testsupport::TempFolder folder;
    platform::LoaderQueue queue{&http, LocalFiles(folder.path())};
};

TEST_F(LoaderQueueOverHttpTest, AConfiguredGroupDownloadsInOrderOneAtATimeWithBytesIntact) {
    std::vector<std::uint8_t> blob;
    for (int i = 0; i < 70'000; ++i) {
        blob.push_back(static_cast<std::uint8_t>(i * 31));
    }
    server.addFile("res/a.bin", blob);
    server.addFile("res/b.bin", "second");
    server.addFile("res/c.bin", "third");
    ZlibXmlBuilder config("loaders");
    auto update = ZlibXmlBuilder::add(config.root(), "group",
                                      {{"name", "update"}, {"maxConnections", "1"}, {"skipFailed", "false"}});
    for (const char* name : {"a", "b", "c"}) {
        ZlibXmlBuilder::add(update, "binary",
                            {{"name", name}, {"url", server.url(std::string("res/") + name + ".bin?sig=x")}});
    }
    server.addFile("config/loader.bin", config.compressed());

    const auto configLoader =
        queue.createLoader(LoaderKind::Binary, "config", server.url("config/loader.bin"));
    configLoader->load();
    ASSERT_TRUE(pollUntil([&] { return configLoader->status() != LoaderStatus::Loading; }));
    ASSERT_TRUE(queue.addConfiguration(configLoader->bytes()));
    const auto group = queue.group("update");
    ASSERT_TRUE(group);
    testsupport::LoaderEvents events(*group);
    group->onChildComplete().add([&](const std::shared_ptr<FileLoader>&) {
        EXPECT_LE(std::count_if(group->children().begin(), group->children().end(),
                                [](const auto& child) { return child->status() == LoaderStatus::Loading; }),
                  1);
    });

    group->load();
    ASSERT_TRUE(pollUntil([&] { return group->status() != LoaderStatus::Loading; }));
    EXPECT_EQ(group->status(), LoaderStatus::Completed);
    EXPECT_EQ(*queue.content("a"), blob);
    EXPECT_EQ(*queue.content("c"), std::vector<std::uint8_t>({'t', 'h', 'i', 'r', 'd'}));
    Lines order;
    for (const auto& request : server.requests()) {
        order.push_back(request.path + "?" + request.query);
    }
    EXPECT_EQ(order, (Lines{"config/loader.bin?", "res/a.bin?sig=x", "res/b.bin?sig=x", "res/c.bin?sig=x"}));
    EXPECT_EQ(events.count("child a") + events.count("child b") + events.count("child c"), 3u);
    ASSERT_FALSE(events.progress().empty());
    EXPECT_EQ(events.progress().back(), 1.0);
}

TEST_F(LoaderQueueOverHttpTest, AMissingFileIsAChildFailureAndFailsAGroupThatDoesNotSkip) {
    server.addFile("res/a.bin", "a");
    server.addFile("res/c.bin", "c");
    auto skipping = queue.createGroup("skipping", {1, true});
    auto strict = queue.createGroup("strict", {1, false});
    for (const auto& group : {skipping, strict}) {
        for (const char* name : {"a", "b", "c"}) {
            group->append(queue.createLoader(LoaderKind::Binary, group->name() + name,
                                             server.url(std::string("res/") + name + ".bin")));
        }
    }
    testsupport::LoaderEvents skippingEvents(*skipping);
    testsupport::LoaderEvents strictEvents(*strict);
    std::string failure;
    strict->onFail().add([&](const platform::LoadFailure& f) { failure = f.message; });

    skipping->load();
    strict->load();
    ASSERT_TRUE(pollUntil([&] {
        return skipping->status() != LoaderStatus::Loading && strict->status() != LoaderStatus::Loading;
    }));
    EXPECT_EQ(skipping->status(), LoaderStatus::Completed);
    EXPECT_EQ(skippingEvents.count("child-fail skippingb"), 1u);
    EXPECT_EQ(strict->status(), LoaderStatus::Failed);
    EXPECT_EQ(strictEvents.count("fail strictb"), 1u);
    EXPECT_EQ(strict->child("strictc")->status(), LoaderStatus::Ready);
    EXPECT_NE(failure.find("404"), std::string::npos) << failure;
    EXPECT_EQ(server.requestCount("res/c.bin"), 1u);
}

TEST_F(LoaderQueueOverHttpTest, PausingAbortsTheTransferAndRestartFetchesTheFileAgain) {
    server.addHeld("res/big.bin", "big");
    const auto group = queue.createGroup("update", {1, false});
    const auto big = queue.createLoader(LoaderKind::Binary, "big", server.url("res/big.bin"));
    group->append(big);
    testsupport::LoaderEvents events(*group);

    group->load();
    ASSERT_TRUE(pollUntil([&] { return server.requestCount("res/big.bin") == 1; }));
    group->pause();
    EXPECT_EQ(big->status(), LoaderStatus::Paused);
    EXPECT_EQ(http.activeCount(), 0u);

    server.releaseHeld();
    group->load();
    ASSERT_TRUE(pollUntil([&] { return group->status() == LoaderStatus::Completed; }));
    EXPECT_EQ(server.requestCount("res/big.bin"), 2u);
    EXPECT_EQ(events.count("child big"), 1u);
    EXPECT_EQ(std::string(big->bytes().begin(), big->bytes().end()), "big");
}

TEST_F(LoaderQueueOverHttpTest, DisposingTheQueueWhileFilesDownloadAbortsThem) {
    server.addHeld("res/big.bin", "big");
    {
        platform::LoaderQueue shortLived(&http, LocalFiles(folder.path()));
        const auto group = shortLived.createGroup("g");
        group->append(shortLived.createLoader(LoaderKind::Binary, "big", server.url("res/big.bin")));
        group->load();
        ASSERT_TRUE(pollUntil([&] { return server.requestCount("res/big.bin") == 1; }));
        EXPECT_EQ(http.activeCount(), 1u);
    }
    EXPECT_EQ(http.activeCount(), 0u);
    server.releaseHeld();
}
