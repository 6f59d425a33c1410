#include "uis/fight/FightLoseWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumFightType.h"
#include "global/GlobalString.h"
#include "models/vo/FightResultVO.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/fight/FightWinWnd.h"
#include "uis/login/LayoutParts.h"

#include <initializer_list>
#include <utility>
#include <string>

namespace vexar {
namespace {

constexpr double kFrameRate = 30;
constexpr std::int32_t kButtonY = 320;
constexpr std::int32_t kLeftX = 90;
constexpr std::int32_t kRightX = 364;
constexpr std::int32_t kMiddleX = 227;
constexpr std::int32_t kLineX = 60;

void show(const std::shared_ptr<platform::DisplayObject>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

} // namespace

FightLoseWnd::FightLoseWnd() {
    _swf = createSwf(FightWinWnd::FIGHT_LAYOUT, kFrameRate);
    m_clip = _swf->createMovieClip(getResName("mc_lose"));
    m_clip->setLoop(false);
    m_clip->gotoAndStop(0);
    addQuiackChild(m_clip);
    const LayoutParts parts(m_clip, "FightLoseWnd");
    const SwfHelper& helper = SwfHelper::getInstance();
    if (const auto bg = parts.find<platform::Sprite>("bg")) {
        const auto picture = s_commSwf().createImage("img_dlg_bg");
        picture->setTouchable(false);
        bg->addQuiackChildAt(picture, 0);
        m_btnLeft = helper.createBtn(s_commSwf(), "btn_left", "btnleft", kLeftX, kButtonY, clickListener(), bg.get());
        m_btnRight = helper.createBtn(s_commSwf(), "btn_right", "btnright", kRightX, kButtonY, clickListener(), bg.get());
        m_btnMiddle = helper.createBtn(s_commSwf(), "btn_middle", "btnmiddle", kMiddleX, kButtonY, clickListener(), bg.get());
        helper.setCaption(*m_btnLeft, GlobalString::BTNNAME_AGAIN);
        helper.setCaption(*m_btnRight, GlobalString::BTNNAME_OK);
        helper.setCaption(*m_btnMiddle, GlobalString::BTNNAME_OK);
    }
    m_transcript = parts.find<platform::Sprite>("panels.transcript");
    m_arena = parts.find<platform::Sprite>("panels.arena");
    m_boss = parts.find<platform::Sprite>("panels.boss");
    if (m_transcript) {
        for (const ClickKind<>* shortcut : SHORTCUTS) {
            helper.configBtnHandler(m_transcript, shortcut->name(), clickListener());
        }
    }
    if (m_arena) {
        m_txtExp = addLine("spr_exp", "exp", 40);
        m_txtSilver = addLine("spr_silver", "silver", 80);
        m_txtHonor = addLine("spr_honor", "honor", 120);
    }
}

std::shared_ptr<platform::TextField> FightLoseWnd::addLine(const std::string& symbol, const std::string& name, double y) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto line = helper.createSprite(s_commSwf(), symbol, kLineX, static_cast<std::int32_t>(y), m_arena.get());
    line->setName(name);
    return helper.getTextFieldByName(line, "txtnum", true);
}

void FightLoseWnd::setData(std::shared_ptr<FightResultVO> result) {
    m_result = std::move(result);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_transcript, m_arena, m_boss, m_btnLeft, m_btnRight, m_btnMiddle}) {
        show(part, false);
    }
    m_clip->gotoAndPlay(0);
    if (!m_result) {
        platform::logWarning("FightLoseWnd: filled without a fight result");
        return;
    }
    const FightResultVO& shown = *m_result;
    switch (shown.type) {
    case EnumFightType::TRANSCRIPT:
        show(m_transcript, true);
        show(m_btnLeft, true);
        show(m_btnRight, true);
        break;
    case EnumFightType::DAILYBATTLE:
        show(m_transcript, true);
        show(m_btnMiddle, true);
        break;
    case EnumFightType::ARENA:
    case EnumFightType::MINE:
        show(m_arena, true);
        show(m_btnMiddle, true);
        for (const auto& [field, value] : {std::pair{m_txtExp, shown.exp}, std::pair{m_txtSilver, shown.silver},
                                           std::pair{m_txtHonor, shown.honour}}) {
            if (field) {
                field->setText("+" + std::to_string(value));
            }
        }
        break;
    case EnumFightType::BOSS:
        show(m_boss, true);
        show(m_btnMiddle, true);
        break;
    default:
        show(m_btnMiddle, true);
        break;
    }
}

void FightLoseWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& target = click->targetName;
    if (target == "btnleft") {
        dispatchClick(click, CLICK_LEFT);
    } else if (target == "btnright" || target == "btnmiddle") {
        dispatchClick(click, CLICK_RIGHT);
        return;
    }
    for (const ClickKind<>* shortcut : SHORTCUTS) {
        if (target == shortcut->name()) {
            dispatchClick(click, *shortcut);
        }
    }
}

} // namespace vexar
