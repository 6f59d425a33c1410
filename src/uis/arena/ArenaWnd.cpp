/*
 * Builds the lobby over a layout frame and keeps it in step with the player record, the
 * challengers and the server time. The constructor finds the texts by name and places the buttons;
 * setData, setChallengers and updateTime then fill them. m_mode links display and input: setData
 * and updateTime choose it, setMode captions the function button from it, and clickHandler sends
 * it with that button's click. m_player and m_challengers are kept because the countdown and the
 * challenge clicks read them after the call that set them.
 */
#include "uis/arena/ArenaWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/ChallengerVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>

namespace vexar {
namespace {

constexpr double TAB_X = 360;
constexpr double TAB_Y = 14;
constexpr std::array<double, ArenaWnd::SLOTS> CHALLENGE_X = {125, 425, 725};
constexpr double CHALLENGE_Y = 450;
constexpr double SIDE_Y = 548;
constexpr std::array<double, 3> SIDE_X = {60, 220, 380};
constexpr double FUNC_X = 760;
constexpr double FUNC_Y = 548;
// The English caption of clearing the cooldown; the other languages use BTNNAME_REFRESH.
constexpr const char* CLEAR_CD_EN = "Clear CD";

// The slot of a challenge button's name ("btnchallenge2" is slot 1), or SLOTS for another name.
std::size_t slotOf(const std::string& name) {
    // The name must be the prefix and exactly one more character, so "btnchallenge" and
    // "btnchallenge10" are both turned away before the digit is read.
    constexpr std::string_view prefix = "btnchallenge";
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return ArenaWnd::SLOTS;
    }
    const char digit = name.back();
    // The accepted digits are written out here, so a change of SLOTS needs this range and
    // CHALLENGE_X changed with it.
    return digit >= '1' && digit <= '3' ? static_cast<std::size_t>(digit - '1') : ArenaWnd::SLOTS;
}

} // namespace

void ArenaWnd::Challenger::setVisible(bool visible) const {
    // The casts give the braced list the single element type that the loop needs. The icon is not
    // listed because it is a child of the head and hides with it.
    for (const std::shared_ptr<platform::DisplayObject>& part :
         {std::static_pointer_cast<platform::DisplayObject>(head),
          std::static_pointer_cast<platform::DisplayObject>(txtName),
          std::static_pointer_cast<platform::DisplayObject>(txtRank),
          std::static_pointer_cast<platform::DisplayObject>(txtPower),
          std::static_pointer_cast<platform::DisplayObject>(btnChallenge)}) {
        // A part the layout did not supply is null and is passed over.
        if (part) {
            part->setVisible(visible);
        }
    }
}

ArenaWnd::ArenaWnd() {
    _swf = createSwf(ARENA_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_arena"));
    // The frame takes no touches itself; the buttons are added to the window, not to the frame.
    frame->setTouchable(false);
    addQuiackChild(frame);
    const auto& helper = SwfHelper::getInstance();
    m_txtRank = helper.getTextFieldByName(frame, "txtrank");
    m_txtTitle = helper.getTextFieldByName(frame, "txttitle");
    m_txtPower = helper.getTextFieldByName(frame, "txtpower");
    m_txtBrief = helper.getTextFieldByName(frame, "txtbrief");
    m_briefFrame = helper.getChildByName(frame, "briefbg");
    m_txtCount = helper.getTextFieldByName(frame, "txtcount", false);
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        buildChallenger(slot, frame);
    }
    const auto tab = s_commSwf().createSprite("spr_tabbtn_disable");
    tab->setTouchable(false);
    tab->setPosition(TAB_X, TAB_Y);
    setText(helper.getTextFieldByName(tab, "txtname"), GlobalString::BTNNAME_ARENA);
    addQuiackChild(tab);
    addButton("btn_blue", "btnlist", GlobalString::BTNNAME_RANKLIST, SIDE_X[0], SIDE_Y);
    addButton("btn_blue", "btnexchange", GlobalString::BTNNAME_EXCHANGE, SIDE_X[1], SIDE_Y);
    addButton("btn_blue", "btntitle", GlobalString::BTNNAME_TITLE, SIDE_X[2], SIDE_Y);
    m_btnFunc = addButton("btn_pink", "btnfunc", funcLabel(m_mode), FUNC_X, FUNC_Y);
}

// Layout names count from 1 and slots from 0, so slot 0 is wired to "head1", "txtname1" and
// "btnchallenge1", and slotOf turns that button's name back into 0.
void ArenaWnd::buildChallenger(std::size_t slot, const std::shared_ptr<platform::DisplayObject>& frame) {
    const auto& helper = SwfHelper::getInstance();
    const std::string digit = std::to_string(slot + 1);
    Challenger& place = m_slots[slot];
    place.head = platform::child<platform::Sprite>(frame, "head" + digit, "ArenaWnd");
    if (place.head) {
        place.icon = std::make_shared<IconProxy>();
        place.head->addQuiackChild(place.icon);
    }
    place.txtName = helper.getTextFieldByName(frame, "txtname" + digit);
    place.txtPower = helper.getTextFieldByName(frame, "txtpower" + digit);
    place.txtRank = helper.getTextFieldByName(frame, "txtrank" + digit);
    place.btnChallenge = addButton("btn_blue", ("btnchallenge" + digit).c_str(),
                                   GlobalString::BTNNAME_CHALLENGE, CHALLENGE_X[slot], CHALLENGE_Y);
    // The place stays hidden until setChallengers brings a record for it.
    place.setVisible(false);
}

std::shared_ptr<platform::Button> ArenaWnd::addButton(const char* skin, const char* name,
                                                      const std::string& caption, double x, double y) {
    auto button = s_commSwf().createButton(skin);
    // clickHandler tells the buttons apart by this name, so a name changed in the constructor or
    // in buildChallenger must be changed there or in slotOf too.
    button->setName(name);
    SwfHelper::getInstance().setCaption(*button, caption);
    button->setPosition(x, y);
    button->triggered.add(clickListener());
    addQuiackChild(button);
    return button;
}

void ArenaWnd::setData(const std::shared_ptr<PlayerVO>& player, std::int32_t rank, std::int32_t purchases,
                       double serverTime) {
    // Stored before the check, so a null player also stops updateTime, while the texts on show
    // stay as they were.
    m_player = player;
    if (!player) {
        platform::logError("ArenaWnd: no player record to show");
        return;
    }
    setText(m_txtRank, std::to_string(rank));
    setText(m_txtTitle, player->title ? player->title->name : GlobalString::NONE);
    setText(m_txtPower, std::to_string(player->getTroopPower()));
    setText(m_txtCount, std::to_string(player->pkcount) + "/" + std::to_string(ALLOWANCE));
    // Clears a tip left by an earlier call; the Change branch below returns without touching it,
    // and the other two show it again with their own text.
    showBrief(false);
    // An empty count outranks the cooldown: with no challenge left the button offers a purchase
    // even if pktime still lies ahead.
    if (player->pkcount == 0) {
        setMode(FuncMode::Buy);
        if (m_txtBrief) {
            m_txtBrief->setText(
                GlobalString::generateString(GlobalString::BUY_CHALLENGE_TIPS, purchasePrice(purchases)));
            showBrief(true);
        }
        return;
    }
    // pktime is the moment the cooldown ends, so a pktime of 1000 at server time 940.5 leaves
    // 59.5, and from 1000 on the opponents can be changed.
    const double remaining = static_cast<double>(player->pktime) - serverTime;
    if (remaining <= 0) {
        setMode(FuncMode::Change);
        return;
    }
    setMode(FuncMode::ClearCooldown);
    showCooldown(remaining);
}

void ArenaWnd::updateTime(double serverTime) {
    // With no challenge left the tip holds the purchase price from setData, which a countdown
    // would overwrite.
    if (!m_player || m_player->pkcount <= 0) {
        return;
    }
    const double remaining = static_cast<double>(m_player->pktime) - serverTime;
    if (remaining > 0) {
        showCooldown(remaining);
        return;
    }
    // The cooldown has run out: the tip goes and the button turns from clearing the cooldown to
    // changing opponents, without a new setData.
    showBrief(false);
    setMode(FuncMode::Change);
}

void ArenaWnd::setChallengers(const std::array<std::shared_ptr<ChallengerVO>, SLOTS>& challengers) {
    // Kept for clickHandler, which takes the userdbid from the record in the clicked slot.
    m_challengers = challengers;
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        const auto& record = challengers[slot];
        const Challenger& place = m_slots[slot];
        place.setVisible(record != nullptr);
        if (!record) {
            // The texts of a hidden place keep their old values; they are written again before a
            // later record is seen there.
            continue;
        }
        setText(place.txtName, record->name);
        setText(place.txtPower, std::to_string(record->battlepower));
        setText(place.txtRank, std::to_string(record->rank));
        if (place.icon) {
            place.icon->setUrl(record->iconUrl, "PilotIcon" + std::to_string(record->iconID));
        }
    }
}

std::int32_t ArenaWnd::purchasePrice(std::int32_t purchases) {
    // The first purchase, with 0 counted, costs 50, and the third, with 2 counted, costs 150.
    return (purchases + 1) * PURCHASE_STEP;
}

std::string ArenaWnd::funcLabel(FuncMode mode) {
    switch (mode) {
    case FuncMode::Buy:
        return GlobalString::BTNNAME_BUY_CHALLENGE;
    case FuncMode::ClearCooldown:
        return GlobalConfig::g_language == "en" ? std::string(CLEAR_CD_EN)
                                                : std::string(GlobalString::BTNNAME_REFRESH);
    case FuncMode::Change:
        // Leaves the switch for the common return below, which serves as the caption of Change.
        break;
    }
    return GlobalString::BTNNAME_REFRESH_CHALLENGER;
}

void ArenaWnd::setMode(FuncMode mode) {
    m_mode = mode;
    // The mode is recorded even when there is no button to caption.
    if (m_btnFunc) {
        SwfHelper::getInstance().setCaption(*m_btnFunc, funcLabel(mode));
    }
}

void ArenaWnd::showCooldown(double remaining) {
    if (!m_txtBrief) {
        return;
    }
    // The fraction is dropped, so 59.5 left is shown as 59.
    m_txtBrief->setText(GlobalFunction::getTimeString(static_cast<std::int32_t>(std::floor(remaining))));
    showBrief(true);
}

// The tip's frame shows only around a tip.
void ArenaWnd::showBrief(bool shown) {
    if (m_txtBrief) {
        m_txtBrief->setVisible(shown);
    }
    if (m_briefFrame) {
        // Without the text field the frame stays hidden even when a tip is asked for.
        m_briefFrame->setVisible(shown && m_txtBrief);
    }
}

void ArenaWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base class handles the click first, since the names below cover just this window's own
    // buttons.
    WithReturnAndHelpWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (const std::size_t slot = slotOf(name); slot < SLOTS) {
        // An empty slot has no userdbid to send, so its click ends here.
        if (m_challengers[slot]) {
            dispatchClick(click, CLICK_CHALLENGE, m_challengers[slot]->userdbid);
        }
    } else if (name == "btnfunc") {
        dispatchClick(click, CLICK_FUNC, m_mode);
    } else if (name == "btnlist") {
        dispatchClick(click, CLICK_LIST);
    } else if (name == "btnexchange") {
        dispatchClick(click, CLICK_EXCHANGE);
    } else if (name == "btntitle") {
        dispatchClick(click, CLICK_TITLE);
    }
}

} // namespace vexar
