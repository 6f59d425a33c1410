/*
 * Builds the settings window from a background and a layout chosen by platform key, then turns
 * taps into typed clicks. The buttons, the sound clip, the language clip and the copy area share
 * one click listener, and clickHandler tells them apart by target name. GlobalConfig holds the
 * sound switch and the running language, while m_langIndex is this window's position in LANGUAGES,
 * -1 for a language outside it. The constructor uses that index to decide whether a language
 * button is built; setPlayervo works it out again and fills in the id.
 */
#include "uis/set/SetWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "tqfw/util/Cookie.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

// Shared by the background, the close button and centre(), which have to agree on it.
constexpr double PANEL_WIDTH = 568;
constexpr int SOUND_ON_FRAME = 1;
constexpr int SOUND_OFF_FRAME = 0;

// The editions whose language is fixed: their button is there but not shown.
bool languageFixed(std::string_view platformKey) {
    return platformKey == "and_en" || platformKey == "and_enoff" || platformKey == "ios_en";
}

// The result also serves as the frame number of the language clip, so the order of LANGUAGES must
// match the clip's frames: "de" gives 1. An unlisted language gives -1.
std::int32_t languageIndex(std::string_view language) {
    const auto found = std::ranges::find(SetWnd::LANGUAGES, language);
    return found == SetWnd::LANGUAGES.end() ? -1 : static_cast<std::int32_t>(found - SetWnd::LANGUAGES.begin());
}

// The value is wrapped in an object: store(SOUND_KEY, "0") puts {"data":"0"} under "sound", so a
// reader has to take the "data" member.
void store(const char* key, const std::string& data) {
    Cookie(std::string(Cookie::DEFAULT_NAME), 0).put(key, nlohmann::json{{"data", data}});
}

} // namespace

SetWnd::Variant SetWnd::variantOf(std::string_view platformKey) {
    if (platformKey == "pp" || platformKey == "ky") {
        return {"spr_setpanel_pp", 490};
    }
    // Whole keys are compared, so "ios_en" does not match here and gets the plain panel, 450 high.
    if (platformKey == "ios") {
        return {"spr_setpanel_ios", 600};
    }
    return {"spr_setpanel", 450};
}

// Children are added from back to front, the background first. m_background must be set before
// centre() runs, because panelHeight() asks it for the height.
SetWnd::SetWnd() : m_langIndex(languageIndex(GlobalConfig::g_language)) {
    const Variant variant = variantOf(GlobalConfig::g_Platform);
    m_background = s_commSwf().createS9Image("s9_dlg_bg");
    m_background->setSize(PANEL_WIDTH, variant.height);
    m_background->setTouchable(false);
    addQuiackChild(m_background);
    m_layout = s_commSwf().createSprite(getResName(variant.symbol));
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtUID = helper.getTextFieldByName(m_layout, "txtUID");
    for (const char* name : {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btnchangepwd", "btnbind",
                             "btnmobile"}) {
        // The list covers the buttons of all the layouts; a name the chosen layout lacks is
        // skipped.
        if (helper.getChildByName(m_layout, name)) {
            helper.configBtnHandler(m_layout, name, clickListener());
        }
    }
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(PANEL_WIDTH - 40, 4);
    close->triggered.add(clickListener());
    addQuiackChild(close);
    captionButtons();
    buildSoundBox();
    buildLanguageButton();
    buildCopyArea(m_langIndex >= 0);
    // The buttons are hidden, not removed, and this comes after their handlers are attached. A
    // layout without one of them is accepted.
    if (GlobalConfig::g_bForAudit) {
        for (const char* name : {"btn1", "btn3", "btn6", "btn7"}) {
            if (const auto button = helper.getChildByName(m_layout, name)) {
                button->setVisible(false);
            }
        }
    }
    centre();
}

void SetWnd::captionButtons() {
    const SwfHelper& helper = SwfHelper::getInstance();
    // Pointers to the strings, gathered afresh on each call, so a window shows the captions
    // GlobalString holds when it is built.
    const std::pair<const char*, const std::string*> captions[] = {
        {"btn1", &GlobalString::BTNNAME_EXCHANGE1}, {"btn2", &GlobalString::BTNNAME_RENAME},
        {"btn3", &GlobalString::BTNNAME_GOV_INFO},  {"btn4", &GlobalString::BTNNAME_EXITGAME},
        {"btn5", &GlobalString::BTNNAME_ENTERPF},   {"btn6", &GlobalString::BTNNAME_NEWHELP},
        {"btn7", &GlobalString::BTNNAME_DAYWORK},   {"btnchangepwd", &GlobalString::CHANGE_PWD},
        {"btnbind", &GlobalString::BIND_ACCOUNT},   {"btnmobile", &GlobalString::BIND_MOBILE},
    };
    for (const auto& [name, caption] : captions) {
        if (const auto button = platform::optionalChild<platform::Button>(m_layout, name)) {
            helper.setCaption(*button, *caption);
        }
    }
}

// The clip turned into a button of its own name, in its place.
void SetWnd::buildSoundBox() {
    m_checkSound = platform::child<platform::MovieClip>(m_layout, "check_sound", "SetWnd");
    if (!m_checkSound) {
        return;
    }
    m_checkSound->gotoAndStop(GlobalConfig::g_bSound ? SOUND_ON_FRAME : SOUND_OFF_FRAME);
    const auto button = std::make_shared<platform::Button>(m_checkSound);
    button->setName("check_sound");
    // The button takes over the clip's place before the clip is moved to the button's origin. In
    // the other order the button would land at 0,0; without the move the offset would count twice.
    button->setPosition(m_checkSound->x(), m_checkSound->y());
    m_checkSound->setPosition(0, 0);
    button->triggered.add(clickListener());
    m_layout->addQuiackChild(button);
}

void SetWnd::buildLanguageButton() {
    m_mcLang = platform::child<platform::MovieClip>(m_layout, "mcLang", "SetWnd");
    // With an unlisted language the clip stays plain, without button or listener, but m_mcLang is
    // still kept for setPlayervo.
    if (!m_mcLang || m_langIndex < 0) {
        return;
    }
    const auto button = std::make_shared<platform::Button>(m_mcLang);
    button->setName("lang");
    button->setPosition(m_mcLang->x(), m_mcLang->y());
    m_mcLang->setPosition(0, 0);
    // Editions with a fixed language still get the button, only invisible, so the clip is wrapped
    // and placed in the same way everywhere.
    button->setVisible(!languageFixed(GlobalConfig::g_Platform));
    button->triggered.add(clickListener());
    m_layout->addQuiackChild(button);
}

void SetWnd::buildCopyArea(bool western) {
    // The string_view makes this a comparison of text; two const char pointers would compare
    // addresses.
    const bool platformLayout = variantOf(GlobalConfig::g_Platform).symbol != std::string_view("spr_setpanel");
    struct Area {
        std::int32_t width, height, x, y;
    };
    // The platform layouts win over the language: "ios" in "en" uses the 404 by 50 area, and
    // `western` only decides between the two places on the plain panel.
    const Area area = platformLayout ? Area{404, 50, 89, 49} : western ? Area{240, 30, 276, 52} : Area{240, 60, 292, 76};
    SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), area.width, area.height, area.x, area.y, "copysnsid",
                                                clickListener(), m_layout.get());
}

void SetWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    // Read again because the language may have changed since construction. This also replaces
    // whatever index nextLanguage left behind.
    m_langIndex = languageIndex(GlobalConfig::g_language);
    std::string shown = player ? shownId(player->snsID) : std::string();
    // The copy hint is added to the displayed text only. The copied id is worked out separately
    // from m_player, so the hint never ends up in it. Without a player the hint stands alone.
    if (m_langIndex >= 0) {
        shown += GlobalString::CLICK_COPY;
        if (m_mcLang) {
            m_mcLang->gotoAndStop(m_langIndex);
        }
    }
    if (m_txtUID) {
        m_txtUID->setText(shown);
    }
}

std::string SetWnd::shownId(const std::string& snsID) {
    const auto first = snsID.find('^');
    if (first == std::string::npos) {
        return snsID;
    }
    // For "x^123^9" the separators are at 1 and 5, so substr(2, 3) gives "123". With a single
    // separator the rest of the string is taken: "x^123" also gives "123", and "x^" gives an empty
    // id.
    const auto second = snsID.find('^', first + 1);
    return snsID.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

double SetWnd::panelWidth() const { return PANEL_WIDTH; }

double SetWnd::panelHeight() const { return m_background->height(); }

void SetWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "copysnsid") {
        dispatchClick(click, COPY_SNSID, m_player ? shownId(m_player->snsID) : std::string());
    } else if (name == "check_sound") {
        // The switch is turned before the click is raised, so listeners receive the new state.
        toggleSound();
        dispatchClick(click, SOUND_SWITCHED, GlobalConfig::g_bSound);
    } else if (name == "lang") {
        nextLanguage(click);
    } else if (name.starts_with("btn") && name != "btnclose") {
        // The kinds are named after the button without its first three letters: "btn4" matches "4"
        // and raises CLICK_EXIT. A new button therefore needs a kind with the matching name, an
        // entry in this list and one in the constructor's list.
        for (const auto* kind : {&CLICK_EXCHANGE, &CLICK_RENAME, &CLICK_GOV_INFO, &CLICK_EXIT, &CLICK_PLATFORM,
                                 &CLICK_HELP, &CLICK_DAYWORK, &CLICK_CHANGEPWD, &CLICK_BIND, &CLICK_MOBILE}) {
            if (name.substr(3) == kind->name()) {
                dispatchClick(click, *kind);
            }
        }
    }
}

void SetWnd::toggleSound() {
    GlobalConfig::g_bSound = !GlobalConfig::g_bSound;
    if (m_checkSound) {
        m_checkSound->gotoAndStop(GlobalConfig::g_bSound ? SOUND_ON_FRAME : SOUND_OFF_FRAME);
    }
    // In audit mode the switch still works for the running game, but the choice is not stored.
    if (!GlobalConfig::g_bForAudit) {
        store(SOUND_KEY, GlobalConfig::g_bSound ? "1" : "0");
    }
}

void SetWnd::nextLanguage(const std::shared_ptr<ClickVO>& click) {
    // Wraps round from "es" (2) to "en" (0). An index of -1 also moves to 0.
    m_langIndex = (m_langIndex + 1) % static_cast<std::int32_t>(LANGUAGES.size());
    if (m_mcLang) {
        m_mcLang->gotoAndStop(m_langIndex);
    }
    const std::string code(LANGUAGES[static_cast<std::size_t>(m_langIndex)]);
    // Stored before the click is raised, so a listener that reads the cookie finds the new code.
    // g_language itself is not changed here.
    store(LANG_KEY, code);
    dispatchClick(click, CHANGE_LANG, code);
}

void SetWnd::centre() {
    // Uses the background's size rather than the bounds of the whole window, and sits 10 below the
    // middle: a panel 450 high starts 215 above the stage's centre line.
    setPosition(DesignSize::kDesignWidth / 2 - PANEL_WIDTH / 2, DesignSize::kDesignHeight / 2 - panelHeight() / 2 + 10);
}

} // namespace vexar
