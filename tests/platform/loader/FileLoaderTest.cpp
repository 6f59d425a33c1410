/*
 * Runs single loaders of several kinds against files in temporary folders and checks their status,
 * content, sizes and failure messages. A test writes its files, creates a loader through the
 * queue, calls load(), and gets the outcome from the next queue.poll(). Callbacks run inside that
 * poll, and the fixture keeps the text of the latest failure for the assertions. The queue has no
 * HTTP client, so everything that succeeds here is read from disk.
 */
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/loader/XmlLoader.h"
#include "support/AtlasFile.h"
#include "support/LoaderEvents.h"
#include "support/TempFolder.h"
#include "support/UncaughtErrorCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::AtlasLoader;
using platform::FileLoader;
using platform::LoaderKind;
using platform::LoaderStatus;
using platform::LocalFiles;
using platform::XmlLoader;

namespace {

class FileLoaderTest : public ::testing::Test {
protected:
    // Loads the location and returns the loader once the queue has reported on it.
    std::shared_ptr<FileLoader> loadOnce(LoaderKind kind, const std::string& url) {
        // The estimate of 1 byte is deliberately far from most real sizes, so a later check of
        // bytesTotal() shows that the true size took its place.
        auto loader = queue.createLoader(kind, "item", url, 1);
        loader->onFail().add([this](const platform::LoadFailure& failure) { lastFailure = failure.message; });
        loader->load();
        // One poll is enough for a local file, whether it loads or fails. The failure handler has
        // to be added before this call, because this is where it runs.
        queue.poll();
        return loader;
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder storage;
    // The lambda is called on the spot because the second root must be registered before the files
    // object is handed to the queue. It reads both folders, so they must stay declared above the
    // queue.
    platform::LoaderQueue queue{nullptr, [this] {
                                    LocalFiles files(folder.path());
                                    files.addRoot("storage", storage.path());
                                    return files;
                                }()};
    // Holds the message of the last failure and is not reset by loadOnce(), so a test that loads
    // several locations may still see an earlier text.
    std::string lastFailure;
};

} // namespace

TEST_F(FileLoaderTest, PlainKindsKeepTheFileBytesUntouched) {
    std::vector<std::uint8_t> bytes;
    // The cast wraps at 256, so every byte value occurs twice; index 300, for example, gives 44.
    // Zero bytes and line ends are included, which would expose a loader that treats the content
    // as text.
    for (int i = 0; i < 512; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    folder.write("res/blob", bytes);
    for (const auto kind : {LoaderKind::Binary, LoaderKind::Image, LoaderKind::Texture, LoaderKind::Sound}) {
        // The file was written as res/blob, so the part from the question mark on must not take
        // part in the lookup.
        const auto loader = loadOnce(kind, "res/blob?ver=abc");
        EXPECT_EQ(loader->kind(), kind);
        ASSERT_EQ(loader->status(), LoaderStatus::Completed) << lastFailure;
        EXPECT_EQ(loader->bytes(), bytes);
        EXPECT_EQ(loader->bytesLoaded(), 512);
        EXPECT_EQ(loader->bytesTotal(), 512);
    }
}

TEST_F(FileLoaderTest, ReadsFilesBelowARegisteredSchemeFolder) {
    storage.write("res/new.bin", "downloaded");
    // The scheme selects the root registered under that name, and the rest is looked up below it
    // in spite of its leading slash. A path with a leading slash and no scheme is refused, as the
    // test of unreadable locations shows.
    const auto loader = loadOnce(LoaderKind::Binary, "storage:/res/new.bin?ver=9");
    ASSERT_EQ(loader->status(), LoaderStatus::Completed) << lastFailure;
    EXPECT_EQ(std::string(loader->bytes().begin(), loader->bytes().end()), "downloaded");
}

TEST_F(FileLoaderTest, XmlLoaderParsesTheDocumentAndFailsOnAnythingElse) {
    // The text starts with the three-byte UTF-8 byte order mark, which must not stop the parser,
    // and the attribute holds a character outside ASCII that must come back unchanged.
    folder.write("ok.xml", "\xEF\xBB\xBF<errors><error id=\"1\" txt=\"中\"/></errors>");
    folder.write("bad.xml", "<errors><error></errors>");
    // An empty file can be read without error, so it is the parsing that has to reject it.
    folder.write("empty.xml", "");

    const auto ok = std::dynamic_pointer_cast<XmlLoader>(loadOnce(LoaderKind::Xml, "ok.xml"));
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->status(), LoaderStatus::Completed) << lastFailure;
    EXPECT_STREQ(ok->document().child("errors").child("error").attribute("txt").value(), "中");

    for (const char* url : {"bad.xml", "empty.xml"}) {
        const auto bad = std::dynamic_pointer_cast<XmlLoader>(loadOnce(LoaderKind::Xml, url));
        EXPECT_EQ(bad->status(), LoaderStatus::Failed) << url;
        EXPECT_NE(lastFailure.find("not XML"), std::string::npos) << lastFailure;
        // A failed parse must leave neither a partial document nor the raw bytes behind.
        EXPECT_FALSE(bad->document().document_element()) << url;
        EXPECT_TRUE(bad->bytes().empty()) << url;
    }
}

TEST_F(FileLoaderTest, AtlasLoaderKeepsTheRegionsAndThePictureAndFailsOnADamagedFile) {
    folder.write("res/ui.xatf",
                 testsupport::atlasFile(R"({"regions":[{"name":"btn","x":1,"y":2,"width":3,"height":4}]})",
                                        "PNGDATA"));
    // The region has a name but no position or size. The message is expected to give its index,
    // counted from 0.
    folder.write("res/broken.xatf", testsupport::atlasFile(R"({"regions":[{"name":"btn"}]})", "PNGDATA"));

    const auto ok = std::dynamic_pointer_cast<AtlasLoader>(loadOnce(LoaderKind::Atlas, "res/ui.xatf"));
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->status(), LoaderStatus::Completed) << lastFailure;
    ASSERT_NE(ok->atlas(), nullptr);
    ASSERT_NE(ok->atlas()->region("btn"), nullptr);
    EXPECT_EQ(ok->atlas()->region("btn")->height, 4);
    EXPECT_EQ(std::string(ok->imageBytes().begin(), ok->imageBytes().end()), "PNGDATA");
    // Unloading has to release both results of the file, the regions and the picture.
    ok->unload();
    EXPECT_EQ(ok->atlas(), nullptr);
    EXPECT_TRUE(ok->imageBytes().empty());

    const auto broken =
        std::dynamic_pointer_cast<AtlasLoader>(loadOnce(LoaderKind::Atlas, "res/broken.xatf"));
    EXPECT_EQ(broken->status(), LoaderStatus::Failed);
    EXPECT_EQ(broken->atlas(), nullptr);
    EXPECT_NE(lastFailure.find("region 0"), std::string::npos) << lastFailure;
}

TEST_F(FileLoaderTest, LocationsThatCannotBeReadFailFromThePollWithTheReason) {
    // This makes res/folder exist as a directory, so the case below shows that existing is not
    // enough: it is reported just like a missing file.
    std::filesystem::create_directories(folder.path() / "res" / "folder");
    struct Case {
        const char* url;
        const char* reason;
    };
    // "no file" stands for a permitted path without a readable file. "refused" covers a path that
    // climbs out of the root, an absolute path and an unregistered scheme. The last location fails
    // because the queue was built with a null client, before any connection is tried.
    const Case cases[] = {
        {"res/missing.png", "no file"},  {"res/folder", "no file"},
        {"../outside.png", "refused"},   {"/etc/hostname", "refused"},
        {"elsewhere:/a.png", "refused"}, {"http://127.0.0.1:1/a.png", "no HTTP client"},
    };
    for (const auto& c : cases) {
        auto loader = queue.createLoader(LoaderKind::Binary, "item", c.url, 1);
        loader->onFail().add([this](const platform::LoadFailure& failure) { lastFailure = failure.message; });
        // Cleared for each case so that the message of the previous one cannot satisfy the checks
        // below.
        lastFailure.clear();
        loader->load();
        // Even a location that will be refused is still Loading at this point; load() itself does
        // not report the failure.
        EXPECT_EQ(loader->status(), LoaderStatus::Loading) << c.url;
        queue.poll();
        EXPECT_EQ(loader->status(), LoaderStatus::Failed) << c.url;
        EXPECT_NE(lastFailure.find(c.reason), std::string::npos) << c.url << ": " << lastFailure;
        EXPECT_NE(lastFailure.find(c.url), std::string::npos) << lastFailure;
    }
}

TEST_F(FileLoaderTest, ALoaderThatIsPausedOrGoneBeforeThePollReportsNothing) {
    folder.write("a.bin", "a");
    auto paused = queue.createLoader(LoaderKind::Binary, "a", "a.bin", 1);
    auto gone = queue.createLoader(LoaderKind::Binary, "b", "a.bin", 1);
    testsupport::LoaderEvents events(*paused);
    paused->load();
    gone->load();
    paused->pause();
    // Drops the test's only reference while the load is still outstanding, so the poll has to cope
    // with a loader whose owner has let go.
    gone.reset();
    queue.poll();
    EXPECT_EQ(paused->status(), LoaderStatus::Paused);
    EXPECT_TRUE(events.lines().empty());
    // A paused loader can be started again, and the next poll then delivers its result as usual.
    paused->load();
    queue.poll();
    EXPECT_EQ(paused->status(), LoaderStatus::Completed);
}

TEST_F(FileLoaderTest, TheEstimateStandsForTheSizeUntilTheFileIsIn) {
    folder.write("a.bin", std::string(40, 'a'));
    auto loader = queue.createLoader(LoaderKind::Binary, "a", "a.bin", 100);
    // An estimate of 0 is raised to 1, so a loader's estimated size is not zero even when the
    // caller knows nothing about it.
    auto unknown = queue.createLoader(LoaderKind::Binary, "b", "a.bin", 0);
    EXPECT_EQ(loader->estimatedBytes(), 100);
    EXPECT_EQ(unknown->estimatedBytes(), 1);
    EXPECT_EQ(loader->bytesTotal(), 100);
    EXPECT_EQ(loader->progress(), 0.0);
    loader->load();
    queue.poll();
    // The real 40 bytes replace the estimate of 100, so progress ends at 1.0 and not at 40/100.
    EXPECT_EQ(loader->bytesTotal(), 40);
    EXPECT_EQ(loader->progress(), 1.0);
}

TEST_F(FileLoaderTest, AThrowingCompletionEndsAloneAndTheNextLoaderOfTheSamePollCompletes) {
    testsupport::UncaughtErrorCapture errors;
    folder.write("a.bin", "a");
    folder.write("b.bin", "b");
    const auto first = queue.createLoader(LoaderKind::Binary, "first", "a.bin", 1);
    const auto second = queue.createLoader(LoaderKind::Binary, "second", "b.bin", 1);
    // The exception leaves a handler that runs inside poll(). It must reach the error capture, not
    // the caller of poll(), and the first loader must still count as completed.
    first->onComplete().add([] { throw std::runtime_error("the window is gone"); });
    bool secondDone = false;
    second->onComplete().add([&] { secondDone = true; });
    first->load();
    second->load();
    queue.poll();
    EXPECT_EQ(first->status(), LoaderStatus::Completed);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"the window is gone"});
}
