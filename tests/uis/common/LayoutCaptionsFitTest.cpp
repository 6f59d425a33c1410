// Every text field of every layout symbol, laid out with the fonts the desktop draws with, keeps
// its text inside its box in every client language: the captions the layouts hold, and the texts
// the windows put into the shared caption buttons.
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FixedTextMeasurer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TtfTextMeasurer.h"
#include "support/ContentFiles.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ToggleButton.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/CommonBGTabWnd.h"
#include "uis/common/MySwf.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace vexar {
namespace {

// Each code serves both as a value of GlobalConfig::g_language and, after an underscore, as the
// suffix of a symbol's language variant. The tests that loop over this list pick up a code added
// here. The one that compares symbols with their English variant and the one over the help pages
// name their languages themselves.
constexpr std::array<std::string_view, 3> LANGUAGES = {"en", "de", "es"};
// Glyph edges and rounding of the measurer's advances.
constexpr double SLACK = 0.5;
// What keeps the captions of two tabs side by side from reading as one.
constexpr double MIN_TAB_CAPTION_GAP = 12;

// Binary mode hands the bytes to the regular expressions and the JSON parser unchanged. A file
// that cannot be opened yields an empty string rather than an error.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The strict size test keeps the unsigned subtraction from wrapping on short names, and a name
// that is nothing but the suffix does not count. For "btn_blue_en" and "en" the last three
// characters, from position 8, are compared with "_en".
bool isLanguageVariant(const std::string& symbol, std::string_view language) {
    const std::string suffix = "_" + std::string(language);
    return symbol.size() > suffix.size() && symbol.compare(symbol.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The symbols a client in the language builds: those without a language and the language's own.
bool builtIn(const std::string& symbol, std::string_view language) {
    // For "de" this drops "btn_blue_en" and "btn_blue_es" and keeps "btn_blue_de" and "btn_blue".
    // The language's own suffix is skipped, so it can never reject its own variants.
    for (const std::string_view other : LANGUAGES) {
        if (other != language && isLanguageVariant(symbol, other)) {
            return false;
        }
    }
    return true;
}

// In UTF-8 a byte from 0xE0 up starts a character of three or four bytes, such as a Chinese one.
// German umlauts and Spanish accents start with 0xC3 and do not count. The byte must be unsigned:
// as a negative char it would never reach 0xE0.
bool hasWideCharacter(const std::string& text) {
    for (const unsigned char byte : text) {
        if (byte >= 0xE0) {
            return true;
        }
    }
    return false;
}

// Splits at whitespace of any length, line breaks included, so no empty words come out.
// Punctuation stays attached to its word, which is harmless as long as both sides of a comparison
// are split this way.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Tags of the colour markup are not drawn, so they must not count as words when the text is
// compared with the lines the field shows. A field without markup keeps its text as it stands,
// even where it looks like a tag.
std::string plainText(const platform::TextField& field) {
    if (!field.markup()) {
        return field.text();
    }
    std::string plain;
    for (const platform::TextRun& run : platform::parseColourMarkup(field.text(), 0)) {
        plain += run.text;
    }
    return plain;
}

// A word of the text that the field's lines show only in pieces; empty when none is cut.
std::string cutWord(const platform::TextField& field) {
    // Every word the laid out lines show must also be a word of the text itself. If "Überspringen"
    // is broken into "Überspr" and "ingen", the first piece is not in the set and is returned.
    const std::string plain = plainText(field);
    // Such scripts may break a line between any two characters and put no spaces between words, so
    // a piece on a line of its own is no sign of a cut.
    if (hasWideCharacter(plain)) {
        return {};
    }
    const std::vector<std::string> textWords = wordsOf(plain);
    const std::set<std::string> whole(textWords.begin(), textWords.end());
    for (const platform::TextLine& line : field.lines()) {
        // A line's runs are joined before it is split, because a change of colour in the middle of
        // a word would otherwise look like a cut.
        std::string shown;
        for (const platform::TextRun& run : line.runs) {
            shown += run.text;
        }
        for (const std::string& word : wordsOf(shown)) {
            if (!whole.contains(word)) {
                return word;
            }
        }
    }
    return {};
}

// The path names the field in failure messages, and its "[down]" mark is what drawnTogether goes
// by. The pointer keeps only the field itself alive, so whoever walks up to its parents has to
// hold the symbol as well.
struct FieldAt {
    std::string path;
    std::shared_ptr<platform::TextField> field;
};

// Walks the tree depth first and appends to the list it is given. A null node adds nothing, so a
// skin that is not there or a path that led nowhere can be passed in, and the caller sees an empty
// list.
void collectFields(const std::shared_ptr<platform::DisplayObject>& node, const std::string& path,
                   std::vector<FieldAt>& fields) {
    if (!node) {
        return;
    }
    if (const auto field = std::dynamic_pointer_cast<platform::TextField>(node)) {
        fields.push_back({path, field});
        return;
    }
    // This comes before the container case so that both skins are walked and marked in the path,
    // and the pressed skin can be told from the up skin later.
    if (const auto button = std::dynamic_pointer_cast<platform::Button>(node)) {
        collectFields(button->upSkin(), path + "[up]", fields);
        collectFields(button->downSkin(), path + "[down]", fields);
        return;
    }
    if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(node)) {
        for (const auto& child : container->children()) {
            collectFields(child, path + "." + child->name(), fields);
        }
    }
}

// What is wrong with the field's text as laid out; empty when it fits.
std::string misfit(const platform::TextField& field) {
    // An empty text cannot overflow, and a field that sizes itself to its text has no fixed box to
    // be measured against.
    if (field.text().empty() || field.autoSize() != platform::TextAutoSize::None) {
        return {};
    }
    std::ostringstream problem;
    // Text and box are both in the field's own units, so scaling by a parent plays no part. With a
    // box 100 wide, a text of 100.4 passes and one of 100.6 is reported.
    if (field.textWidth() > field.boxWidth() + SLACK || field.textHeight() > field.boxHeight() + SLACK) {
        problem << "text " << field.textWidth() << " x " << field.textHeight() << " in a box of " << field.boxWidth()
                << " x " << field.boxHeight() << " at size " << field.effectiveFontSize();
    }
    if (const std::string word = cutWord(field); !word.empty()) {
        // The stream position is 0 until something has been written, so the separator appears only
        // when the size was reported too.
        problem << (problem.tellp() > 0 ? "; " : "") << "a word cut to \"" << word << "\"";
    }
    return problem.str();
}

// Where the field's text is drawn, in the coordinates of the symbol it is part of; for an empty
// field that the window fills, one line as wide as its box.
platform::Rect drawnText(const platform::TextField& field, const platform::DisplayObject& symbol) {
    // The bounds come back in the symbol's coordinates, while textWidth and textHeight are in the
    // field's own units, so the ratio of the two boxes converts them. A field 100 wide that is
    // drawn 50 wide has a scale of 0.5, and its text of 60 becomes 30. A box without extent gets a
    // scale of 1 to avoid dividing by zero.
    const platform::Rect box = field.getBounds(&symbol);
    const double scaleX = field.boxWidth() > 0 ? box.width / field.boxWidth() : 1;
    const double scaleY = field.boxHeight() > 0 ? box.height / field.boxHeight() : 1;
    // True for a field the window has yet to fill. Its future text is unknown, so the whole box
    // width is taken for it.
    const bool filled = field.text().empty();
    const double width = filled ? box.width : field.textWidth() * scaleX;
    const double lineHeight = platform::TextField::measurer().lineHeight(field.fontName(), field.fontSize());
    // The single line assumed for an empty field is capped at the height of its box, so a low box
    // does not claim room beyond its edges.
    const double height = (filled ? std::min(lineHeight, field.boxHeight()) : field.textHeight()) * scaleY;
    // The free room of the box goes to the side the alignment leaves open. In a box from 10 to
    // 110, a text 40 wide starts at 10 when left-aligned, at 40 when centred and at 70 when
    // right-aligned; the vertical case works the same way.
    const double x = field.hAlign() == platform::HAlign::Left     ? box.x
                     : field.hAlign() == platform::HAlign::Center ? box.x + (box.width - width) / 2
                                                                  : box.right() - width;
    const double y = field.vAlign() == platform::VAlign::Top      ? box.y
                     : field.vAlign() == platform::VAlign::Center ? box.y + (box.height - height) / 2
                                                                  : box.bottom() - height;
    return {x, y, width, height};
}

// Whether two drawn texts overlap or touch: less than a pixel between them either way.
bool touch(const platform::Rect& a, const platform::Rect& b) {
    constexpr double GAP = 1;
    // Both axes have to be close at once, so texts in one row but far apart do not count. If one
    // text ends at 50, another in the same row touches it when it starts at 50.5 but not when it
    // starts at 51.
    return a.x < b.right() + GAP && b.x < a.right() + GAP && a.y < b.bottom() + GAP && b.y < a.bottom() + GAP;
}

// The texts of the symbol that are drawn together: its own and those of buttons' up skins, those
// shown, and the named empty fields that the window fills; the pressed skin replaces the up skin
// and is never drawn beside it.
std::vector<FieldAt> drawnTogether(const std::vector<FieldAt>& fields) {
    std::vector<FieldAt> drawn;
    for (const FieldAt& at : fields) {
        // The mark is searched for in the whole path, so a field nested deep inside a pressed skin
        // is left out as well.
        bool shown = (!at.field->text().empty() || !at.field->name().empty()) && at.path.find("[down]") == std::string::npos;
        // A field is hidden when any object above it is hidden or fully transparent, so the whole
        // chain of parents is checked. The walk ends at the first one that hides it.
        for (const platform::DisplayObject* node = at.field.get(); shown && node; node = node->parent()) {
            shown = node->visible() && node->alpha() > 0;
        }
        if (shown) {
            drawn.push_back(at);
        }
    }
    return drawn;
}

// Whether two texts belong to panels of the symbol that the window shows one at a time: below
// the object they share, they lie in two different sprites (a button counts as one control).
bool inAlternativePanels(const FieldAt& a, const FieldAt& b, const platform::DisplayObject& root) {
    // The field and all its ancestors below the root. The root itself is not in the list, which is
    // why the climb from the other field tests for it separately.
    std::vector<const platform::DisplayObject*> above;
    for (const platform::DisplayObject* node = a.field.get(); node && node != &root; node = node->parent()) {
        above.push_back(node);
    }
    const platform::DisplayObject* fromB = b.field.get();
    // Climbs from b to the nearest object that also lies above a, and keeps the child of it
    // through which b is reached. The search below finds the matching child on a's side. With a in
    // panel P and b in panel Q, both directly in the root, the two children are P and Q, and the
    // texts count as alternatives.
    for (const platform::DisplayObject* node = b.field.get(); node && node != &root; node = node->parent()) {
        const auto shared = std::find(above.begin(), above.end(), node->parent());
        if (shared != above.end() || node->parent() == &root) {
            fromB = node;
            break;
        }
    }
    const platform::DisplayObject* fromA = nullptr;
    for (const platform::DisplayObject* node : above) {
        if (node->parent() == fromB->parent()) {
            fromA = node;
        }
    }
    // A button holds a control and not a panel, so the captions of two neighbouring buttons are
    // still compared with each other.
    const auto panel = [](const platform::DisplayObject* node) {
        return node && dynamic_cast<const platform::DisplayObjectContainer*>(node) &&
               !dynamic_cast<const platform::Button*>(node);
    };
    return fromA != fromB && panel(fromA) && panel(fromB);
}

// A text field a window fills from the texts: the layout, the symbol (its language variant where
// the layout has one) and the dotted path of the field, or of a button whose captions it sets.
struct CaptionSite {
    // The symbol is kept without a language suffix; the test that uses the site looks for the
    // variant. An empty path stands for the symbol itself, and "item1.btnfunc" for the child
    // btnfunc of the child item1.
    std::string layout;
    std::string symbol;
    std::string path;
    // Makes the site a map key. Equal layout, symbol and path mean one entry, so the keys found in
    // the sources and those listed by hand for the same button are merged.
    bool operator<(const CaptionSite& other) const {
        return std::tie(layout, symbol, path) < std::tie(other.layout, other.symbol, other.path);
    }
};

// The keys the windows put into shared captions, read from the windows' sources so that a new
// caption is checked as soon as a window uses it: the blue and pink buttons and the tabs.
std::map<CaptionSite, std::set<std::string>> sharedCaptionKeys() {
    // One form of call and the places its caption ends up in. A tab's caption goes to two sites
    // because the normal and the disabled skin each have a field for it.
    struct Use {
        std::regex call;
        std::vector<CaptionSite> sites;
    };
    // The class that excludes semicolons lets a match run over line breaks but not past the end of
    // the statement, and being lazy it stops at the first GlobalString key of the call. The addTab
    // pattern wants the key right after the bracket. The captured group is the bare key name.
    const std::vector<Use> uses = {
        {std::regex(R"(createBlueBtn\([^;]*?GlobalString::([A-Z0-9_]+))"), {{"commonlayout", "btn_blue", ""}}},
        {std::regex(R"(createPinkBtn\([^;]*?GlobalString::([A-Z0-9_]+))"), {{"commonlayout", "btn_pink", ""}}},
        {std::regex(R"(addTab\(GlobalString::([A-Z0-9_]+))"),
         {{"commonlayout", "spr_tabbtn_normal", "txtname"}, {"commonlayout", "spr_tabbtn_disable", "txtname"}}},
    };
    std::map<CaptionSite, std::set<std::string>> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourcePath("src"))) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        // The text needs a name of its own here, because the match iterators point into it for the
        // whole of the loop below.
        const std::string source = readText(entry.path());
        for (const Use& use : uses) {
            for (auto match = std::sregex_iterator(source.begin(), source.end(), use.call);
                 match != std::sregex_iterator(); ++match) {
                for (const CaptionSite& site : use.sites) {
                    // The set keeps a key once, however many windows use it.
                    keys[site].insert((*match)[1]);
                }
            }
        }
    }
    return keys;
}

// Captions single windows set into their own layouts.
const std::map<CaptionSite, std::set<std::string>>& windowCaptionKeys() {
    // Kept by hand, for captions the patterns above do not pick up. A window that puts a further
    // key into one of these fields needs it added here, or the new text goes unchecked. The static
    // map is built on the first call, and the reference stays valid afterwards.
    static const std::map<CaptionSite, std::set<std::string>> keys = {
        {{"loginlayout", "spr_server", "txtstate"}, {"NEW", "FULL"}},
        {{"commonlayout", "spr_tabbtn_normal", "txtname"},
         {"BTNNAME_WEAPON", "BTNNAME_NEARMECHA", "BTNNAME_FARMECHA", "BTNNAME_POWER", "BTNNAME_ENERGY"}},
        {{"pilotlayout", "spr_traning_grid", "item1.btnfunc"},
         {"BTNNAME_GOLDUNLOCK", "BTNNAME_UNLOCK", "BTNNAME_STARTTRAINING", "BTNNAME_SKIPCD"}},
        {{"commonlayout", "btn_pink2", ""}, {"BTNNAME_GETAWARD", "BTNNAME_PLAYINFO"}},
        {{"commonlayout", "btn_blue2", ""},
         {"BTNNAME_LOTTERYLIST", "BTNNAME_LOTTERYRECORD", "BTNNAME_NEXTINFO", "BTNNAME_CURRINFO"}},
        {{"commonlayout", "btn_blue", ""}, {"BTNNAME_TRY", "BTNNAME_LOTTERYGETCOUNT"}},
        {{"fightlayout", "btn_pink", ""}, {"BTNNAME_SKIP"}},
    };
    return keys;
}

// The texts of one language by key name.
std::map<std::string, std::string> textsOf(std::string_view language) {
    testsupport::LogCapture quiet;
    const GlobalString::Table table = GlobalString::readTable(language, testsupport::contentPath());
    std::map<std::string, std::string> texts;
    // An entry's index in the table is the numeric value of its TextKey, which is how each text
    // gets the name that the sources use.
    for (std::size_t index = 0; index < table.size(); ++index) {
        texts[std::string(GlobalString::keyName(static_cast<TextKey>(index)))] = table[index];
    }
    return texts;
}

// The tab captions of each window, in their order, read from the window's source.
std::map<std::string, std::vector<std::string>> tabCaptionKeysByWindow() {
    // The optional "At" takes in tabs that are inserted at a position as well as those that are
    // appended.
    const std::regex call(R"(addTab(?:At)?\(GlobalString::([A-Z0-9_]+))");
    std::map<std::string, std::vector<std::string>> windows;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourcePath("src/uis"))) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        const std::string source = readText(entry.path());
        for (auto match = std::sregex_iterator(source.begin(), source.end(), call); match != std::sregex_iterator();
             ++match) {
            // A vector and not a set: the order in the source matters, because each caption is
            // later compared with its neighbour, and a caption used twice must stay twice.
            windows[entry.path().filename().string()].push_back((*match)[1]);
        }
    }
    return windows;
}

// The tab frame's bar with the captions given.
class CaptionedTabsWnd : public CommonBGTabWnd {
public:
    // The captions go through the frame's own addTab, so the tabs get the skins and spacing of a
    // real window. BaseWnd merely fills the place of the page, as only the bar is examined.
    explicit CaptionedTabsWnd(const std::vector<std::string>& captions) {
        for (const std::string& caption : captions) {
            addTab(caption, TabClass::of<BaseWnd>());
        }
    }
    const std::shared_ptr<platform::TabBar>& tabBar() const { return _tabBar; }
};

// Null when the tab has no default skin, the skin is no container, or it has no text field called
// txtname. The caller has to check before using the result.
std::shared_ptr<platform::TextField> captionOf(const platform::ToggleButton& tab) {
    const auto* skin = tab.defaultSkin() ? tab.defaultSkin()->asContainer() : nullptr;
    return skin ? std::dynamic_pointer_cast<platform::TextField>(skin->getChildByName("txtname")) : nullptr;
}

class LayoutCaptionsFit : public testing::Test {
protected:
    void SetUp() override {
        // The language and the text measurer are global state shared by all tests of the process.
        // Both are set here for each test and put back in TearDown, so a test may change
        // g_language freely.
        m_savedLanguage = GlobalConfig::g_language;
        platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(m_fonts));
    }
    void TearDown() override {
        platform::TextField::setMeasurer(nullptr);
        GlobalConfig::g_language = m_savedLanguage;
    }

    // Every layout file with its symbol names.
    static std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> layouts() {
        std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> found;
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::contentPath("layouts"))) {
            const std::string name = entry.path().filename().string();
            // An atlas description ends in ".json" too, so the extension alone does not tell it
            // from a layout; the full name has to be looked at.
            if (entry.path().extension() != ".json" || name.ends_with(".atlas.json")) {
                continue;
            }
            // Broken JSON or a document without "symbols" throws here and fails the test, so a
            // damaged layout is not passed over silently. The document is a named variable because
            // the loop below iterates over its contents.
            const auto document = nlohmann::json::parse(readText(entry.path()));
            std::vector<std::string> symbols;
            for (const auto& [symbol, _] : document.at("symbols").items()) {
                symbols.push_back(symbol);
            }
            found.emplace_back(entry.path(), std::move(symbols));
        }
        return found;
    }

    // Every call replaces the bytes held by the fixture. The tests keep to one open layout at a
    // time: each loop lets go of the last one before it opens the next.
    std::unique_ptr<MySwf> open(const std::filesystem::path& file) {
        m_bytes = testsupport::readBytes(file);
        return std::make_unique<MySwf>(m_bytes, nullptr, m_juggler);
    }

    // One font library for the fixture, shared by the measurer of SetUp and those the tab test
    // creates for each language.
    std::shared_ptr<platform::FontLibrary> m_fonts = std::make_shared<platform::FontLibrary>();
    platform::Juggler m_juggler;
    std::vector<std::uint8_t> m_bytes;
    std::string m_savedLanguage;
};

// Proves on known cases that the checks can fail at all; if misfit always came back empty, the
// layout tests below would pass without checking anything.
TEST_F(LayoutCaptionsFit, TheCheckSeesTextWiderThanItsBoxAndAWordCutAcrossLines) {
    GlobalConfig::g_language = "de";
    platform::TextField narrow(60, 60, "Überspringen", "Arial", 22);
    EXPECT_NE(misfit(narrow), "");
    EXPECT_NE(cutWord(narrow), "") << "the word is broken where it overflows";
    platform::TextField wide(400, 30, "Überspringen", "Arial", 22);
    EXPECT_EQ(misfit(wide), "");
    // Wide enough for each word but meant to wrap at the space: both lines then consist of whole
    // words.
    platform::TextField twoLines(120, 60, "Neuer Server", "Arial", 22);
    EXPECT_EQ(cutWord(twoLines), "") << "a break between words is no cut";
    // Ample width and a height of 10 for type of size 22, so only the height can be at fault.
    platform::TextField low(400, 10, "Neuer Server", "Arial", 22);
    EXPECT_NE(misfit(low), "") << "taller than its box";
}

TEST_F(LayoutCaptionsFit, EveryCaptionOfEveryLayoutFitsItsBoxInEveryLanguage) {
    std::size_t checked = 0;
    for (const std::string_view language : LANGUAGES) {
        GlobalConfig::g_language = std::string(language);
        for (const auto& [file, symbols] : layouts()) {
            testsupport::LogCapture quiet;
            const auto layout = open(file);
            for (const std::string& symbol : symbols) {
                if (!builtIn(symbol, language)) {
                    continue;
                }
                std::vector<FieldAt> fields;
                // The symbol itself is not kept. That is enough here, since misfit asks only the
                // field and never its parents.
                collectFields(layout->createDisplayObject(symbol), symbol, fields);
                for (const FieldAt& at : fields) {
                    ++checked;
                    const std::string problem = misfit(*at.field);
                    EXPECT_EQ(problem, "") << file.filename().string() << " " << at.path << " (" << language
                                           << "): \"" << at.field->text() << "\"";
                }
            }
        }
    }
    // Loops that find no layouts, symbols or fields would pass without a single check. The count
    // is taken over all languages together.
    EXPECT_GT(checked, 500u);
}

TEST_F(LayoutCaptionsFit, TheCheckSeesTextsThatTouchOrOverlap) {
    platform::Sprite symbol;
    auto label = std::make_shared<platform::TextField>(200, 30, "Rendimiento", "Arial", 22);
    auto value = std::make_shared<platform::TextField>(100, 30, "12345", "Arial", 22);
    symbol.addChild(label);
    symbol.addChild(value);
    // Starts the value 4 before the label's text ends, so they overlap; the next position leaves 8
    // between them, more than the single pixel that touch allows for.
    value->setX(label->textWidth() - 4);
    EXPECT_TRUE(touch(drawnText(*label, symbol), drawnText(*value, symbol))) << "the value runs into the label";
    value->setX(label->textWidth() + 8);
    EXPECT_FALSE(touch(drawnText(*label, symbol), drawnText(*value, symbol)));
    value->setHAlign(platform::HAlign::Right);
    // Moves the box left by its free room, so that the right-aligned text again starts 8 after the
    // label. The box now reaches back towards the label, which shows that the drawn text counts
    // and not the box.
    value->setX(label->textWidth() + 8 - (value->boxWidth() - value->textWidth()));
    EXPECT_FALSE(touch(drawnText(*label, symbol), drawnText(*value, symbol))) << "a right-aligned value keeps away";
}

TEST_F(LayoutCaptionsFit, NoCaptionOfALayoutTouchesAnotherInAnyLanguage) {
    for (const std::string_view language : LANGUAGES) {
        GlobalConfig::g_language = std::string(language);
        for (const auto& [file, symbols] : layouts()) {
            testsupport::LogCapture quiet;
            const auto layout = open(file);
            for (const std::string& symbol : symbols) {
                // What a movie clip shows depends on its frame, so its fields cannot be judged as
                // one picture.
                if (!builtIn(symbol, language) || layout->symbolKind(symbol) == platform::LayoutSymbolKind::MovieClip) {
                    continue;
                }
                // Held for the whole comparison: visibility, bounds and the search for panels all
                // walk up from the fields to this root, and the list owns only the fields.
                const auto root = layout->createDisplayObject(symbol);
                std::vector<FieldAt> fields;
                collectFields(root, symbol, fields);
                const std::vector<FieldAt> drawn = drawnTogether(fields);
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    // Starting after i compares each pair once and never a field with itself.
                    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                        // For two empty fields both rectangles are assumptions as wide as their
                        // boxes, so an overlap would prove nothing. An empty field beside a real
                        // caption is still checked.
                        const bool bothFilled = drawn[i].field->text().empty() && drawn[j].field->text().empty();
                        if (bothFilled || inAlternativePanels(drawn[i], drawn[j], *root)) {
                            continue;
                        }
                        EXPECT_FALSE(touch(drawnText(*drawn[i].field, *root), drawnText(*drawn[j].field, *root)))
                            << file.filename().string() << " " << drawn[i].path << " \"" << drawn[i].field->text()
                            << "\" and " << drawn[j].path << " \"" << drawn[j].field->text() << "\" (" << language
                            << ")";
                    }
                }
            }
        }
    }
}

TEST_F(LayoutCaptionsFit, EveryCaptionTheWindowsSetFitsInEveryLanguage) {
    auto sites = sharedCaptionKeys();
    // The blue button, the pink button and the two tab skins. Fewer sites mean that a pattern no
    // longer matches the way the windows make the call, and its captions would go unchecked.
    ASSERT_EQ(sites.size(), 4u) << "the sources name the shared buttons and both tab skins";
    for (const auto& [site, keys] : windowCaptionKeys()) {
        sites[site].insert(keys.begin(), keys.end());
    }
    for (const std::string_view language : LANGUAGES) {
        GlobalConfig::g_language = std::string(language);
        const auto texts = textsOf(language);
        for (const auto& [site, keys] : sites) {
            testsupport::LogCapture quiet;
            const auto layout = open(testsupport::contentPath("layouts/" + site.layout + ".json"));
            const std::string variant = site.symbol + "_" + std::string(language);
            // In German "btn_blue" becomes "btn_blue_de" if the layout has that symbol, and stays
            // "btn_blue" otherwise.
            const std::string symbol = layout->hasSymbol(variant) ? variant : site.symbol;
            std::shared_ptr<platform::DisplayObject> node = layout->createDisplayObject(symbol);
            std::istringstream path(site.path);
            // Goes down one child per part of the path. An empty path yields no part and leaves
            // the symbol itself. A name that is not found makes the node null and ends the loop,
            // and the assertion on the empty field list then reports the site.
            for (std::string name; node && std::getline(path, name, '.');) {
                const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(node);
                node = container ? container->getChildByName(name) : nullptr;
            }
            std::vector<FieldAt> fields;
            collectFields(node, symbol + "." + site.path, fields);
            ASSERT_FALSE(fields.empty()) << site.layout << " " << symbol << "." << site.path;
            for (const std::string& key : keys) {
                ASSERT_TRUE(texts.contains(key)) << key;
                // For a button the list holds the fields of both skins, so each text is tried in
                // the pressed skin too. The fields are reused, with every setText replacing the
                // previous caption.
                for (const FieldAt& at : fields) {
                    at.field->setText(texts.at(key));
                    EXPECT_EQ(misfit(*at.field), "") << site.layout << " " << at.path << " with " << key << " ("
                                                     << language << "): \"" << texts.at(key) << "\"";
                }
            }
        }
    }
}

TEST_F(LayoutCaptionsFit, TheTabsOfEveryTabBarShowTheirCaptionsApartInEveryLanguage) {
    const auto windows = tabCaptionKeysByWindow();
    ASSERT_GE(windows.size(), 10u) << "the sources name the tabs of the tabbed windows";
    for (const std::string_view language : LANGUAGES) {
        testsupport::WindowHarness harness{std::string(language)};
        // The harness is created after SetUp has run, so the measurer with the real fonts is
        // installed again before any tab is built, whatever the harness has set.
        platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(m_fonts));
        const auto texts = textsOf(language);
        for (const auto& [window, keys] : windows) {
            std::vector<std::string> captions;
            for (const std::string& key : keys) {
                // A key without a text throws here and fails the test instead of giving a tab with
                // an empty caption.
                captions.push_back(texts.at(key));
            }
            const auto tabs = std::make_shared<CaptionedTabsWnd>(captions);
            const auto& bar = *tabs->tabBar();
            for (int index = 0; index < bar.numTabs(); ++index) {
                const auto caption = captionOf(*bar.tabAt(index));
                ASSERT_TRUE(caption) << window;
                EXPECT_EQ(misfit(*caption), "") << window << " tab " << index << " (" << language << "): \""
                                                << caption->text() << "\"";
                // The last tab has no neighbour to its right. The others are measured in the bar's
                // coordinates, which both tabs share: if a caption ends at 100, the next one has
                // to start at 112 or later.
                if (index + 1 < bar.numTabs()) {
                    const auto next = captionOf(*bar.tabAt(index + 1));
                    const platform::Rect shown = drawnText(*caption, bar);
                    EXPECT_GE(drawnText(*next, bar).x - shown.right(), MIN_TAB_CAPTION_GAP)
                        << window << " (" << language << "): \"" << caption->text() << "\" runs into \""
                        << next->text() << "\"";
                }
            }
        }
    }
}

TEST_F(LayoutCaptionsFit, GermanAndSpanishSymbolsShowNoEnglishCaption) {
    // Words the three languages write alike.
    const std::set<std::string> shared = {"Arena",    "Evolution", "Event", "Formation", "Mechs", "Mine",
                                          "Name",     "Normal",    "Pilot", "Service",   "Start", "Studio",
                                          "System",   "Training",  "Max",   "DEF",       "EXP",   "Exp",
                                          "ANTI",     "Material",  "Vexar", "VS",        "Lv.",   "Lv",
                                          "English"};
    std::size_t variants = 0;
    for (const auto& [file, symbols] : layouts()) {
        testsupport::LogCapture quiet;
        const auto layout = open(file);
        for (const std::string& symbol : symbols) {
            // The English variants are the starting point; symbols without a language hold nothing
            // to compare.
            if (!isLanguageVariant(symbol, "en")) {
                continue;
            }
            // Takes off "_en", three characters, so that "btn_blue_en" leads to "btn_blue_de" and
            // "btn_blue_es".
            const std::string base = symbol.substr(0, symbol.size() - 3);
            std::vector<FieldAt> english;
            collectFields(layout->createDisplayObject(symbol), symbol, english);
            std::set<std::string> englishTexts;
            for (const FieldAt& at : english) {
                englishTexts.insert(at.field->text());
            }
            for (const std::string_view language : {"de", "es"}) {
                const std::string variant = base + "_" + std::string(language);
                // A symbol with an English variant must have a German and a Spanish one as well;
                // otherwise clients in those languages would have no variant of their own to show.
                ASSERT_TRUE(layout->hasSymbol(variant)) << file.filename().string() << " " << variant;
                ++variants;
                std::vector<FieldAt> fields;
                collectFields(layout->createDisplayObject(variant), variant, fields);
                for (const FieldAt& at : fields) {
                    const std::string& text = at.field->text();
                    // A text counts as left in English if the English variant shows it too, it is
                    // not among the shared words, and it has three plain letters in a row. The
                    // last condition lets through empty fields, numbers and short marks that are
                    // the same everywhere.
                    const bool english = englishTexts.contains(text) && !shared.contains(text) &&
                                         std::regex_search(text, std::regex("[A-Za-z]{3}"));
                    EXPECT_FALSE(english) << file.filename().string() << " " << at.path << ": \"" << text << "\"";
                }
            }
        }
    }
    // Counts the German and the Spanish variant separately, so each English symbol adds two.
    EXPECT_GT(variants, 100u);
}

TEST_F(LayoutCaptionsFit, TheCityNamesTheGuildAsItsWindowsDo) {
    testsupport::LogCapture quiet;
    // One layout serves all languages here, because the language is chosen by the symbol's suffix
    // alone.
    const auto city = open(testsupport::contentPath("layouts/citylayout.json"));
    for (const std::string_view language : LANGUAGES) {
        // The name the windows take from the text table is the reference; the captions stored in
        // the layout have to match it exactly.
        const auto guild = textsOf(language).at("BTNNAME_GUILD");
        for (const std::string symbol : {"btn_building_guild", "spr_tabbar_guild_normal", "spr_tabbar_guild_sel"}) {
            const std::string variant = symbol + "_" + std::string(language);
            std::vector<FieldAt> fields;
            collectFields(city->createDisplayObject(city->hasSymbol(variant) ? variant : symbol), symbol, fields);
            ASSERT_FALSE(fields.empty()) << symbol;
            for (const FieldAt& at : fields) {
                EXPECT_EQ(at.field->text(), guild) << at.path << " (" << language << ")";
            }
        }
    }
}

TEST_F(LayoutCaptionsFit, NoHelpPageRepeatsALine) {
    testsupport::LogCapture quiet;
    const auto layout = open(testsupport::contentPath("layouts/viplayout.json"));
    std::size_t pages = 0;
    for (const std::string_view suffix : {"", "_en", "_de", "_es"}) {
        // Pages are numbered from 1, and the loop stops at the first number that is not there. The
        // total at the end notices if a gap cuts a series short. The empty suffix stands for the
        // pages without a language.
        for (int page = 1; layout->hasSymbol("spr_direct" + std::to_string(page) + std::string(suffix)); ++page) {
            const std::string symbol = "spr_direct" + std::to_string(page) + std::string(suffix);
            ++pages;
            std::vector<FieldAt> fields;
            collectFields(layout->createSprite(symbol), symbol, fields);
            std::set<std::string> shown;
            for (const FieldAt& at : fields) {
                // The insertion reports false for a text the page has already shown. Empty fields
                // are let through before that and never enter the set, so several of them on one
                // page are fine.
                EXPECT_TRUE(at.field->text().empty() || shown.insert(at.field->text()).second)
                    << symbol << " shows \"" << at.field->text() << "\" again";
            }
        }
    }
    EXPECT_EQ(pages, 20u);
}

TEST_F(LayoutCaptionsFit, EveryBackButtonShowsItsCaptionInEverySkin) {
    std::size_t buttons = 0;
    for (const auto& [file, symbols] : layouts()) {
        testsupport::LogCapture quiet;
        const auto layout = open(file);
        for (const std::string& symbol : symbols) {
            // Variants of all languages are taken in, since only the start of the name is looked
            // at.
            if (!symbol.starts_with("btn_return") && !symbol.starts_with("btn_back")) {
                continue;
            }
            ++buttons;
            const auto button = layout->createButton(symbol);
            // The skins are looked at one by one, so a caption that is there only until the button
            // is pressed fails. A skin that is not there has no fields and fails the count of one
            // below.
            for (const auto& skin : {button->upSkin(), button->downSkin()}) {
                std::vector<FieldAt> fields;
                collectFields(skin, symbol, fields);
                ASSERT_EQ(fields.size(), 1u) << file.filename().string() << " " << symbol;
                EXPECT_NE(fields.front().field->text(), "") << file.filename().string() << " " << symbol;
            }
        }
    }
    EXPECT_GE(buttons, 8u);
}

} // namespace
} // namespace vexar
