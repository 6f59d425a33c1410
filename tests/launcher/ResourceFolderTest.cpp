/*
 * Checks the storage folder on a real temporary directory, and the disk layer beneath it. Writes
 * are either complete or leave the old content in place, and paths that lead out of the folder are
 * refused by every operation. A failed write also tells whether the whole storage is at fault or
 * just the one file; a fake disk plays the full and the read-only device. The tests at the end
 * check that distinction on the error codes themselves.
 */
#include "launcher/ResourceFolder.h"

#include "FakeStorageDisk.h"
#include "TestBytes.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <gtest/gtest.h>

using launchertest::bytesOf;
using vexar::ResourceFolder;
using vexar::StorageDisk;

namespace {

class ResourceFolderTest : public ::testing::Test {
protected:
    // Must come before the folder, whose initialiser uses its path. The storage lies one level
    // below, so "../outside.txt" names a real file that the tests can watch.
    testsupport::TempFolder outer;
    ResourceFolder folder{outer.path() / "storage"};
};

} // namespace

TEST_F(ResourceFolderTest, WritesWholeFilesMakingTheirFoldersAndReplacesOldOnes) {
    EXPECT_TRUE(folder.writeFile(bytesOf("first"), "res/ui/deep/a.png"));
    // Backslashes count as separators, so this replaces the file written above instead of adding a
    // second one.
    EXPECT_TRUE(folder.writeFile(bytesOf("2nd"), "res\\ui\\deep\\a.png"));
    EXPECT_EQ(folder.readFile("res/ui/deep/a.png"), bytesOf("2nd"));
    EXPECT_TRUE(folder.exists("res/ui/deep/a.png"));
    // A folder does not count as an existing file.
    EXPECT_FALSE(folder.exists("res/ui/deep"));
    // No side file stays behind.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.root())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(ResourceFolderTest, NothingOutsideTheFolderIsWrittenReadOrDeleted) {
    outer.write("outside.txt", "keep");
    testsupport::LogCapture log;
    // A parent step at the start, one hidden behind a subfolder, an absolute path, an empty path
    // and a drive letter.
    for (const char* path : {"../outside.txt", "res/../../outside.txt", "/etc/hostname", "", "C:/x.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(folder.writeFile(bytesOf("bad"), path));
        EXPECT_EQ(folder.readFile(path), std::nullopt);
        EXPECT_FALSE(folder.exists(path));
        // The delete calls report nothing, so their refusal shows in outside.txt still being there
        // after the loop.
        folder.deleteFile(path);
        folder.deleteFolder(path);
    }
    EXPECT_TRUE(std::filesystem::exists(outer.path() / "outside.txt"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "refused to write \"../outside.txt\""));
}

TEST_F(ResourceFolderTest, AFileThatCannotBeWrittenLeavesTheOldContent) {
    // A folder with the name of the target file makes the write fail on a healthy disk.
    std::filesystem::create_directories(folder.root() / "res/a.png");
    testsupport::LogCapture log;
    const auto written = folder.writeFile(bytesOf("new"), "res/a.png");
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.storageFault()) << "one file in the way is not the storage's fault";
    EXPECT_TRUE(std::filesystem::is_directory(folder.root() / "res/a.png"));
    // The content goes to a side file with this ending first; it has to be removed when the write
    // fails.
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "res/a.png.writing"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "cannot write"));
}

TEST_F(ResourceFolderTest, DeletesFilesAndFoldersThatAreThereAndIgnoresTheOthers) {
    folder.writeFile(bytesOf("a"), "res/ui/a.png");
    folder.writeFile(bytesOf("b"), "res/ui/b.png");
    folder.deleteFile("res/ui/a.png");
    folder.deleteFile("res/ui/none.png");
    // deleteFile leaves a folder alone, which is why b.png is still there below.
    folder.deleteFile("res/ui");
    EXPECT_FALSE(folder.exists("res/ui/a.png"));
    EXPECT_TRUE(folder.exists("res/ui/b.png"));
    folder.deleteFolder("res");
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "res"));
    // The folder is already gone; a second delete must pass quietly.
    folder.deleteFolder("res");
}

TEST_F(ResourceFolderTest, CopiesPackagedFilesInAndNamesItsLocations) {
    outer.write("filelist.bin", "list");
    EXPECT_TRUE(folder.copyIn(outer.path() / "filelist.bin", "filelist_1.bin"));
    EXPECT_EQ(folder.readFile("filelist_1.bin"), bytesOf("list"));
    testsupport::LogCapture log;
    EXPECT_FALSE(folder.copyIn(outer.path() / "missing.bin", "filelist_2.bin"));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(folder.exists("filelist_2.bin"));
    EXPECT_EQ(ResourceFolder::url("res/ui/a.png"), "storage:/res/ui/a.png");
}

TEST_F(ResourceFolderTest, AWriteTheStorageCannotTakeSaysSoAndLeavesTheOldContent) {
    ASSERT_TRUE(folder.writeFile(bytesOf("old"), "res/a.png"));
    launchertest::FakeStorageDisk disk;
    // Works on the same root as the fixture's folder, so it finds the old content that was written
    // through the real disk.
    ResourceFolder onDisk(folder.root(), disk);
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        disk.readOnly = readOnly;
        // Two free bytes are fewer than the three of "new", so the second case runs out of space.
        disk.freeBytes = 2;
        testsupport::LogCapture log;
        EXPECT_TRUE(onDisk.writeFile(bytesOf("new"), "res/a.png").storageFault());
        // A target whose folder does not exist yet must report the same kind of fault.
        EXPECT_TRUE(onDisk.writeFile(bytesOf("new"), "res/deeper/b.png").storageFault());
        EXPECT_EQ(onDisk.readFile("res/a.png"), bytesOf("old"));
        EXPECT_FALSE(std::filesystem::exists(folder.root() / "res/a.png.writing"));
        EXPECT_TRUE(log.contains(platform::LogLevel::Error, "the storage takes nothing"));
    }
}

TEST(StorageDiskTest, TheLocalDiskTellsAFullDevice) {
    // On Linux every write to this device fails for lack of space, which gives a real full-disk
    // error without filling a disk.
    const auto error = StorageDisk::local().writeWhole("/dev/full", bytesOf("bytes"));
    EXPECT_EQ(error, std::errc::no_space_on_device);
    EXPECT_TRUE(StorageDisk::isStorageFault(error));
}

TEST(StorageDiskTest, OnlyErrorsOfTheWholeStorageAreStorageFaults) {
    // Missing rights count as a fault of the storage, since other files would meet them too.
    // Errors about a single path do not, and neither does EIO.
    const struct {
        int code;
        bool storageFault;
    } cases[] = {
        {ENOSPC, true},  {EDQUOT, true},  {EROFS, true},         {EACCES, true}, {EPERM, true},
        {EISDIR, false}, {ENOENT, false}, {ENAMETOOLONG, false}, {EIO, false},   {ENOTDIR, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The same code is tried in both standard categories, because an error may arrive in
        // either one.
        EXPECT_EQ(StorageDisk::isStorageFault({c.code, std::system_category()}), c.storageFault);
        EXPECT_EQ(StorageDisk::isStorageFault({c.code, std::generic_category()}), c.storageFault);
    }
}
