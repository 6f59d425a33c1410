// The soak's sandbox scripts: the sandbox's own, with the soak's in the place of those it names.
#include "soak/SoakScripts.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

using vexar::soak::SoakScripts;

// A file that cannot be opened gives an empty string, so comparing with a non-empty text also
// proves that the file is there.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoakScriptsTest : public testing::Test {
protected:
    // Every test starts with this sandbox set. 4102 is the script that a soak script of the same
    // folder and name replaces.
    SoakScriptsTest() {
        folders.write("sandbox/login/4097.txt", "login 4097");
        folders.write("sandbox/game/4102.txt", "sandbox 4102");
        folders.write("sandbox/game/4380.txt", "sandbox 4380");
    }

    testsupport::TempFolder folders;
};

TEST_F(SoakScriptsTest, TakesTheSandboxsScriptsWithTheSoaksInThePlaceOfThoseItNames) {
    folders.write("soak/game/4102.txt", "soak 4102");
    folders.write("soak/game/4183.txt", "soak 4183");
    std::string error;
    // 4102 exists on both sides and the soak's wins, 4380 comes from the sandbox alone and 4183
    // from the soak alone. The result goes to a third folder, so the sources can stay as they
    // were.
    ASSERT_TRUE(SoakScripts::compose(folders.path() / "sandbox", folders.path() / "soak",
                                     folders.path() / "scripts", error))
        << error;
    const auto scripts = folders.path() / "scripts";
    EXPECT_EQ(read(scripts / "login/4097.txt"), "login 4097");
    EXPECT_EQ(read(scripts / "game/4102.txt"), "soak 4102");
    EXPECT_EQ(read(scripts / "game/4380.txt"), "sandbox 4380");
    EXPECT_EQ(read(scripts / "game/4183.txt"), "soak 4183");
    EXPECT_EQ(read(folders.path() / "sandbox/game/4102.txt"), "sandbox 4102") << "the sandbox's own stay";
}

TEST_F(SoakScriptsTest, WithoutScriptsOfItsOwnTheSoakTakesTheSandboxs) {
    std::string error;
    // The folder "none" does not exist, and that is no error.
    ASSERT_TRUE(SoakScripts::compose(folders.path() / "sandbox", folders.path() / "none",
                                     folders.path() / "scripts", error))
        << error;
    EXPECT_EQ(read(folders.path() / "scripts/game/4102.txt"), "sandbox 4102");
}

TEST_F(SoakScriptsTest, SaysWhichServersScriptsCannotBeGathered) {
    std::string error;
    // A missing sandbox folder, unlike a missing soak folder, is an error. The message has to name
    // the server folder that failed, here login.
    EXPECT_FALSE(SoakScripts::compose(folders.path() / "missing", folders.path() / "soak",
                                      folders.path() / "scripts", error));
    EXPECT_NE(error.find("login"), std::string::npos) << error;
}

} // namespace
