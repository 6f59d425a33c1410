/*
 * Shows a pilot's wash bonuses against a cap and turns taps into wash operations. The player given
 * to setPlayervo supplies the cap, so setData draws nothing until one is stored, and a new level
 * shows in the bonuses at the next setData. The pilot's pending values decide whether the wash
 * buttons or the keep and replace pair are on show. At a tap, clickHandler combines the stored
 * pilot, the selected mode tab and the button's name into one WashOperVO.
 */
#include "uis/pilotstrong/TabWash.h"

#include "common/ClickVO.h"
#include "configs/CostConfig.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/CostVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "uis/common/ControlNumber.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexar {
namespace {

constexpr double kModesX = 430;
constexpr double kModesY = 392;
constexpr double kModeGap = 10;
constexpr std::int32_t kPriceY = 452;
constexpr std::int32_t kLowPriceX = 440;
constexpr std::int32_t kMiddlePriceX = 600;
constexpr std::int32_t kHighPriceX = 760;
// The VIP marks stand on the top right corners of the middle and high modes.
constexpr std::int32_t kVipMiddleX = 690;
constexpr std::int32_t kVipHighX = 850;
constexpr std::int32_t kVipY = 374;
constexpr std::int32_t kMoneyY = 92;
constexpr std::int32_t kGoldX = 600;
constexpr std::int32_t kYueliX = 760;
constexpr std::int32_t kButtonY = 510;
// The keep and replace buttons reuse the first and third places, 425 and 765.
constexpr std::array<std::int32_t, 3> kButtonX = {425, 595, 765};
// Each count appears in a button's label and in its name, such as "wash5", and clickHandler walks
// the same list to recognise the name. It must have as many entries as kButtonX and m_washButtons.
constexpr std::array<std::int32_t, 3> kWashCounts = {1, 5, 10};
// The order matters: a word's place is its tab index, which selectedMode hands on as the wash
// mode, so it must agree with the mode numbers of WashOperVO.
constexpr std::array<const char*, 3> kModeWords = {"low", "middle", "high"};
std::string plus(std::int32_t value) {
    return "+" + std::to_string(value);
}

} // namespace

TabWash::TabWash() {
    _swf = createSwf(PilotStrengthenWnd::PILOT_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_wash"));
    addQuiackChild(m_layout);
    // Suffix "1" marks the current values and "2" those after a wash, for the totals ("txt") and
    // the bonuses ("txtwash") alike.
    m_totalsBefore = columnOf(m_layout, "txt", "1");
    m_totalsAfter = columnOf(m_layout, "txt", "2");
    m_bonuses = columnOf(m_layout, "txtwash", "1");
    m_pending = columnOf(m_layout, "txtwash", "2");
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtMaxWash = helper.getTextFieldByName(m_layout, "txtMaxWash");
    for (const char* name : {"btnHelp1", "btnHelp2", "btnHelp3"}) {
        helper.configBtnHandler(m_layout, name, clickListener());
    }
    MySwf& common = s_commSwf();
    m_gold = helper.createSprite(common, "spr_gold", kGoldX, kMoneyY, this);
    m_yueli = helper.createSprite(common, "spr_yueli", kYueliX, kMoneyY, this);
    m_priceLow = helper.createSprite(common, "spr_yueli", kLowPriceX, kPriceY, this);
    m_priceMiddle = helper.createSprite(common, "spr_gold", kMiddlePriceX, kPriceY, this);
    m_priceHigh = helper.createSprite(common, "spr_gold", kHighPriceX, kPriceY, this);
    m_vipMiddle = helper.createMovieclip(common, "mc_vip", kVipMiddleX, kVipY, this);
    m_vipHigh = helper.createMovieclip(common, "mc_vip", kVipHighX, kVipY, this);
    buildModes();
    buildButtons();
    // Runs once the sprites exist. Only the low mode's tab is built under this flag, so the prices
    // and marks of the other two would stand over nothing.
    if (GlobalConfig::g_bForAudit) {
        for (const auto& hidden : {std::static_pointer_cast<platform::DisplayObject>(m_priceMiddle),
                                   std::static_pointer_cast<platform::DisplayObject>(m_priceHigh),
                                   std::static_pointer_cast<platform::DisplayObject>(m_vipMiddle),
                                   std::static_pointer_cast<platform::DisplayObject>(m_vipHigh)}) {
            hidden->setVisible(false);
        }
    }
}

// Joins prefix, attribute and suffix into the field's name: "txtwash", "fight" and "2" give
// "txtwashfight2".
TabWash::Column TabWash::columnOf(const std::shared_ptr<platform::Sprite>& layout, const char* prefix,
                                  const char* suffix) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto field = [&](const char* attribute) {
        return helper.getTextFieldByName(layout, std::string(prefix) + attribute + suffix);
    };
    return {field("fight"), field("shoot"), field("agile")};
}

void TabWash::buildModes() {
    m_modes = std::make_shared<platform::TabBar>();
    m_modes->setName("modes");
    m_modes->setGap(kModeGap);
    // Under the audit flag a single tab is built, so the low mode is the one choice.
    const std::size_t modes = GlobalConfig::g_bForAudit ? 1 : kModeWords.size();
    for (std::size_t mode = 0; mode < modes; ++mode) {
        const std::string word = kModeWords[mode];
        m_modes->addTab({_swf->createSprite(getResName("spr_normal_" + word)),
                         _swf->createSprite(getResName("spr_sel_" + word))});
    }
    m_modes->setPosition(kModesX, kModesY);
    m_modes->setSelectedIndex(WashOperVO::MODE_LOW);
    addQuiackChild(m_modes);
}

void TabWash::buildButtons() {
    MySwf& common = s_commSwf();
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t k = 0; k < m_washButtons.size(); ++k) {
        const std::string count = std::to_string(kWashCounts[k]);
        m_washButtons[k] = helper.createBlueBtn(common, GlobalString::BTNNAME_WASHCOUNT + count,
                                                "wash" + count, kButtonX[k], kButtonY, clickListener(), this);
    }
    // These two share the row with the wash buttons, so the two sets must not be visible together;
    // setData swaps them.
    m_keep = helper.createBlueBtn(common, GlobalString::BTNNAME_012, "keep", kButtonX[0], kButtonY,
                                  clickListener(), this);
    m_replace = helper.createBlueBtn(common, GlobalString::BTNNAME_013, "replace", kButtonX[2], kButtonY,
                                     clickListener(), this);
    m_keep->setVisible(false);
    m_replace->setVisible(false);
}

std::int32_t TabWash::lowWashPrice(std::int32_t level) {
    // Integer division raises the price in steps of ten levels: level 9 costs 60, level 10 costs
    // 120 and level 25 costs 180.
    return 60 * (1 + level / 10);
}

void TabWash::setNumber(const std::shared_ptr<platform::Sprite>& label, std::int32_t amount) {
    if (const auto number = SwfHelper::getInstance().getTextFieldByName(label, "txtnum")) {
        number->setText(std::to_string(amount));
    }
}

void TabWash::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    if (!player) {
        return;
    }
    setNumber(m_gold, player->gold);
    setNumber(m_yueli, player->yueli);
    if (m_txtMaxWash) {
        // The same formula as the cap in setData; change both together or the number shown will
        // differ from the one the bonuses are judged by. Level 30 gives 60.
        m_txtMaxWash->setText(std::to_string(player->level * 2));
    }
    setNumber(m_priceLow, lowWashPrice(player->level));
}

void TabWash::setCost(const CostConfig& costs) {
    const auto middle = costs.getCostByID("WASH_MIDDLE");
    const auto high = costs.getCostByID("WASH_HIGH");
    // A missing cost row shows as 0.
    setNumber(m_priceMiddle, middle ? middle->count : 0);
    setNumber(m_priceHigh, high ? high->count : 0);
}

void TabWash::setVipLimit(std::int32_t vipLevel, std::int32_t middleLevel, std::int32_t highLevel) {
    const auto mark = [vipLevel](const std::shared_ptr<platform::MovieClip>& clip, std::int32_t needed) {
        if (!clip) {
            return;
        }
        // The needed level is used as the frame index and held to the last frame: with 10 frames,
        // level 12 stops at frame 9. The inner max keeps the upper bound from falling below 0 for
        // a clip without frames, which std::clamp does not allow.
        clip->gotoAndStop(std::clamp(needed, 0, std::max(0, clip->totalFrames() - 1)));
        // Under the audit flag the constructor has hidden the marks, and this must not bring them
        // back.
        if (!GlobalConfig::g_bForAudit) {
            clip->setVisible(vipLevel < needed);
        }
    };
    mark(m_vipMiddle, middleLevel);
    mark(m_vipHigh, highLevel);
}

// With a cap of 60, a bonus of 59 reads "+59" in the rising colour, while 60 gets the full mark
// and its colour. There is no arrow, as nothing is compared.
TabWash::BonusText TabWash::appliedText(std::int32_t bonus, std::int32_t cap) {
    if (bonus >= cap) {
        return {plus(bonus) + GlobalString::FULL1, COLOUR_FULL};
    }
    return {plus(bonus), COLOUR_UP};
}

// The cap is tested first, so a proposal at the cap reads as full whatever the current bonus is.
// With cap 60 and a current bonus of 20, 15 reads "+15↓" and 25 reads "+25↑"; an equal 20 also
// takes the up arrow.
TabWash::BonusText TabWash::pendingText(std::int32_t pending, std::int32_t applied, std::int32_t cap) {
    if (pending >= cap) {
        return {plus(pending) + GlobalString::FULL1, COLOUR_FULL};
    }
    if (pending < applied) {
        return {plus(pending) + "↓", COLOUR_DOWN};
    }
    return {plus(pending) + "↑", COLOUR_UP};
}

void TabWash::show(const std::shared_ptr<platform::TextField>& field, const BonusText& bonus) {
    if (field) {
        field->setText(bonus.text);
        field->setColour(bonus.colour);
    }
}

void TabWash::setData(const std::shared_ptr<PilotVO>& pilot) {
    m_pilot = pilot;
    // The cap comes from the player, so without one the pilot is stored but not drawn.
    if (!pilot || !m_player) {
        return;
    }
    const std::int32_t cap = m_player->level * 2;
    for (const Column* column : {&m_totalsBefore, &m_totalsAfter}) {
        show(column->fight, {std::to_string(pilot->getFight()), COLOUR_UP});
        show(column->shoot, {std::to_string(pilot->getShot()), COLOUR_UP});
        show(column->agile, {std::to_string(pilot->getAgile()), COLOUR_UP});
    }
    show(m_bonuses.fight, appliedText(pilot->washFight, cap));
    show(m_bonuses.shoot, appliedText(pilot->washShot, cap));
    show(m_bonuses.agile, appliedText(pilot->washAgile, cap));
    // One value above zero is enough to make the whole proposal pending. With 0, 0 and 5 all three
    // fields are filled, and a zero against a current bonus of 8 reads "+0↓".
    const bool pending = pilot->nprewashfight > 0 || pilot->nprewashshot > 0 || pilot->nprewashagile > 0;
    if (pending) {
        show(m_pending.fight, pendingText(pilot->nprewashfight, pilot->washFight, cap));
        show(m_pending.shoot, pendingText(pilot->nprewashshot, pilot->washShot, cap));
        show(m_pending.agile, pendingText(pilot->nprewashagile, pilot->washAgile, cap));
    } else {
        // Wipes the proposal left by an earlier pilot or an earlier call.
        for (const auto& field : {m_pending.fight, m_pending.shoot, m_pending.agile}) {
            if (field) {
                field->setText("");
            }
        }
    }
    for (const auto& button : m_washButtons) {
        button->setVisible(!pending);
    }
    m_keep->setVisible(pending);
    m_replace->setVisible(pending);
}

std::int32_t TabWash::selectedMode() const {
    // A negative index from the tab bar falls back to 0, the first tab.
    return std::max(0, m_modes->selectedIndex());
}

// Keep and replace pass a count of 0; a wash passes the number on its button. The mode is read at
// the moment of the tap, so changing tabs needs no handler here.
WashOperVO TabWash::operation(std::int32_t type, std::int32_t count) const {
    WashOperVO washing;
    washing.pilotDBID = m_pilot ? static_cast<std::uint32_t>(m_pilot->dbid) : 0;
    washing.mode = selectedMode();
    washing.type = type;
    washing.count = count;
    return washing;
}

void TabWash::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string_view name = click->targetName;
    // Tested before the pilot, so help works with none shown. The names count from 1 and the click
    // from 0: "btnHelp2" raises 1.
    if (const auto help = controlNumber(name, "btnHelp", 1, 3)) {
        dispatchClick(click, CLICK_HELP, *help - 1);
        return;
    }
    if (!m_pilot) {
        return;
    }
    if (name == "keep") {
        dispatchClick(click, CLICK_KEEP, operation(WashOperVO::TYPE_KEEP, 0));
    } else if (name == "replace") {
        dispatchClick(click, CLICK_REPLACE, operation(WashOperVO::TYPE_REPLACE, 0));
    } else {
        for (const std::int32_t count : kWashCounts) {
            // The whole name is compared, so "wash10" is not taken for "wash1".
            if (name == "wash" + std::to_string(count)) {
                dispatchClick(click, CLICK_WASH, operation(WashOperVO::TYPE_WASH, count));
            }
        }
    }
}

} // namespace vexar
