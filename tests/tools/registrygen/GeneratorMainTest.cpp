// What the generators share for their outputs: a file is written, with its folders, only when its
// text changes, so an unchanged output keeps its time and nothing that compiles it is built again.
#include "registrygen/GeneratorMain.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace vexar::registrygen {
namespace {

namespace fs = std::filesystem;

class GeneratorOutput : public testing::Test {
protected:
    fs::path folder =
        fs::temp_directory_path() /
        ("vexar_generator_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         testing::UnitTest::GetInstance()->current_test_info()->name());

    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(GeneratorOutput, WritesOnlyAChangedText) {
    const fs::path file = folder / "ids" / "GuildIds.h";
    ASSERT_TRUE(writeIfChanged(file, "one")) << "the folders are made";
    EXPECT_EQ(readFile(file), "one");

    const auto longAgo = fs::last_write_time(file) - std::chrono::hours(24);
    fs::last_write_time(file, longAgo);
    ASSERT_TRUE(writeIfChanged(file, "one"));
    EXPECT_EQ(fs::last_write_time(file), longAgo) << "the same text leaves the file as it was";

    ASSERT_TRUE(writeIfChanged(file, "two"));
    EXPECT_EQ(readFile(file), "two");
    EXPECT_NE(fs::last_write_time(file), longAgo);
}

TEST_F(GeneratorOutput, AMissingInputIsNamed) {
    EXPECT_FALSE(readFile(folder / "none.txt").has_value());
    try {
        requiredFile(folder / "none.txt");
        ADD_FAILURE() << "a missing file was read";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot read " + (folder / "none.txt").string());
    }
}

} // namespace
} // namespace vexar::registrygen
