// The character creation window: the ten heads with their pictures and buttons, the glow of the
// chosen head, the name field of the language, and the clicks it raises.
#include "uis/login/RegCharWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalFunction.h"
#include "login/NameAndHeadVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/random/Random.h"
#include "platform/text/Text.h"
#include "platform/ui/TextInput.h"
#include "support/ChildPath.h"
#include "support/ContentFiles.h"
#include "support/IconFixture.h"
#include "uis/common/IconProxy.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace vexar {
namespace {

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;

// Tests build the window with a fixed random number, tap its head buttons or layout buttons by
// name, and read the raised clicks back from a list.
class RegCharWndTest : public testing::Test {
protected:
    // Built and put on the stage quietly, so that no mediator serves it: the clicks are the window's.
    std::shared_ptr<RegCharWnd> build(Edition edition = {}) {
        // A test may build several windows in turn. The connection, the recorded clicks and the
        // window go before the harness, so that each build starts with an empty list.
        clicks = {};
        raised.clear();
        window.reset();
        harness.reset();
        harness.emplace(std::move(edition));
        // Set before the window is made, because its first name is drawn from this source. With
        // 0.4159 the number in the name is 416 in every run.
        GlobalFunction::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.4159}));
        window = std::make_shared<RegCharWnd>();
        clicks = window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) {
            const auto click = ClickVO::of(value);
            raised.push_back({click->type, click->data});
        });
        harness->windows.root->addQuiackChild(window);
        return window;
    }
    std::shared_ptr<platform::TextInput> nameInput() const { return LoginWindowsHarness::input(window, "txtname"); }
    std::shared_ptr<platform::DisplayObject> glow() const { return window->getChildByName("glow"); }
    // Takes the object's own origin to the stage and back into the window. Head buttons and
    // picture slots have different parents, so their plain x and y could not be compared.
    platform::Point onWindow(const std::shared_ptr<platform::DisplayObject>& object) const {
        return window->globalToLocal(object->localToGlobal({0, 0}));
    }
    // The head buttons stand on the window, the others in its layout.
    void tap(const std::string& name) {
        // A direct child of the window wins; only when there is none is the name looked up in the
        // layout.
        auto target = window->getChildByName(name);
        if (!target) {
            target = LoginWindowsHarness::part(window, name);
        }
        // A failed assertion leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_NE(target, nullptr) << name;
        harness->windows.tap(*target);
    }

    struct Raised {
        std::string type;
        std::any data;
    };

    // The harness is declared first and so destroyed last, after the connection and the window
    // that lives on its stage.
    std::optional<LoginWindowsHarness> harness;
    std::shared_ptr<RegCharWnd> window;
    platform::ScopedConnection clicks;
    std::vector<Raised> raised;
};

TEST_F(RegCharWndTest, EachHeadShowsItsPilotsPictureUnderAButtonOfItsSize) {
    build();
    std::vector<std::string> requests;
    for (std::size_t index = 0; index < RegCharWnd::HEADS.size(); ++index) {
        // Slots are counted from one with two digits, buttons from zero without filling: index 0
        // pairs icon01 with btnicon0, and index 9 pairs icon10 with btnicon9.
        const auto slot = LoginWindowsHarness::part(window, "icon" + GlobalFunction::patchIntStr(
                                                                         static_cast<std::int32_t>(index + 1), 2));
        ASSERT_NE(slot, nullptr) << index;
        std::shared_ptr<IconProxy> icon;
        // The slot may hold other children too, so the first one that casts to IconProxy is taken;
        // the loop ends as soon as it is found.
        for (std::int32_t child = 0; child < slot->asContainer()->numChildren() && !icon; ++child) {
            icon = std::dynamic_pointer_cast<IconProxy>(slot->asContainer()->getChildAt(child));
        }
        ASSERT_NE(icon, nullptr) << index;
        // Looks at what the icon asked for rather than at pixels, so the check does not depend on
        // the picture being loaded.
        const auto& request = icontest::IconView::requestOf(*icon);
        ASSERT_NE(request, nullptr);
        requests.push_back(request->url() + " " + request->name());

        const auto button = window->getChildByName("btnicon" + std::to_string(index));
        ASSERT_NE(button, nullptr) << index;
        EXPECT_EQ(onWindow(button).x, onWindow(slot).x);
        EXPECT_EQ(onWindow(button).y, onWindow(slot).y);
        EXPECT_DOUBLE_EQ(button->width(), RegCharWnd::HEAD_SIZE);
    }
    // The order of HEADS is part of the contract: the first head is pilot 1424 and the last is
    // 1312, with both the file and the icon name built from the number.
    EXPECT_EQ(requests.front(), "res/pilot/pilot1424.png PilotIcon1424");
    EXPECT_EQ(requests.back(), "res/pilot/pilot1312.png PilotIcon1312");
}

TEST_F(RegCharWndTest, PicturePathsAreFilledToThreeDigitsAndNeutralInStoreReview) {
    struct Case {
        bool audit;
        std::int32_t pilot;
        std::string path;
    };
    // Shorter numbers are filled with zeros on the left, so 7 becomes 007 and 55 becomes 055,
    // while four digits stay as they are. In the audit edition the number itself is swapped, as
    // 1424 gives picture 1996.
    for (const auto& [audit, pilot, path] :
         {Case{false, 1424, "res/pilot/pilot1424.png"}, Case{false, 7, "res/pilot/pilot007.png"},
          Case{false, 55, "res/pilot/pilot055.png"}, Case{true, 1424, "res/pilot/pilot1996.png"},
          Case{true, 1408, "res/pilot/pilot1998.png"}, Case{true, 1314, "res/pilot/pilot1101.png"}}) {
        Edition edition;
        edition.audit = audit;
        // headPicture() is static and needs no window, only the edition, which this scope provides
        // for a single case.
        loginwndtest::EditionScope scope(edition);
        EXPECT_EQ(RegCharWnd::headPicture(pilot), path) << audit << " " << pilot;
    }
}

TEST_F(RegCharWndTest, TheSampleContentHasAPortraitOfItsOwnForEveryHeadOfferedAndEveryPilot) {
    // A set, because a pilot can be both offered as a head and listed in the table; its path must
    // count once for the comparison at the end.
    std::set<std::string> paths;
    for (const bool audit : {false, true}) {
        Edition edition;
        edition.audit = audit;
        loginwndtest::EditionScope scope(edition);
        for (const auto pilot : RegCharWnd::HEADS) {
            paths.insert(RegCharWnd::headPicture(pilot));
        }
    }
    // The pilots of the sample table, whose pictures the role list names.
    pugi::xml_document table;
    ASSERT_TRUE(table.load_file(testsupport::contentPath("tables/pilotconf.xml").c_str()));
    for (const auto& pilot : table.document_element().children("pilot")) {
        // The id is used as the table writes it, without filling to three digits.
        paths.insert("res/pilot/pilot" + std::string(pilot.attribute("pilotId").value()) + ".png");
    }
    std::set<std::string> pictures;
    for (const auto& path : paths) {
        std::ifstream file(testsupport::contentPath(path), std::ios::binary);
        ASSERT_TRUE(file) << path << " is missing";
        // Stream buffer iterators read every byte, including those that formatted input would skip
        // as white space.
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(bytes.starts_with("\x89PNG")) << path;
        // The whole content is the key, so two files with equal bytes fall together and the set
        // ends up smaller than the set of paths.
        pictures.insert(bytes);
    }
    EXPECT_EQ(pictures.size(), paths.size()) << "two heads share a picture";
}

TEST_F(RegCharWndTest, TheGlowMarksTheFirstHeadAndMovesWithATapOnAnother) {
    build();
    const auto first = LoginWindowsHarness::part(window, "icon01");
    ASSERT_TRUE(glow() && glow()->visible());
    EXPECT_EQ(window->selectedHead(), 0u);
    // The glow starts 4 units left of and above the slot's corner, so that it reaches out around
    // the picture.
    EXPECT_DOUBLE_EQ(glow()->x(), onWindow(first).x - 4);
    EXPECT_DOUBLE_EQ(glow()->y(), onWindow(first).y - 4);

    tap("btnicon0");
    EXPECT_EQ(window->selectedHead(), 0u) << "the chosen head again changes nothing";
    // Button 6 belongs to slot icon07, as the slots count from one.
    tap("btnicon6");
    const auto seventh = LoginWindowsHarness::part(window, "icon07");
    EXPECT_EQ(window->selectedHead(), 6u);
    EXPECT_DOUBLE_EQ(glow()->x(), onWindow(seventh).x - 4);
    EXPECT_DOUBLE_EQ(glow()->y(), onWindow(seventh).y - 4);
    EXPECT_TRUE(raised.empty()) << "choosing a head raises nothing";
    // Both taps sound, even the one on the head that was already chosen.
    EXPECT_EQ(harness->windows.sounds, (std::vector<std::string>{"button", "button"}));
}

TEST_F(RegCharWndTest, StartCarriesTheChosenPilotAndTheNameAsItStands) {
    build();
    EXPECT_EQ(nameInput()->text(), "测试号416") << "1 + floor(0.4159 x 1000)";
    tap("btnstart");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].type, RegCharWnd::CLICK_START.name());
    // Nothing was tapped or typed before the start button, so this is the window's own default:
    // the first head and the drawn name.
    const auto& untouched = std::any_cast<const NameAndHeadVO&>(raised[0].data);
    EXPECT_EQ(untouched.head, 1424);
    EXPECT_EQ(untouched.name, "测试号416");

    tap("btnicon9");
    // Empties the field through the window's own setter, which replaces the text instead of adding
    // to it.
    window->setRandamName("");
    tap("btnstart");
    ASSERT_EQ(raised.size(), 2u);
    const auto& empty = std::any_cast<const NameAndHeadVO&>(raised[1].data);
    // Button 9 is the last head, whose pilot is 1312.
    EXPECT_EQ(empty.head, 1312);
    EXPECT_EQ(empty.name, "") << "an empty name goes out as it is";

    tap("btnrandom");
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised[2].type, RegCharWnd::CLICK_RANDOM.name());
}

TEST_F(RegCharWndTest, TheNameFieldTakesSevenCharactersInChineseAndTwentyTwoElsewhere) {
    struct Case {
        std::string language;
        std::int32_t maxChars;
        std::string font;
        std::string symbol;
    };
    for (const auto& [language, maxChars, font, symbol] :
         {Case{"cn_s", 7, "Droid Sans Fallback Regular", "spr_regchar"},
          Case{"cn_t", 7, "Droid Sans Fallback Regular", "spr_regchar"},
          Case{"de", 22, "Arial", "spr_regchar_de"}, Case{"en", 22, "Arial", "spr_regchar_en"}}) {
        SCOPED_TRACE(language);
        Edition edition;
        edition.language = language;
        build(edition);
        // Both Chinese languages share the layout without a suffix; the others have their code
        // appended.
        EXPECT_EQ(window->getChildAt(0)->name(), symbol);
        const auto input = nameInput();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->maxChars(), maxChars);
        // The field opens with a drawn name, which would use up part of the limit.
        input->setText("");
        // The text is 25 characters long, more than either limit, so the field must cut it to 7 or
        // 22.
        input->insertText("一二三四五六七八九十一二三四五六七八九十一二三四五");
        // Counted in UTF-16 units, of which each of these characters takes one. The size of the
        // UTF-8 string would be three times as large, 21 for the 7 that fit.
        EXPECT_EQ(platform::text::utf16Length(input->text()), maxChars);
        EXPECT_EQ(input->textDisplay().fontName(), font);
        EXPECT_DOUBLE_EQ(input->textDisplay().fontSize(), 22);
        EXPECT_EQ(input->textDisplay().colour(), 0xFFFFFFu);
        EXPECT_EQ(input->textDisplay().hAlign(), platform::HAlign::Center);
    }
}

} // namespace
} // namespace vexar
