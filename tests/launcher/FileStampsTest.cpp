#include "launcher/FileStamps.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

using vexar::FileStamps;

namespace {

// A stamp taken now must equal the one an earlier start recorded for the same file, which took
// its size and time through std::filesystem; else every file falls in doubt and is read again.
TEST(FileStampsTest, AStampHoldsTheSizeAndTheTimeAsRecordedBefore) {
    testsupport::TempFolder temp;
    const auto file = temp.path() / "table.bin";
    std::ofstream(file, std::ios::binary) << "twelve bytes";
    const auto recent = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
    std::filesystem::last_write_time(file, recent + std::chrono::nanoseconds(123456789));

    const auto stamp = FileStamps::of(file, "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->md5, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(stamp->size, std::filesystem::file_size(file));
    EXPECT_EQ(stamp->modifiedNs, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::filesystem::last_write_time(file).time_since_epoch())
                                     .count());
}

TEST(FileStampsTest, OnlyARegularFileHasAStamp) {
    testsupport::TempFolder temp;
    std::filesystem::create_directories(temp.path() / "folder");
    EXPECT_FALSE(FileStamps::of(temp.path() / "folder", "md5"));
    EXPECT_FALSE(FileStamps::of(temp.path() / "missing.bin", "md5"));
}

} // namespace
