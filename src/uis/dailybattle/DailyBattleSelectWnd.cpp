/*
 * Shows the battles of one kind as pictures and turns a tap on a picture into CLICK_BATTLE. The
 * constructor binds the layout's texts and puts a picture and an invisible button into each slot's
 * holder; setData then chooses the kind, its counter and its battles. update and downcount work
 * from the kind and battles that setData stored, so it has to come first. Parts the layout lacks
 * stay null and are skipped.
 */
#include "uis/dailybattle/DailyBattleSelectWnd.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/DailyBattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr const char* BUTTON_PREFIX = "btn";
// The battles of kind 2 follow the six of kind 1.
constexpr std::int32_t KIND_TWO_OFFSET = 6;

bool chineseEdition() {
    return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
}

} // namespace

DailyBattleSelectWnd::DailyBattleSelectWnd() {
    const auto layout = s_commSwf().createSprite(getResName("spr_dailybattle_select"));
    addQuiackChild(layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    helper.configBtnHandler(layout, "btnclose", clickListener());
    m_txtCount = platform::child<platform::TextField>(layout, "txtcount", "DailyBattleSelectWnd");
    m_txtDowncount = platform::child<platform::TextField>(layout, "txtDowncount", "DailyBattleSelectWnd");
    buildSlots(layout);
}

void DailyBattleSelectWnd::buildSlots(const std::shared_ptr<platform::Sprite>& layout) {
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        const std::string number = std::to_string(slot + 1);
        const auto holder = platform::child<platform::DisplayObjectContainer>(layout, "sprIcon" + number,
                                                                              "DailyBattleSelectWnd");
        if (!holder) {
            continue;
        }
        m_icons[slot] = std::make_shared<IconProxy>();
        holder->addChild(m_icons[slot]);
        // The buttons are named btn1 to btn6; clickHandler reads the slot back from that digit, so
        // the two must change together.
        helper.createUnvisibleBtn(s_commSwf(), ICON_SIZE, ICON_SIZE, 0, 0, BUTTON_PREFIX + number, clickListener(),
                                  holder.get());
    }
}

void DailyBattleSelectWnd::setData(const DailyBattleModel::Dict& dict, std::int32_t type,
                                   const DailyBattleModel::Counters& data,
                                   const std::shared_ptr<PlayerVO>& playervo) {
    m_player = playervo;
    // Stored before update runs, because update looks for the counter by this kind.
    m_type = type;
    m_battles.clear();
    for (const auto& [id, battle] : dict) {
        if (battle->type == type) {
            m_battles.push_back(battle);
        }
    }
    // Sorting makes the front element the battle with the lowest id, whose cooldown downcount uses
    // for the whole kind.
    std::ranges::sort(m_battles, {}, &DailyBattleVO::id);
    update(data);
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        // Slots take battles by fixed id, not from m_battles, so a missing id empties its own slot
        // without moving the others. Slot 0 shows battle 1 for kind 1 and battle 7 (0 + 1 + 6) for
        // kind 2.
        const std::int32_t id = static_cast<std::int32_t>(slot) + 1 + (type == 1 ? 0 : KIND_TWO_OFFSET);
        const auto found = dict.find(id);
        m_slotBattles[slot] = found != dict.end() ? found->second : nullptr;
        if (!m_slotBattles[slot]) {
            platform::logWarning("DailyBattleSelectWnd: the table has no daily battle " + std::to_string(id));
        }
    }
    showPictures();
}

void DailyBattleSelectWnd::showPictures() {
    // Without a player the level counts as 0, which dims each battle that asks for more.
    const std::int32_t level = m_player ? m_player->level : 0;
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto& icon = m_icons[slot];
        const auto& battle = m_slotBattles[slot];
        if (!icon) {
            continue;
        }
        if (!battle) {
            icon->clear();
            continue;
        }
        icon->setUrl(contentLocation(iconPath(battle->id)), "dailybattleicon" + std::to_string(battle->id));
        icon->setAlpha(level >= battle->level ? 1.0 : DIMMED_ALPHA);
    }
}

void DailyBattleSelectWnd::update(const DailyBattleModel::Counters& data) {
    // Null records are passed over. When none matches the kind, m_data becomes null and the count
    // text is emptied, so no number of an earlier kind remains.
    const auto counter =
        std::ranges::find_if(data, [this](const auto& slot) { return slot && slot->ntype == m_type; });
    m_data = counter != data.end() ? *counter : nullptr;
    if (m_txtCount) {
        m_txtCount->setText(m_data ? GlobalString::generateString(GlobalString::COUNT_CI, m_data->nremaincount)
                                   : std::string());
    }
}

void DailyBattleSelectWnd::downcount(std::int32_t serverSeconds) {
    if (!m_txtDowncount) {
        return;
    }
    // With a cooldown of 600, a last battle at 1000 and the server at 1200, 400 seconds are left.
    // At 1700 the sum is -100, which is raised to 0. A missing counter counts as a last battle at
    // time 0.
    const std::int32_t cooldown = m_battles.empty() ? 0 : m_battles.front()->cdtime;
    const std::int32_t lastBattle = m_data ? m_data->nlastattacktime : 0;
    m_txtDowncount->setText(cooldownText(std::max(0, cooldown + lastBattle - serverSeconds)));
}

std::string DailyBattleSelectWnd::iconPath(std::int32_t battleId) {
    return "res/dailybattle/dailybattle_" + std::to_string(battleId) + (chineseEdition() ? ".png" : "_en.png");
}

std::string DailyBattleSelectWnd::cooldownText(std::int32_t secondsLeft) {
    // Drops the first three characters, so a text such as 00:05:30 becomes 05:30). The time string
    // must have at least three characters, or substr throws.
    return GlobalFunction::getTimeString(secondsLeft).substr(3) + ")";
}

void DailyBattleSelectWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    // The length test lets through only the prefix and one more character; btnclose shares the
    // prefix but stops here.
    if (!name.starts_with(BUTTON_PREFIX) || name.size() != 4) {
        return;
    }
    // The digit counts from 1 and the slots from 0: btn3 gives slot 2. Other characters fall
    // outside the range tested next, and a slot without a battle raises nothing.
    const int slot = name.back() - '1';
    if (slot >= 0 && slot < static_cast<int>(SLOT_COUNT) && m_slotBattles[static_cast<std::size_t>(slot)]) {
        dispatchClick(click, CLICK_BATTLE, m_slotBattles[static_cast<std::size_t>(slot)]);
    }
}

} // namespace vexar
