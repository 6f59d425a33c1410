/*
 * Runs the tower screen on three inputs: the floor list from setAwardData, the tower state from
 * setData and the player from setPlayervo. setData stores the state and redraws the current floor,
 * the tries, the buttons and the award tier, so the list has to be there first. The tier on show
 * is kept in m_tier, which the arrows move without touching the tower state. updateDowncount works
 * from the same stored state at the time it is given. The other buttons are passed on as click
 * kinds for a listener to act on.
 */
#include "uis/floorbattle/FloorBattleWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/FloorBattleVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace vexar {
namespace {

// Seconds the auto-climb takes for one floor; updateDowncount multiplies it by the floors to
// climb.
constexpr double AUTO_CLIMB_FLOOR_SECONDS = 30;
// Where the window puts what it adds to the layout.
constexpr std::int32_t OPPONENT_X = 200;
constexpr std::int32_t OPPONENT_Y = 160;
constexpr std::int32_t AWARD_ICON_ABOVE_TEXT = 84;

// Writes into the badge's own "txtnum" field; a missing badge or field is passed over, so callers
// need no test.
void showNumber(const std::shared_ptr<platform::Sprite>& badge, std::int32_t number) {
    if (!badge) {
        return;
    }
    if (const auto field = platform::child<platform::TextField>(badge, "txtnum", "FloorBattleWnd")) {
        field->setText(std::to_string(number));
    }
}

// The quality colour of an award, or white for a quality outside the table.
std::uint32_t colourOf(std::int64_t quality) {
    // Qualities count from 1 and the table from 0, so quality 1 reads entry 0. The range test
    // comes first because a quality of 0 would otherwise index before the table.
    const auto& colours = GlobalVar::g_arrColor;
    return quality >= 1 && quality <= static_cast<std::int64_t>(colours.size())
               ? colours[static_cast<std::size_t>(quality - 1)]
               : 0xFFFFFF;
}

} // namespace

FloorBattleWnd::FloorBattleWnd() {
    _swf = createSwf(LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_floor_battle"));
    addQuiackChild(m_layout);
    buildControls(m_layout);
}

// Runs once, from the constructor, after m_layout is set: some lookups below use m_layout and
// others the layout argument, which are the same sprite.
void FloorBattleWnd::buildControls(const std::shared_ptr<platform::Sprite>& layout) {
    const SwfHelper& helper = SwfHelper::getInstance();
    MySwf& common = s_commSwf();
    m_btnChallenge = helper.configBtnHandler(layout, "btnChallenge", clickListener());
    m_opponent = std::make_shared<IconProxy>();
    m_opponent->setX(OPPONENT_X);
    m_opponent->setY(OPPONENT_Y);
    m_opponent->setTouchable(false);
    // Inserting at the challenge button's index pushes the button one place up, so it stays in
    // front of the opponent. Without the button the picture goes on top of the layout.
    layout->addChildAt(m_opponent, m_btnChallenge ? layout->getChildIndex(m_btnChallenge.get()) : layout->numChildren());
    for (std::size_t cell = 0; cell < AWARD_CELLS; ++cell) {
        const auto label = platform::child<platform::TextField>(
            m_layout, ("txtAward" + std::to_string(cell + 1)).c_str(), "FloorBattleWnd");
        // The icon is made even when its label is missing, so showAward can use it without a null
        // test. Only its position depends on the label: a label at y 300 puts the icon at y 216.
        m_awardIcons[cell] = std::make_shared<IconProxy>();
        if (label) {
            m_awardIcons[cell]->setX(label->x());
            m_awardIcons[cell]->setY(label->y() - AWARD_ICON_ABOVE_TEXT);
        }
        layout->addChild(m_awardIcons[cell]);
    }
    for (std::size_t mark = 0; mark < TRY_MARKS; ++mark) {
        // A mark the layout lacks stays null and is skipped in setData.
        m_tries[mark] = helper.getChildByName(layout, "imgTry" + std::to_string(mark + 1));
    }
    m_playerSilver = helper.createMoney(common, 0, false, 520, 580, layout.get());
    m_playerGold = helper.createMoney(common, 0, true, 720, 580, layout.get());
    m_floorSilver = helper.createMoney(common, 0, false, 200, 470, layout.get());
    m_floorYueli = helper.createSprite(common, "spr_yueli", 330, 470, layout.get());
    helper.createBtn(common, "btn_prev", "btn_prev", 520, 420, clickListener(), layout.get());
    const auto next = helper.createBtn(common, "btn_prev", "btn_next", 900, 420, clickListener(), layout.get());
    // Both arrows use the "btn_prev" artwork; the negative scale mirrors this one to point the
    // other way.
    next->setScaleX(-1);
    helper.createPinkBtn(common, GlobalString::BTNNAME_RANKLIST_F, "btnRank", 60, 582, clickListener(), layout.get());
    m_btnAuto = helper.createBlueBtn(common, GlobalString::BTNNAME_WIPEOUT, "btnAuto", 200, 582, clickListener(),
                                     layout.get());
    helper.createBlueBtn(common, GlobalString::BTNNAME_RESET, "btnReset", 340, 582, clickListener(), layout.get());
    // The countdown stays blank and hidden until updateDowncount finds time remaining.
    if (const auto countdown =
            platform::child<platform::TextField>(m_layout, "txtDowncount", "FloorBattleWnd")) {
        countdown->setText("");
        countdown->setVisible(false);
    }
}

void FloorBattleWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    if (!player) {
        return;
    }
    if (const auto power = platform::child<platform::TextField>(m_layout, "txtPower", "FloorBattleWnd")) {
        power->setText(std::to_string(player->getTroopPower()));
    }
    showNumber(m_playerGold, player->gold);
    showNumber(m_playerSilver, player->silver);
}

// Only replaces the list. Nothing is redrawn until the next setData or arrow click.
void FloorBattleWnd::setAwardData(const std::vector<std::shared_ptr<FloorBattleVO>>& floors) {
    m_floors = floors;
}

// Searches by id and skips null entries. Callers must test for -1 before using the result as an
// index.
std::ptrdiff_t FloorBattleWnd::positionOf(std::int32_t id) const {
    const auto found = std::ranges::find_if(m_floors, [id](const auto& floor) { return floor && floor->id == id; });
    return found == m_floors.end() ? -1 : found - m_floors.begin();
}

void FloorBattleWnd::setData(const std::shared_ptr<ClimbFloorDataVO>& tower) {
    if (!tower) {
        return;
    }
    m_tower = tower;
    if (!m_floors.empty()) {
        const std::ptrdiff_t position = positionOf(tower->nculfloor);
        // A current floor that is not in the list shows the last one: with floors 1 to 50 and
        // nculfloor 51, floor 50 is drawn. The test for an empty list above is what allows back()
        // here.
        m_floor = position >= 0 ? m_floors[static_cast<std::size_t>(position)] : m_floors.back();
        showFloor(*m_floor);
    }
    if (const auto resets =
            platform::child<platform::TextField>(m_layout, "txtResetCount", "FloorBattleWnd")) {
        resets->setText(std::to_string(tower->nresetremain));
    }
    for (std::size_t mark = 0; mark < TRY_MARKS; ++mark) {
        if (m_tries[mark]) {
            // With one try left, mark 0 is visible and mark 1 hidden; with none left both are
            // hidden.
            m_tries[mark]->setVisible(static_cast<std::int32_t>(mark) < tower->ntryremain);
        }
    }
    if (m_btnChallenge) {
        // An nmode of 0 hides the challenge button, the same state in which captionAutoButton can
        // offer to cancel.
        m_btnChallenge->setVisible(tower->nmode != 0);
    }
    captionAutoButton();
    const std::int32_t floor = std::max(tower->nculfloor, 1);
    // Rounds the floor up to its tier in whole numbers: 7 gives 11 / 5 * 5 = 10, and 5 stays 5.
    // The lower bound of 1 above makes floor 0 open on tier 5 and not on a tier 0 that has no
    // floor. A redraw therefore also drops any tier the player had browsed to.
    showTier((floor + TIER_STEP - 1) / TIER_STEP * TIER_STEP);
}

void FloorBattleWnd::showFloor(const FloorBattleVO& floor) {
    if (const auto name = platform::child<platform::TextField>(m_layout, "txtName", "FloorBattleWnd")) {
        name->setText(floor.name);
    }
    const auto& robot = floor.vecRobot;
    // Only the first robot is pictured. Each step is tested in turn, and a floor without a usable
    // one clears the icon so that the previous opponent does not linger.
    if (!robot.empty() && robot.front() && robot.front()->vexar) {
        const auto& mech = *robot.front()->vexar;
        m_opponent->setVexarSmallIcon(mech);
    } else {
        m_opponent->clear();
    }
    if (const auto info = platform::child<platform::TextField>(m_layout, "txtInfo", "FloorBattleWnd")) {
        if (floor.winType == FloorBattleVO::WIN_ALL) {
            info->setText(GlobalString::FLOORBATTLE_INFO1);
        } else if (floor.winType == FloorBattleVO::WIN_IN_ROUNDS) {
            info->setText(GlobalString::generateString(GlobalString::FLOORBATTLE_INFO2, floor.param));
        } else if (floor.winType == FloorBattleVO::WIN_WITH_SURVIVORS) {
            info->setText(GlobalString::generateString(GlobalString::FLOORBATTLE_INFO3, floor.param));
        }
    }
    showNumber(m_floorSilver, floor.addSilver);
    showNumber(m_floorYueli, floor.addSee);
}

void FloorBattleWnd::captionAutoButton() {
    if (!m_btnAuto || !m_tower) {
        return;
    }
    // baward is tested first, so while it is false the button offers the award even if nmode is 0.
    // Only after that does nmode choose between cancelling and starting.
    const std::string& caption = !m_tower->baward      ? GlobalString::BTNNAME_GETAWARD
                                 : m_tower->nmode == 0 ? GlobalString::BTNNAME_WIPOUT_CANNEL
                                                       : GlobalString::BTNNAME_WIPEOUT;
    SwfHelper::getInstance().setCaption(*m_btnAuto, caption);
}

// Word order and spacing depend on the language: Spanish puts its own words before the floor's
// name, the two Chinese editions join name and award word without a space, and the rest put a
// space between them.
std::string FloorBattleWnd::tierCaption(const FloorBattleVO& floor) {
    const std::string& language = GlobalConfig::g_language;
    if (language == "es") {
        return "Bonus de " + floor.name;
    }
    if (language == "cn_s" || language == "cn_t") {
        return floor.name + GlobalString::AWARD;
    }
    return floor.name + " " + GlobalString::AWARD;
}

void FloorBattleWnd::showTier(std::int32_t tier) {
    // The tier is stored before the lookup, so it changes even when no floor has that id; the
    // texts and icons then stay as they were.
    m_tier = tier;
    const std::ptrdiff_t position = positionOf(tier);
    if (position < 0) {
        return;
    }
    const auto& floor = *m_floors[static_cast<std::size_t>(position)];
    if (const auto current =
            platform::child<platform::TextField>(m_layout, "txtCurrentAward", "FloorBattleWnd")) {
        current->setText(tierCaption(floor));
    }
    for (std::size_t cell = 0; cell < AWARD_CELLS; ++cell) {
        showAward(cell, floor);
    }
    const auto count = static_cast<std::ptrdiff_t>(m_floors.size());
    if (const auto last = platform::child<platform::TextField>(m_layout, "txtLastAward", "FloorBattleWnd")) {
        // The neighbouring tiers are found by list position, five entries away. Tier 10 at
        // position 9 names the floor at position 4, while tier 5 has no earlier tier and gets an
        // empty text. The position test keeps the index from going below 0.
        last->setText(tier == TIER_STEP || position < TIER_STEP
                          ? std::string()
                          : tierCaption(*m_floors[static_cast<std::size_t>(position - TIER_STEP)]));
    }
    if (const auto next = platform::child<platform::TextField>(m_layout, "txtNextAward", "FloorBattleWnd")) {
        // In a list of 12, tier 5 at position 4 names the floor at position 9, but tier 10 gets an
        // empty text because 15 is past the end.
        next->setText(tier + TIER_STEP > count || position + TIER_STEP >= count
                          ? std::string()
                          : tierCaption(*m_floors[static_cast<std::size_t>(position + TIER_STEP)]));
    }
}

void FloorBattleWnd::showAward(std::size_t cell, const FloorBattleVO& floor) {
    const auto label = platform::child<platform::TextField>(
        m_layout, ("txtAward" + std::to_string(cell + 1)).c_str(), "FloorBattleWnd");
    const auto& icon = m_awardIcons[cell];
    // Cells are reused from tier to tier, so one without an award must be emptied or it would keep
    // the last tier's picture and text.
    if (cell >= floor.arrAward.size()) {
        icon->clear();
        if (label) {
            label->setText("");
        }
        return;
    }
    // The branch is chosen at compile time for each kind of award, so a VexarVO goes to its own
    // icon call and is not asked for a url here. The label code is shared, so a new kind of award
    // needs name, count and quality as well.
    std::visit(
        [&](const auto& award) {
            using Record = std::decay_t<decltype(*award)>;
            if constexpr (std::is_same_v<Record, VexarVO>) {
                icon->setVexarSmallIcon(*award);
            } else if constexpr (std::is_same_v<Record, EquipVO>) {
                // The prefix keeps names apart when ids coincide: equipment 7 is "Equip7" and item
                // 7 is "Item7".
                icon->setUrl(award->url, "Equip" + std::to_string(award->id));
            } else {
                icon->setUrl(award->url, "Item" + std::to_string(award->id));
            }
            if (label) {
                label->setText(award->name + "×" + std::to_string(award->count));
                label->setColour(colourOf(static_cast<std::int64_t>(award->quality)));
            }
        },
        floor.arrAward[cell]);
}

void FloorBattleWnd::updateDowncount(double serverTime) {
    const auto countdown = platform::child<platform::TextField>(m_layout, "txtDowncount", "FloorBattleWnd");
    if (!countdown || !m_tower) {
        return;
    }
    // The end is the start time plus 30 seconds for each floor between the starting floor and the
    // highest one. A climb begun at 1000 on floor 10 with a highest floor of 14 ends at 1120, so
    // at server time 1050 there are 70 seconds left.
    const double remaining = m_tower->nautobegintime +
                             AUTO_CLIMB_FLOOR_SECONDS * (m_tower->nmaxfloor - m_tower->nautobeginfloor) - serverTime;
    if (remaining <= 0) {
        countdown->setVisible(false);
        return;
    }
    countdown->setVisible(true);
    // Part seconds are dropped, so the text can read zero for the last fraction of a second before
    // the field is hidden.
    countdown->setText(GlobalString::FLOOR_ING + "\n" +
                       GlobalFunction::getTimeString(platform::num::toInt32(std::trunc(remaining))));
}

void FloorBattleWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    // The floor number is read from the stored state at the moment of the click; without a state
    // the click raises no challenge.
    if (name == "btnChallenge" && m_tower) {
        dispatchClick(click, CHALLENGE, m_tower->nculfloor);
    } else if (name == "btnAuto") {
        dispatchClick(click, AUTO_FIGHT);
    } else if (name == "btnReset") {
        dispatchClick(click, RESET_FLOOR_BATTLE);
    } else if (name == "btnRank") {
        dispatchClick(click, SHOW_RANK);
    } else if (name == "btn_prev" && m_tier - TIER_STEP >= TIER_STEP) {
        showTier(m_tier - TIER_STEP);
    } else if (name == "btn_next" && m_tier + TIER_STEP <= static_cast<std::int32_t>(m_floors.size())) {
        showTier(m_tier + TIER_STEP);
    }
}

} // namespace vexar
