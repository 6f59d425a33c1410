// The desktop edition's own files: the fights' music lies in the application folder, where the
// fight background table names it, and a file that cannot be read says what goes without it.
#include "app/PackagedFile.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

namespace {

TEST(PackagedFile, EveryFightBackgroundsMusicIsInTheApplicationFolder) {
    pugi::xml_document table;
    ASSERT_TRUE(table.load_file(testsupport::contentPath("tables/fightbgconf.xml").c_str()));
    int backgrounds = 0;
    for (const auto& row : table.document_element().children("bg")) {
        ++backgrounds;
        const std::filesystem::path music =
            std::filesystem::path(VEXAR_TEST_APPLICATION_FOLDER) / "res/sound" / row.attribute("musicurl").as_string();
        EXPECT_FALSE(vexar::readPackagedFile(music, "the fight music plays nothing").empty()) << music;
    }
    EXPECT_EQ(backgrounds, 4);
}

TEST(PackagedFile, AFileThatCannotBeReadSaysWhatGoesWithoutIt) {
    testsupport::TempFolder folder;
    const auto present = folder.path() / "sound.mp3";
    std::ofstream(present, std::ios::binary) << "ID3";
    testsupport::LogCapture log;
    EXPECT_EQ(vexar::readPackagedFile(present, "the sound plays nothing").size(), 3u);
    EXPECT_TRUE(log.lines().empty());

    const auto missing = folder.path() / "missing.mp3";
    EXPECT_TRUE(vexar::readPackagedFile(missing, "the sound res/sound/missing.mp3 plays nothing").empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "cannot read " + missing.string() + "; the sound res/sound/missing.mp3 plays nothing"));
    EXPECT_FALSE(log.containsAny("drawn without its pictures"));
}

} // namespace
