// The sample world in each language of the European edition: the desktop edition logged in to the
// sandbox in English, German and Spanish, walked by taps from the board through the city, the
// campaign's windows and a fight to its victory window, and through the hangar into the mech
// detail; each window is drawn off screen, as a full redraw would draw it, and the captions and
// the tables' names are the language's own.
#include "SandboxClientTest.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "uis/board/Activity35yearWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One language's words the walk reads on its way.
struct Language {
    std::string code;
    // The caption of the city's campaign building.
    std::string campaignBuilding;
    // The first stage of the fourth chapter, as the stage table names it.
    std::string stageName;
};

void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        texts.push_back(field->text());
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            collectTexts(*child, texts);
        }
    }
}

// Every text below the object, in drawing order.
std::vector<std::string> textsBelow(const std::shared_ptr<platform::DisplayObject>& object) {
    std::vector<std::string> texts;
    if (object) {
        collectTexts(*object, texts);
    }
    return texts;
}

void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

class ThreeLanguagesEndToEndTest : public apptest::SandboxClientTest,
                                   public testing::WithParamInterface<Language> {
protected:
    std::string language() const override { return GetParam().code; }
    std::string symbol(const std::string& name) const { return name + "_" + GetParam().code; }
    std::string shotName(const std::string& what) const { return what + "_" + GetParam().code + ".png"; }
    // The screen saved and looked at; drawn frame by frame from its changes, it shows what a
    // full redraw shows.
    void keep(const std::string& what) {
        const auto shot = screenshot(shotName(what));
        ASSERT_TRUE(shot) << what;
        EXPECT_GT(shot->colourCount(), 12u) << what << " is blank";
        EXPECT_EQ(edition->display().pixelsUnlikeAWholeDrawing(), 0u) << what;
    }
};

TEST_P(ThreeLanguagesEndToEndTest, TheBoardTheCityTheCampaignAFightAndTheMechDetailSpeakTheLanguage) {
    enterCity();
    ASSERT_TRUE(runUntil([] {
        const auto board = vexar::cachedWindow<vexar::Activity35yearWnd>();
        return board && board->stage() && board->visible();
    }));
    ASSERT_TRUE(runUntil([this] { return !shown("spr_wait"); }));
    keep("board");
    closeBoard();

    ASSERT_TRUE(runUntil([this] { return inCity && shown("btnbattle") != nullptr; }));
    runFor(500);
    EXPECT_EQ(textsBelow(shown("btnbattle")), std::vector<std::string>{GetParam().campaignBuilding});
    keep("city");

    tap(shown("btnbattle"));
    ASSERT_TRUE(runUntil([this] { return shown(symbol("spr_transcript_family")) != nullptr; }));
    tap(shown("btnselect1"));
    ASSERT_TRUE(runUntil([this] { return shown(symbol("spr_transcript_chapter")) != nullptr; }));
    tap(shown("btnchapter4"));
    ASSERT_TRUE(runUntil([this] { return shown(symbol("spr_transcript")) != nullptr; }));
    runFor(600);
    keep("stagemap");

    tap(shown("btnbattle1"));
    ASSERT_TRUE(runUntil([this] { return shown(symbol("spr_transcript_sel")) != nullptr; }));
    runFor(300);
    const auto stageName = std::dynamic_pointer_cast<platform::TextField>(shown("txtbattle"));
    ASSERT_TRUE(stageName);
    EXPECT_EQ(stageName->text(), GetParam().stageName);
    keep("stage");

    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return shown("btnskip") != nullptr || shown(symbol("mc_win")) != nullptr; }));
    runFor(3000);
    keep("fight");
    ASSERT_TRUE(runUntil([this] { return shown(symbol("mc_win")) != nullptr && shown("btnright") != nullptr; }));
    confirmLevelUp();
    runFor(2500);
    keep("victory");
    tap(shown("btnright"));
    ASSERT_TRUE(runUntil([this] { return shown(symbol("spr_transcript")) != nullptr; })) << "back to the map";

    tap(shown("btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnms") != nullptr; })) << "back in the city";
    tap(shown("btnms"));
    ASSERT_TRUE(runUntil([this] { return shown("btnchange1") != nullptr; }));
    tap(shown("btnchange1"));
    ASSERT_TRUE(runUntil([this] { return shown(symbol("spr_rurud_frame")) != nullptr; }));
    runFor(500);
    keep("mechdetail");
    EXPECT_TRUE(alerts.empty()) << testing::PrintToString(alerts);
}

INSTANTIATE_TEST_SUITE_P(EuropeanEdition, ThreeLanguagesEndToEndTest,
                         testing::Values(Language{"en", "Campaign", "Ash Ridge 1"},
                                         Language{"de", "Kampagne", "Aschegrat 1"},
                                         Language{"es", "Campaña", "Cresta de Ceniza 1"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.code; });

} // namespace
