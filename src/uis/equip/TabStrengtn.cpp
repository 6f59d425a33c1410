/*
 * Shows a piece's strengthening preview, sends the strengthen clicks and plays the result effect.
 * setData stores the piece, writes its texts and then raises dataChange; the price arrives
 * separately through setPrice. Clicks carry the stored piece's dbID and are dropped while there is
 * none. showEff works apart from the piece: it builds a new clip on each call, which removes
 * itself after playing.
 */
#include "uis/equip/TabStrengtn.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/equip/EquipTexts.h"
#include "uis/hangar/TabAllMS.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t STRENGTHEN_X = 470;
constexpr std::int32_t AUTO_X = 680;
constexpr std::int32_t BUTTON_Y = 500;
constexpr std::int32_t EFFECT_X = 560;
constexpr std::int32_t EFFECT_Y = 300;
constexpr std::int32_t MAX_SHOWN = 99;

// The value is used directly as the frame number; a missing clip or a value beyond its frames
// changes nothing.
void digit(const std::shared_ptr<platform::DisplayObject>& object, std::int32_t value) {
    if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(object);
        clip && value >= 0 && value < clip->totalFrames()) {
        clip->gotoAndStop(value);
    }
}

} // namespace

TabStrengtn::TabStrengtn() {
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    m_panel = _swf->createSprite(getResName("spr_equip_strengen"));
    addQuiackChild(m_panel);
    const SwfHelper& swf = SwfHelper::getInstance();
    // The names given to the two buttons are the ones clickHandler compares, so they must change
    // together.
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_STRENGTHEN, "strengthen", STRENGTHEN_X, BUTTON_Y,
                      clickListener(), m_panel.get());
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_AUTOSTRENGTHEN, "auto_strengthen", AUTO_X, BUTTON_Y,
                      clickListener(), m_panel.get());
}

void TabStrengtn::show(const char* name, const std::string& text) const {
    if (const auto field = SwfHelper::getInstance().getTextFieldByName(m_panel, name, false)) {
        field->setText(text);
    }
}

void TabStrengtn::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    if (player) {
        // The cap is three levels per player level, so a level 20 player sees 60. A null player
        // leaves the earlier text standing.
        show("txtMaxLevel", GlobalString::generateString(GlobalString::COUNT_LEVEL, 3 * player->level));
    }
}

void TabStrengtn::setData(const std::shared_ptr<EquipVO>& piece) {
    // Stored even when null, which silences the buttons while the old texts remain.
    m_piece = piece;
    if (!piece) {
        return;
    }
    const std::int32_t level = piece->level;
    const auto attr = [&](std::int32_t at) { return std::to_string(EquipTexts::attrValue(*piece, at)); };
    // Levels are stored from 0 and shown from 1, while the attribute uses the stored level. A
    // piece at level 4 shows 5 with attr(4) and next 6 with attr(5); the second pair runs from 6
    // to 7 with attr(5) and attr(6).
    show("txtLevel", std::to_string(level + 1));
    show("txtAttack", attr(level));
    show("txtLevelNext", std::to_string(level + 2));
    show("txtAttackNext", attr(level + 1));
    show("txtLevel1", std::to_string(level + 2));
    show("txtAttack1", attr(level + 1));
    show("txtLevelNext1", std::to_string(level + 3));
    show("txtAttackNext1", attr(level + 2));
    const std::string name = EquipTexts::firmAttrName(piece->type) + "：";
    for (const char* field : {"txtAttr1", "txtAttr2", "txtAttr3", "txtAttr4"}) {
        show(field, name);
    }
    // Raised last, when the piece is stored and its texts are written, so a listener can already
    // read data().
    dataChange.dispatch(piece);
}

void TabStrengtn::setPrice(std::int32_t price) {
    show("txtPrice", std::to_string(price));
}

void TabStrengtn::showEff(std::int32_t kind, std::int32_t count) {
    // Kinds other than EFFECT_PLAIN all play the critical effect.
    const auto effect = _swf->createMovieClip(getResName(kind == EFFECT_PLAIN ? "mc_strong_eff" : "mc_strong_crit_eff"));
    effect->setTouchable(false);
    effect->setPosition(EFFECT_X, EFFECT_Y);
    const std::int32_t shown = std::clamp(count, 0, MAX_SHOWN);
    const auto first = effect->getChildByName("sprTxt");
    const auto* digits = first ? first->asContainer() : nullptr;
    const auto shi = digits ? digits->getChildByName("mcShi") : nullptr;
    const auto ge = digits ? digits->getChildByName("mcGe") : nullptr;
    // A single digit goes into mcShi with mcGe hidden: 7 shows as 7. For 42, mcShi takes 4 and
    // mcGe takes 2; 150 has been clamped to 99.
    if (shown < 10) {
        digit(shi, shown);
        if (ge) {
            ge->setVisible(false);
        }
    } else {
        digit(shi, shown / 10);
        digit(ge, shown % 10);
    }
    addQuiackChild(effect);
    // The clip holds its own completion function, so a strong pointer captured there would keep
    // the clip alive through itself.
    std::weak_ptr<platform::MovieClip> played = effect;
    effect->setLoop(false);
    // Disposed on the next frame: the clip drops its completion function when disposed, which
    // must not happen while that function runs.
    effect->setCompleteFunction([played] {
        juggler().delayCall([played] {
            // The clip may be gone by the time the delayed call runs; lock then gives null and
            // nothing is done.
            if (const auto clip = played.lock()) {
                clip->removeFromParent(true);
            }
        }, 0);
    });
    effect->gotoAndPlay(0);
}

void TabStrengtn::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (!m_piece) {
        return;
    }
    if (click->targetName == "strengthen") {
        dispatchClick(click, CLICK_STRENGTH, m_piece->dbID);
    } else if (click->targetName == "auto_strengthen") {
        dispatchClick(click, CLICK_AUTO_STRENGTH, m_piece->dbID);
    }
}

} // namespace vexar
