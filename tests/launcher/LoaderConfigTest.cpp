/*
 * Checks how the loader configuration is rewritten in place: each entry gets its resolved address
 * and size, each group the sum of its entries, and the code libraries come back as the return
 * value. A small XML document with outdated sizes goes in together with a launcher that answers
 * from a fixed table. Entries inside and outside that table are both present, so the fallback for
 * unlisted resources is covered too.
 */
#include "launcher/LoaderConfig.h"

#include "global/ILauncher.h"
#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>
#include <map>

using testsupport::ZlibXmlBuilder;
using vexar::CodeLibrary;

namespace {

// Resolves from a fixed table, as the launcher does from the resource lists.
class ListedResources final : public vexar::ILauncher {
public:
    // A listed path gets a version suffix and an unlisted one comes back as it was, so the result
    // shows whether the entry was found.
    std::string getUrl(const std::string& path) const override {
        return m_sizes.contains(path) ? path + "?ver=v" : path;
    }
    // An unlisted file counts as 1, not 0, and so still adds to the sum of its group.
    std::int32_t getSize(const std::string& path) const override {
        const auto found = m_sizes.find(path);
        return found == m_sizes.end() ? 1 : found->second;
    }
    bool writeFile(std::span<const std::uint8_t>, const std::string&) override { return false; }
    void deleteFile(const std::string&) override {}
    std::optional<vexar::AccountInfo> getInfo() override { return std::nullopt; }
    void saveInfo(const std::optional<vexar::AccountInfo>&) override {}
    // Returns a reference and has no object to give, so it throws; a rewrite that reached for an
    // extension would fail the test.
    vexar::RivmoExtension& getPlatformExt() override { throw std::logic_error("unused"); }
    vexar::TolqueExtension& getTolqueExt() override { throw std::logic_error("unused"); }
    void setLoadingState(std::int32_t) override {}
    void setLoadProgress(double) override {}
    void removeLoading() override {}
    void quit(const std::string&) override {}
    vexar::ILoginGameRecorder* updateExt() const override { return nullptr; }
    std::string getIDFA() const override { return {}; }
    void hideAD() override {}

private:
    std::map<std::string, std::int32_t> m_sizes = {{"lib/vxrdsdll_en.swf", 300},
                                                   {"lib/vxrClient.swf", 500},
                                                   {"res/ui/common.swf", 40},
                                                   {"res/f.dat", 2}};
};

// The sizes "9" and "7" are deliberately wrong, to show that existing values are overwritten,
// while entries without the attribute must gain one. The image in the second group is missing from
// the table.
pugi::xml_document configuration() {
    ZlibXmlBuilder config("loaders");
    auto code = ZlibXmlBuilder::add(config.root(), "group", {{"name", "compgroup"}});
    ZlibXmlBuilder::add(code, "binary",
                        {{"name", "data"}, {"url", "lib/vxrdsdll_en.swf"}, {"estimatedBytes", "9"}});
    ZlibXmlBuilder::add(code, "binary", {{"name", "client"}, {"url", "lib/vxrClient.swf"}});
    ZlibXmlBuilder::add(code, "binary", {{"name", "fontdata"}, {"url", "res/f.dat"}});
    auto common =
        ZlibXmlBuilder::add(config.root(), "group", {{"name", "commongroup"}, {"estimatedBytes", "7"}});
    ZlibXmlBuilder::add(common, "binary", {{"name", "commonui"}, {"url", "res/ui/common.swf"}});
    ZlibXmlBuilder::add(common, "image", {{"name", "logo"}, {"url", "res/ui/logo.png"}});
    pugi::xml_document document;
    document.load_string(config.xmlText().c_str());
    return document;
}

} // namespace

TEST(LoaderConfig, ResolvesEveryLoaderAndSumsEachGroup) {
    auto document = configuration();
    ListedResources launcher;
    vexar::LoaderConfig::rewrite(document, launcher, false);
    const auto code = document.document_element().first_child();
    // 300 + 500 + 2: the data file counts towards the group although it is no code library.
    EXPECT_STREQ(code.attribute("estimatedBytes").value(), "802");
    EXPECT_STREQ(code.first_child().attribute("url").value(), "lib/vxrdsdll_en.swf?ver=v");
    EXPECT_STREQ(code.first_child().attribute("estimatedBytes").value(), "300");
    const auto common = code.next_sibling();
    // 40 for the listed file plus 1 for the unlisted image.
    EXPECT_STREQ(common.attribute("estimatedBytes").value(), "41");
    EXPECT_STREQ(common.last_child().attribute("url").value(), "res/ui/logo.png");
    EXPECT_STREQ(common.last_child().attribute("estimatedBytes").value(), "1");
}

TEST(LoaderConfig, CodeLibrariesAreTheSwfLoadersOfTheCodeGroup) {
    ListedResources launcher;
    auto started = configuration();
    // The addresses returned are the original ones without the version suffix, even though the
    // document now holds the resolved ones. The .dat entry is left out.
    EXPECT_EQ(vexar::LoaderConfig::rewrite(started, launcher, false),
              (std::vector<CodeLibrary>{{"data", "lib/vxrdsdll_en.swf"}, {"client", "lib/vxrClient.swf"}}));
    auto adopted = configuration();
    // With the last argument true the client library is no longer reported and only the data
    // library remains.
    EXPECT_EQ(vexar::LoaderConfig::rewrite(adopted, launcher, true),
              (std::vector<CodeLibrary>{{"data", "lib/vxrdsdll_en.swf"}}));
}
