#include "configs/LoaderQueueTableSource.h"

#include "configs/CostConfig.h"
#include "configs/WordFilterConfig.h"
#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "models/vo/CostVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "support/PollUntil.h"
#include "support/TempFolder.h"
#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace vexar {
namespace {

using testsupport::ZlibXmlBuilder;

class LoaderQueueTableSourceTest : public ::testing::Test {
protected:
    LoaderQueueTableSourceTest() {
        folder.write("config/costconfig.bin",
                     ZlibXmlBuilder::compress(R"(<costs><cost id="EGG_A" type="2" count="20000"/></costs>)"));
        folder.write("config/wordfilterconf.bin", ZlibXmlBuilder::compress("abc\r\nxyz"));
        folder.write("config/notice.bin", "kept");
        ZlibXmlBuilder config("loaders");
        auto common = ZlibXmlBuilder::add(config.root(), "group", {{"name", "commongroup"}});
        for (const char* loader : {"costconfig", "wordfilterconf", "notice"}) {
            ZlibXmlBuilder::add(common, "binary",
                                {{"name", loader}, {"url", std::string("config/") + loader + ".bin"}});
        }
        EXPECT_TRUE(queue.addConfiguration(config.compressed()));
        const auto group = queue.group("commongroup");
        group->load();
        EXPECT_TRUE(testsupport::pollUntil(
            [&] { return group->status() == platform::LoaderStatus::Completed; }, [&] { queue.poll(); }));
    }

    // A container whose tables read through a source over the queue.
    platform::Container& containerWith(std::shared_ptr<LoaderQueueTableSource> source) {
        container = std::make_unique<platform::Container>(
            root, platform::ViewGroups{}, std::vector{platform::BeanAddition::as<TableSource>(source)});
        return *container;
    }

    testsupport::TempFolder folder;
    platform::LoaderQueue queue{nullptr, platform::LocalFiles(folder.path())};
    platform::EventDispatcher root;
    std::unique_ptr<platform::Container> container;
};

TEST_F(LoaderQueueTableSourceTest, TablesReadTheCompletedLoadersAndDisposeThem) {
    auto& beans = containerWith(std::make_shared<LoaderQueueTableSource>(queue));
    const auto costs = std::make_shared<CostConfig>();
    const auto words = std::make_shared<WordFilterConfig>();
    beans.addBean(platform::BeanAddition::of(costs));
    beans.addBean(platform::BeanAddition::of(words));

    EXPECT_EQ(costs->getCostByID("EGG_A")->count, 20000);
    EXPECT_FALSE(words->check("ABC"));
    // Read tables leave their groups and free their bytes; other loaders stay.
    EXPECT_EQ(queue.loader("costconfig"), nullptr);
    EXPECT_EQ(queue.loader("wordfilterconf"), nullptr);
    EXPECT_EQ(queue.content("costconfig"), nullptr);
    ASSERT_NE(queue.content("notice"), nullptr);
    EXPECT_EQ(queue.group("commongroup")->children().size(), 1u);
}

TEST_F(LoaderQueueTableSourceTest, ReleasingALoaderThatIsNotThereDoesNothing) {
    LoaderQueueTableSource source(queue);
    source.release("nosuchloader");
    EXPECT_EQ(queue.group("commongroup")->children().size(), 3u);
    EXPECT_EQ(source.content("nosuchloader"), nullptr);
}

// Resolves the paths it lists, as the launcher does from the resource lists.
class ListingLauncher final : public ILauncher {
public:
    std::string getUrl(const std::string& path) const override {
        return path == "res/skill/skill1.png" ? "storage:/" + path + "?ver=ab12" : path;
    }
    std::int32_t getSize(const std::string&) const override { return 1; }
    bool writeFile(std::span<const std::uint8_t>, const std::string&) override { return false; }
    void deleteFile(const std::string&) override {}
    std::optional<AccountInfo> getInfo() override { return std::nullopt; }
    void saveInfo(const std::optional<AccountInfo>&) override {}
    RivmoExtension& getPlatformExt() override { throw std::logic_error("unused"); }
    TolqueExtension& getTolqueExt() override { throw std::logic_error("unused"); }
    void setLoadingState(std::int32_t) override {}
    void setLoadProgress(double) override {}
    void removeLoading() override {}
    void quit(const std::string&) override {}
    ILoginGameRecorder* updateExt() const override { return nullptr; }
    std::string getIDFA() const override { return {}; }
    void hideAD() override {}
};

TEST_F(LoaderQueueTableSourceTest, ResolvesPathsThroughTheLauncherOnceThereIsOne) {
    const LoaderQueueTableSource source(queue);
    EXPECT_EQ(source.getUrl("res/skill/skill1.png"), "res/skill/skill1.png");

    ListingLauncher launcher;
    GlobalConfig::g_Loader = &launcher;
    EXPECT_EQ(source.getUrl("res/skill/skill1.png"), "storage:/res/skill/skill1.png?ver=ab12");
    EXPECT_EQ(source.getUrl("res/skill/skill2.png"), "res/skill/skill2.png");
}

} // namespace
} // namespace vexar
