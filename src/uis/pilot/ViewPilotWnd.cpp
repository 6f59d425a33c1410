/*
 * Fills a reusable dialog from a request and turns its button taps into the actions that the
 * request named. setData stores the request, sets up the buttons and then writes the pilot and the
 * talents. clickHandler reads the actions from that stored request, so what setData keeps or
 * replaces decides what a later press does. The parts are looked up once in the constructor, so
 * each showing must also undo what the previous one left behind.
 */
#include "uis/pilot/ViewPilotWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalVar.h"
#include "models/vo/PilotVO.h"
#include "models/vo/TalentVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

// Where the dialog stands on the 960 x 640 design.
constexpr double DIALOG_X = 180;
constexpr double DIALOG_Y = 110;

std::shared_ptr<IconProxy> iconIn(const std::shared_ptr<platform::Sprite>& holder) {
    if (!holder) {
        return nullptr;
    }
    auto icon = std::make_shared<IconProxy>();
    holder->addQuiackChild(icon);
    return icon;
}

// Levels 1 and 2 are white, 3 and 4 green, up to 9 and 10 in orange.
std::uint32_t colourOfLevel(std::int32_t level) {
    // Two levels share a band: levels 1 and 2 give 0, level 3 gives 1 and level 10 gives 4. Level
    // 0 also gives 0, because integer division drops the fraction of -1 / 2.
    const std::int64_t band = (static_cast<std::int64_t>(level) - 1) / 2;
    // A level outside the table gets the first colour, which requires that the table is not empty.
    if (band < 0 || band >= static_cast<std::int64_t>(GlobalVar::g_arrColor.size())) {
        return GlobalVar::g_arrColor.front();
    }
    return GlobalVar::g_arrColor[static_cast<std::size_t>(band)];
}

} // namespace

ViewPilotWnd::ViewPilotWnd() {
    m_dialog = s_commSwf().createSprite(getResName("spr_pilot_dlg"));
    m_dialog->setPosition(DIALOG_X, DIALOG_Y);
    addQuiackChild(m_dialog);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_dialog, "txtname");
    m_txtFight = swf.getTextFieldByName(m_dialog, "txtfight");
    m_txtShot = swf.getTextFieldByName(m_dialog, "txtshoot");
    m_txtAgile = swf.getTextFieldByName(m_dialog, "txtagile");
    m_portrait = iconIn(platform::child<platform::Sprite>(m_dialog, "pilot", "ViewPilotWnd"));
    for (std::size_t i = 0; i < TALENT_PLACES; ++i) {
        // Places are named from 1 while the array counts from 0, so index 0 is "talent1". The
        // dotted names reach parts inside the place, as in "talent1.sprIcon".
        const std::string place = "talent" + std::to_string(i + 1);
        TalentPlace& talent = m_talents[i];
        talent.holder = platform::child<platform::Sprite>(m_dialog, place, "ViewPilotWnd");
        talent.icon = iconIn(platform::child<platform::Sprite>(m_dialog, place + ".sprIcon", "ViewPilotWnd"));
        talent.txtName = swf.getTextFieldByName(m_dialog, place + ".txtName");
        talent.txtLevel = swf.getTextFieldByName(m_dialog, place + ".txtLevel");
        // Emptied once here; showTalents does not write to this field.
        setText(talent.txtLevel, "");
        talent.lock = platform::child<platform::DisplayObject>(m_dialog, place + ".lock", "ViewPilotWnd");
    }
    for (const char* name : {"btnclose", "btnleft", "btnright", "btnmiddle"}) {
        swf.configBtnHandler(m_dialog, name, clickListener());
    }
    m_btnLeft = platform::child<platform::Button>(m_dialog, "btnleft", "ViewPilotWnd");
    m_btnRight = platform::child<platform::Button>(m_dialog, "btnright", "ViewPilotWnd");
    m_btnMiddle = platform::child<platform::Button>(m_dialog, "btnmiddle", "ViewPilotWnd");
}

void ViewPilotWnd::setData(const ViewPilotParam& request) {
    // Copied before the overwrite, because the old captions and actions may have to be put back
    // below.
    const ViewPilotParam previous = m_request;
    m_request = request;
    // The right caption is not tested: a request names its buttons through left, for a pair, or
    // through middle. With both empty, captions and actions are restored together so that they
    // still match what the buttons show.
    if (request.left.empty() && request.middle.empty()) {
        // The buttons keep their captions and actions from the last showing.
        m_request.left = previous.left;
        m_request.leftAction = previous.leftAction;
        m_request.right = previous.right;
        m_request.rightAction = previous.rightAction;
        m_request.middle = previous.middle;
        m_request.middleAction = previous.middleAction;
    } else {
        showButtons(request);
    }
    // Without a pilot, the texts and pictures stay as they were, although data() already returns
    // null.
    if (!request.pilot) {
        return;
    }
    const PilotVO& pilot = *request.pilot;
    setText(m_txtName, pilot.name);
    setText(m_txtFight, std::to_string(pilot.getFight()));
    setText(m_txtShot, std::to_string(pilot.getShot()));
    setText(m_txtAgile, std::to_string(pilot.getAgile()));
    if (m_portrait) {
        m_portrait->setUrl(pilot.url, "PilotIcon" + std::to_string(pilot.id));
    }
    showTalents(pilot);
}

void ViewPilotWnd::showTalents(const PilotVO& pilot) {
    for (std::size_t i = 0; i < TALENT_PLACES; ++i) {
        TalentPlace& place = m_talents[i];
        // Hidden for each place first, since the previous pilot may have had a lower talent limit.
        if (place.lock) {
            place.lock->setVisible(false);
        }
        // A place past the end of the list is handled like a null entry.
        const auto talent = i < pilot.vecTalent.size() ? pilot.vecTalent[i] : nullptr;
        if (talent) {
            setText(place.txtName, talent->nameNolv);
            if (place.txtName) {
                place.txtName->setColour(colourOfLevel(talent->level));
            }
            if (place.icon) {
                place.icon->setUrl(talent->url, "TalentIcon" + std::to_string(talent->id));
            }
            continue;
        }
        setText(place.txtName, "");
        if (place.icon) {
            place.icon->clear();
        }
        // Just places without a talent can show the lock. With a limit of 2 and one talent, place
        // 0 shows the talent, place 1 is empty, and places 2 and 3 are locked.
        if (place.lock && static_cast<std::int64_t>(i) >= pilot.maxTalent) {
            place.lock->setVisible(true);
        }
    }
}

// A non-empty left caption selects the pair, otherwise the middle button is shown. All three
// captions are written, including those of hidden buttons.
void ViewPilotWnd::showButtons(const ViewPilotParam& request) {
    const SwfHelper& swf = SwfHelper::getInstance();
    const bool pair = !request.left.empty();
    for (const auto& [button, caption] : {std::pair{m_btnLeft, request.left}, std::pair{m_btnRight, request.right},
                                          std::pair{m_btnMiddle, request.middle}}) {
        if (button) {
            swf.setCaption(*button, caption);
        }
    }
    if (m_btnLeft) {
        m_btnLeft->setVisible(pair);
    }
    if (m_btnRight) {
        m_btnRight->setVisible(pair);
    }
    if (m_btnMiddle) {
        m_btnMiddle->setVisible(!pair);
    }
}

// The base class handles the click first. Each button then sends its own kind of click with the
// action stored for it, so the request must still be the one that the captions came from.
void ViewPilotWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnleft") {
        dispatchClick(click, CLICK_LEFT, m_request.leftAction);
    } else if (click->targetName == "btnright") {
        dispatchClick(click, CLICK_RIGHT, m_request.rightAction);
    } else if (click->targetName == "btnmiddle") {
        dispatchClick(click, CLICK_MIDDLE, m_request.middleAction);
    }
}

} // namespace vexar
