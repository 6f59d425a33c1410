// The files the sandbox's content server serves, made from the content tree at start.
#include "sandbox/ContentSite.h"
#include "sandbox/DatedTables.h"

#include "SandboxContent.h"
#include "launcher/Md5.h"
#include "support/ContentFiles.h"
#include "tablepack/TablePack.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {

using sandboxtest::inflated;
using sandboxtest::SandboxContent;
using vexar::sandbox::ContentSite;
using vexar::sandbox::DatedTables;

// Builds the inputs of a site from a tree on disk. The list is positional, so its order must
// follow the members of Sources. The version text comes back in version.txt, the host and port in
// every zone's address, and the empty last member, the start day, leaves dates as packed.
ContentSite::Sources sourcesOf(const SandboxContent& tree, const std::string& platformKey = "and_eur") {
    return {tree.content(), tree.generated(), "2016061302", "127.0.0.1", 40123, platformKey, std::nullopt};
}

std::optional<ContentSite> build(const SandboxContent& tree, std::string& error) {
    return ContentSite::build(sourcesOf(tree), error);
}

// ContentSite::file gives null for a path it does not serve. Turning that into "(none)" lets a
// comparison fail with a readable text instead of reading through a null pointer.
std::string textOf(const std::vector<std::uint8_t>* bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

// Splits at CRLF and keeps empty pieces: "a\r\nb" gives two lines, "a\r\n" gives "a" and an empty
// one, and an empty text gives one empty line. Comparing whole vectors therefore also notices a
// stray line end at the end of the resource list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) {
            break;
        }
        at = end + 2;
    }
    return lines;
}

// The parse result is not looked at: text that does not parse leaves a document in which lookups
// find nothing. pugixml answers lookups on a missing node or attribute with an empty value, so the
// caller's comparisons fail rather than crash.
pugi::xml_document xmlOf(const std::string& text) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    return document;
}

TEST(ContentSite, ServesTheVersionFileAndTheResourceListOfEveryFileButTheVersionFile) {
    SandboxContent tree;
    std::string error;
    const auto site = build(tree, error);
    ASSERT_TRUE(site) << error;

    EXPECT_EQ(textOf(site->file("version.txt")), "2016061302,2016061301,0");
    const auto list = linesOf(inflated(*site->file("filelist.bin")));
    // Reckons the expected "path,md5,size" line from the bytes the site itself serves. It suits
    // the files that are packed during the build, whose packed bytes are not spelled out here. The
    // path must be one the site serves, since the result of file() is dereferenced.
    const auto line = [&](const std::string& path) {
        return path + "," + vexar::Md5::hex(*site->file(path)) + "," +
               std::to_string(site->file(path)->size());
    };
    // The order matters: entries stand sorted by path. Files served as they are have their digest
    // and size written out, which checks the digest against fixed values and not only against the
    // same Md5 code. Neither version.txt nor filelist.bin has an entry.
    EXPECT_EQ(list, (std::vector<std::string>{
                        line("config/LoaderConfig_and_eur.bin"),
                        "layouts/common.json,26c84979853990cbff5459761faa1cba,15",
                        "layouts/common.xatf,f6080cd4deee70630594751708c25d7f,8",
                        "lib/vxrClient.swf,20110f5aff20981e8061dc49a2dafb82,14",
                        "res/wait.png,fc02edb3db14ff6eae5dcd5b22ba717f,12",
                        line("servers/serverconfig.bin"),
                    }));
    // Files are found by their exact resource path. A path that would lead to the same file by way
    // of the content directory finds nothing.
    EXPECT_EQ(site->file("../content/lib/vxrClient.swf"), nullptr);
}

TEST(ContentSite, ServesTheLoaderConfigurationPackedWithEveryLocationAResourcePath) {
    SandboxContent tree;
    std::string error;
    const auto site = build(tree, error);
    ASSERT_TRUE(site) << error;

    // The configuration has two levels, groups and the loaders in them, so the two loops collect
    // each url in document order. The comparison fails if a prefix such as generated:/ is left on
    // a url, or if an entry is lost or reordered.
    const auto config = xmlOf(inflated(*site->file("config/LoaderConfig_and_eur.bin")));
    std::vector<std::string> urls;
    for (const auto& group : config.document_element().children()) {
        for (const auto& loader : group.children()) {
            urls.push_back(loader.attribute("url").value());
        }
    }
    EXPECT_EQ(urls, (std::vector<std::string>{"lib/vxrClient.swf", "servers/serverconfig.bin",
                                              "layouts/common.json", "layouts/common.xatf"}));
    // Another attribute of a loader entry has to come through the rewriting of the urls as well.
    EXPECT_STREQ(
        config.select_node("//binary[@name='commonlayout']").node().attribute("estimatedBytes").value(), "7");
    EXPECT_EQ(textOf(site->file("layouts/common.xatf")), "VXATLAS1")
        << "a generated:/ location comes from the packed content";
}

// The client must end up at the sandbox whichever zone it picks, so the host and port given in the
// sources stand in every addr element. The number of addr elements per zone stays: "New" keeps
// two, both now the same. Attributes such as summer and opentime are checked beside them.
TEST(ContentSite, ServesTheServerListWithEveryZoneOnTheSandboxLoginServer) {
    SandboxContent tree;
    std::string error;
    const auto site = build(tree, error);
    ASSERT_TRUE(site) << error;

    const auto list = xmlOf(inflated(*site->file("servers/serverconfig.bin")));
    EXPECT_STREQ(list.document_element().attribute("summer").value(), "1");
    std::vector<std::string> zones;
    for (const auto& zone : list.document_element().children("zone")) {
        std::string addresses;
        for (const auto& address : zone.children("addr")) {
            addresses +=
                std::string(" ") + address.attribute("ip").value() + ":" + address.attribute("port").value();
        }
        zones.push_back(std::string(zone.attribute("name").value()) + addresses);
    }
    EXPECT_EQ(zones,
              (std::vector<std::string>{"Old 127.0.0.1:40123", "New 127.0.0.1:40123 127.0.0.1:40123"}));
    EXPECT_STREQ(list.select_node("//zone[@id='1']").node().attribute("opentime").value(), "100");
}

TEST(ContentSite, ServesTheDatedTablesAndTheServerListWithTheirDatesMovedToTheStartDay) {
    SandboxContent tree;
    // The start day only matters for tables the site serves, so the loader configuration is
    // replaced by one that names the two tables along with the server list.
    tree.writeLoaderConfig(R"(
  <group name="commongroup">
    <binary name="serverconfig" url="generated:/servers/serverconfig.bin"/>
    <binary name="casinoconf" url="generated:/config/casinoconf.bin"/>
    <binary name="bossconf" url="generated:/config/bossconf.bin"/>
  </group>)");
    const std::string casino = R"(<casinos begintime="2026-12-1-0-0-0" overtime="2027-1-31-23-0-0"/>)";
    // This table holds a begintime too, yet it must come out unchanged: having a date in it is not
    // enough for a table to be moved.
    const std::string boss = R"(<bossconf minute="30" begintime="2026-12-1-0-0-0"/>)";
    tree.writeGenerated("config/casinoconf.bin", vexar::TablePack::pack(casino));
    tree.writeGenerated("config/bossconf.bin", vexar::TablePack::pack(boss));
    tree.writeGenerated("servers/serverconfig.bin", vexar::TablePack::pack(R"(<servers summer="0">
  <zone id="1" name="Old" overtime="2030-07-01" opentime="1400000000"><addr ip="10.0.0.1" port="7001"/></zone>
</servers>)"));
    auto sources = sourcesOf(tree);
    // 1 February 2027 lies 36 days after the tables' sample day. So 2026-12-1 becomes 2027-1-6,
    // 2027-1-31 becomes 2027-3-8, and 2030-07-01 becomes 2030-08-06.
    sources.startDay = std::chrono::sys_days(std::chrono::year(2027) / 2 / 1);
    std::string error;
    const auto site = ContentSite::build(sources, error);
    ASSERT_TRUE(site) << error;

    const auto casinoTable = xmlOf(inflated(*site->file("config/casinoconf.bin")));
    const auto root = casinoTable.document_element();
    EXPECT_STREQ(root.attribute("begintime").value(), "2027-1-6-0-0-0");
    EXPECT_STREQ(root.attribute("overtime").value(), "2027-3-8-23-0-0");
    EXPECT_EQ(inflated(*site->file("config/bossconf.bin")), boss) << "a table without dated rows as packed";
    // The server list goes through two changes in one build, dates and addresses. Checking both on
    // the same zone shows that neither undoes the other.
    const auto serverList = xmlOf(inflated(*site->file("servers/serverconfig.bin")));
    const auto zone = serverList.select_node("//zone").node();
    EXPECT_STREQ(zone.attribute("overtime").value(), "2030-08-06") << "the new-server activities' end";
    EXPECT_STREQ(zone.attribute("opentime").value(), "1400000000") << "seconds are no date";
    EXPECT_STREQ(zone.child("addr").attribute("ip").value(), "127.0.0.1");

    // The same tree is built again with no start day, and the table must then hold its packed
    // text, dates included.
    sources.startDay.reset();
    const auto asPacked = ContentSite::build(sources, error);
    ASSERT_TRUE(asPacked) << error;
    EXPECT_EQ(inflated(*asPacked->file("config/casinoconf.bin")), casino) << "without a start day";

    // Moving dates means unpacking the table first, so with a start day set, bytes that do not
    // unpack make the whole build fail. The error names the table's resource path so that the
    // broken file can be found.
    tree.writeGenerated("config/casinoconf.bin", {'n', 'o', 't'});
    sources.startDay = std::chrono::sys_days(std::chrono::year(2027) / 2 / 1);
    EXPECT_FALSE(ContentSite::build(sources, error));
    EXPECT_NE(error.find("config/casinoconf.bin is not packed XML"), std::string::npos) << error;
}

TEST(ContentSite, TheEditionsKeyNamesTheBasePathAndTheLoaderConfigurationAsTheLauncherLooksForIt) {
    // The base path takes the key as it stands, but the name of the loader configuration does not
    // always: "xiaomi" has its own base path and yet uses LoaderConfig_and.bin. Deriving one from
    // the other would break that edition.
    const struct {
        const char* platformKey;
        const char* basePath;
        const char* loaderConfig;
    } editions[] = {
        {"tolque", "android/tolque/", "config/LoaderConfig_tolque.bin"},
        {"and_eur", "android/and_eur/", "config/LoaderConfig_and_eur.bin"},
        {"xiaomi", "android/xiaomi/", "config/LoaderConfig_and.bin"},
    };
    for (const auto& edition : editions) {
        SandboxContent tree;
        std::string error;
        const auto site = ContentSite::build(sourcesOf(tree, edition.platformKey), error);
        ASSERT_TRUE(site) << edition.platformKey << ": " << error;
        EXPECT_EQ(site->basePath(), edition.basePath);
        EXPECT_EQ(site->loaderConfigPath(), edition.loaderConfig);
        const auto* config = site->file(edition.loaderConfig);
        ASSERT_NE(config, nullptr) << edition.loaderConfig;
        EXPECT_NE(inflated(*config).find("lib/vxrClient.swf"), std::string::npos) << edition.platformKey;
        // The comma after the path makes the match end where the path ends in a list line, so a
        // longer path that merely begins the same does not count.
        EXPECT_NE(inflated(*site->file("filelist.bin")).find(std::string(edition.loaderConfig) + ","),
                  std::string::npos)
            << edition.platformKey;
    }
}

// The key becomes part of the base path and of a file name. The build refuses an empty key and
// keys with dots, slashes, backslashes, capitals or spaces, whereas the editions above use
// lower-case letters and underscores.
TEST(ContentSite, RefusesAPlatformKeyThatWouldChangeItsPaths) {
    for (const char* key : {"", "../and_eur", "and/eur", "and_eur/", "And_Eur", "and eur", "and\\eur"}) {
        SandboxContent tree;
        std::string error;
        EXPECT_FALSE(ContentSite::build(sourcesOf(tree, key), error)) << key;
        EXPECT_NE(error.find("refused platform key"), std::string::npos) << key << ": " << error;
    }
}

// One way to spoil a complete content tree: what names the row in a failure message, change does
// the damage, and reason is a piece of the error that the build must then report.
struct Refusal {
    const char* what;
    std::function<void(const SandboxContent&)> change;
    const char* reason;
};

TEST(ContentSite, RefusesContentItCannotServeWholeOrSafely) {
    const std::vector<Refusal> refusals = {
        {"no loader configuration",
         [](const SandboxContent& t) { t.removeContent("config/LoaderConfig_and_eur.xml"); }, "cannot read"},
        {"a named file is missing", [](const SandboxContent& t) { t.removeContent("lib/vxrClient.swf"); },
         "vxrClient.swf"},
        {"a location climbs out",
         [](const SandboxContent& t) {
             // The first ".." only leads back from res to the content root; the second one leaves
             // it. A location may therefore not be judged by its beginning alone.
             t.writeLoaderConfig(R"(<group><binary name="x" url="res/../../secret"/></group>)");
         },
         "refused location \"res/../../secret\""},
        {"an absolute location",
         [](const SandboxContent& t) {
             t.writeLoaderConfig(R"(<group><binary name="x" url="/etc/passwd"/></group>)");
         },
         "refused location \"/etc/passwd\""},
        {"a packed location climbs out",
         [](const SandboxContent& t) {
             // The check also holds for what follows the generated:/ prefix, and the error quotes
             // the location as written, prefix included.
             t.writeLoaderConfig(R"(<group><binary name="x" url="generated:/../x"/></group>)");
         },
         "refused location \"generated:/../x\""},
        {"a listed location climbs out",
         [](const SandboxContent& t) { t.writeContent("sandbox/resources.txt", "../x\n"); },
         "refused location \"../x\""},
        {"two files for one path",
         [](const SandboxContent& t) {
             // The loader configuration already names lib/vxrClient.swf. Without its prefix the
             // listed location has the same resource path but means a file in the other tree, so
             // the site cannot tell which one to serve and refuses both.
             t.writeContent("sandbox/resources.txt", "generated:/lib/vxrClient.swf\n");
         },
         "two files for the resource path lib/vxrClient.swf"},
        {"a server list that is not packed",
         [](const SandboxContent& t) {
             // The bytes are well-formed XML, just not packed. The server list has to be unpacked
             // for its addresses to be replaced, so this fails even with no start day.
             t.writeGenerated("servers/serverconfig.bin", {'<', 'x', '/', '>'});
         },
         "the server list is not packed XML"},
        {"no version template", [](const SandboxContent& t) { t.removeContent("sandbox/version.txt"); },
         "version.txt"},
    };
    // Each row gets a fresh tree, so the damage of one row cannot cause the refusal of the next.
    // The reason is checked too, because a build that fails for some other cause would otherwise
    // pass.
    for (const auto& refusal : refusals) {
        SandboxContent tree;
        refusal.change(tree);
        std::string error;
        EXPECT_FALSE(build(tree, error)) << refusal.what;
        EXPECT_NE(error.find(refusal.reason), std::string::npos) << refusal.what << ": " << error;
    }
}

// The sample content is what `make run` and the end-to-end tests serve: every file the loader
// configuration names must be there.
TEST(ContentSite, TheSampleContentMakesASiteWithEveryFileTheLoaderConfigurationNames) {
    std::string error;
    // The start day is today, so the served dates differ from one day to the next. Nothing below
    // may depend on a date.
    const auto site = ContentSite::build(
        {testsupport::contentPath(), testsupport::generatedContentPath(), "2016061302", "127.0.0.1", 40123,
         "and_eur", DatedTables::dayOf(std::time(nullptr))},
        error);
    ASSERT_TRUE(site) << error;

    const auto config = xmlOf(inflated(*site->file("config/LoaderConfig_and_eur.bin")));
    std::size_t named = 0;
    // The path selects elements with a url at the third level, the loaders inside the groups. Each
    // url must be a key that file() knows exactly as it is written.
    for (const auto& loader : config.select_nodes("/*/*/*[@url]")) {
        ++named;
        EXPECT_NE(site->file(loader.node().attribute("url").value()), nullptr)
            << loader.node().attribute("url").value();
    }
    // Keeps the loop from passing on nothing: if the path above matched no element, no url would
    // be checked at all.
    EXPECT_GT(named, 30u);
    EXPECT_NE(site->file("res/ui_en/common/wait.swf"), nullptr);
    const auto list = inflated(*site->file("filelist.bin"));
    EXPECT_NE(list.find("servers/serverconfig.bin,"), std::string::npos);
    EXPECT_NE(list.find("lib/vxrClient.swf,"), std::string::npos);
}

} // namespace
