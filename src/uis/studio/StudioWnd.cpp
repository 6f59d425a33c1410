/*
 * Builds the levy dialog once, then lets its owner fill it through setters that write straight
 * into text fields. The constructor looks up the fields and buttons in the layout and keeps what
 * it finds; the setters skip panel fields that are absent. The player is kept only for the level
 * used in the silver yield, so setPlayervo alone changes nothing on screen until setData runs.
 * Clicks on the levy and lottery buttons are passed on as typed clicks.
 */
#include "uis/studio/StudioWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/CollectVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>
#include <vector>

namespace vexar {
namespace {

constexpr double BACKGROUND_WIDTH = 582;
constexpr double BACKGROUND_HEIGHT = 439;
constexpr std::int32_t CLOSE_X = 554;
constexpr std::int32_t CLOSE_Y = 4;

} // namespace

StudioWnd::StudioWnd() {
    setPosition(X, Y);
    const auto background = s_commSwf().createS9Image("s9_dlg_bg");
    background->setSize(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    // The background starts slightly above and to the left of the window's origin, while the panel
    // stays at the origin. CLOSE_X and CLOSE_Y are measured from the origin, not from the
    // background's corner.
    background->setPosition(-6, -3);
    background->setTouchable(false);
    addQuiackChild(background);
    m_panel = s_commSwf().createSprite(getResName("spr_studio"));
    addQuiackChild(m_panel);
    const LayoutParts parts(m_panel, "StudioWnd");
    // This "txtcount" belongs to the panel and shows the levies. The fields of the same name
    // looked up in the skins of "btnHalo" below show the draws left.
    m_txtCount = parts.find<platform::TextField>("txtcount");
    m_txtGold = parts.find<platform::TextField>("txtgold");
    m_txtSilver = parts.find<platform::TextField>("txtsilver");
    const auto& helper = SwfHelper::getInstance();
    if (const auto halo = helper.configBtnHandler(m_panel, "btnHalo", clickListener())) {
        // Both skins carry the number, so both fields are collected and setLotteryCount writes
        // them together. A skin without the field adds nothing to the list.
        for (const auto& skin : {halo->upSkin(), halo->downSkin()}) {
            if (auto count = helper.getTextFieldByName(skin, "txtcount")) {
                m_txtLottery.push_back(std::move(count));
            }
        }
        // Hidden after its fields are collected, so setLotteryCount keeps them up to date even
        // while the button can't be seen.
        halo->setVisible(!GlobalConfig::g_bForAudit);
    }
    if (const auto collect = helper.configBtnHandler(m_panel, "btncollect", clickListener())) {
        for (const auto& skin : {collect->upSkin(), collect->downSkin()}) {
            if (const auto caption = helper.getTextFieldByName(skin, "txtname")) {
                caption->setText(GlobalString::BTNNAME_COLLECT);
            }
        }
    }
    // Has to follow the search for the skins' fields: before it the list is empty and the call
    // would do nothing. It replaces the layout's own text until the real count arrives.
    setLotteryCount(0);
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(CLOSE_X, CLOSE_Y);
    close->triggered.add(clickListener());
    addQuiackChild(close);
}

void StudioWnd::setPlayervo(std::shared_ptr<PlayerVO> player) {
    m_player = std::move(player);
}

void StudioWnd::setData(const CollectVO& collect) {
    if (m_txtCount) {
        // Three levies out of ten read "3/10".
        m_txtCount->setText(std::to_string(collect.count) + "/" + std::to_string(collect.maxCount));
    }
    if (m_txtGold) {
        m_txtGold->setText(GlobalString::generateString(GlobalString::COUNT_GOLD, collect.getCurrGold()));
    }
    if (m_txtSilver) {
        // Without a player the yield is worked out for level 0. The text is not refreshed when the
        // player is set later.
        const std::int32_t level = m_player ? m_player->level : 0;
        m_txtSilver->setText(GlobalString::generateString(GlobalString::COUNT_SILVER, collect.getCurrSilver(level)));
    }
}

void StudioWnd::setLotteryCount(std::int32_t count) {
    for (const auto& field : m_txtLottery) {
        field->setText(std::to_string(count));
    }
}

void StudioWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base class handles the click first; "btnclose" matches neither name below.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btncollect") {
        dispatchClick(click, COLLECT);
    } else if (click->targetName == "btnHalo") {
        dispatchClick(click, HALO);
    }
}

} // namespace vexar
