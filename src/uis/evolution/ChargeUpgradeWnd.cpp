/*
 * Shows one charge of a mech and lets the player pick other mechs and fragment pieces to feed it.
 * setData stores the sources and leads through update to reset, which refills both lists and
 * forgets the picks; refreshFragments refills the fragments alone and keeps the picks. Both lists
 * go through the same helpers: showPage draws the current page, onSwipe turns it and pick takes
 * off what was tapped. A pick leaves the window as a CLICK_ITEM click, and the energy count
 * changes when a caller passes the new sum to setPoint.
 */
#include "uis/evolution/ChargeUpgradeWnd.h"

#include "common/ClickVO.h"
#include "configs/ChargeConfig.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/common/VertSwipePane.h"
#include "uis/evolution/EvolutionChamberWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

constexpr double kListY = 110;
constexpr double kMechListX = 400;
constexpr double kFragmentListX = 680;
// A page is four cells high and two wide. The swipe band and the pane both take this height, so
// the band covers exactly one page.
constexpr std::int32_t kPageHeight = VexarItem::CELL_SIZE * 4;
constexpr double kListWidth = VexarItem::CELL_SIZE * 2;

// Levels count from 1 and rows from 0, so level 3 reads row 2. Level 0 or a level past the table
// gives a bonus of 0, written as "+0.0" after the effect name.
std::string bonusText(const ChargeQualityVO& charge, std::int32_t level) {
    const auto& rows = *charge.vecLevel;
    const auto index = static_cast<std::size_t>(level - 1);
    const double bonus = level >= 1 && index < rows.size() ? rows[index].param : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", bonus);
    return charge.efectName + "+" + text;
}

std::int32_t neededEnergy(const ChargeQualityVO& charge) {
    const auto row = charge.getLevelData();
    return row ? row->levelUpEnergy : 0;
}

} // namespace

ChargeUpgradeWnd::ChargeUpgradeWnd() {
    _swf = createSwf(EvolutionChamberWnd::PILOT_LAYOUT);
    m_frame = _swf->createSprite(getResName("spr_charge_upgrade"));
    addChild(m_frame);
    m_quality = platform::child<platform::MovieClip>(m_frame, "mcQuality", "ChargeUpgradeWnd");
    m_marker = m_frame->getChildByName("sprcount");
    if (m_marker) {
        // The layout position is the zero point of the track. setPoint adds its offset to this
        // value and not to the marker's current x, so repeated calls do not add up.
        m_markerX = m_marker->x();
    }
    const SwfHelper& swf = SwfHelper::getInstance();
    m_btnReset = swf.configBtnHandler(m_frame, "btnreset", clickListener());
    m_btnUpgrade = swf.configBtnHandler(m_frame, "btnupgrade", clickListener());
    if (m_btnReset) {
        swf.setCaption(*m_btnReset, GlobalString::BTNNAME_RESET);
    }
    if (m_btnUpgrade) {
        swf.setCaption(*m_btnUpgrade, GlobalString::BTNNAME_UPGRADE);
    }
    buildList(m_mechs, kMechListX, MECH_LIST);
    buildList(m_parts, kFragmentListX, FRAGMENT_LIST);
}

// Defined here, where SwipeGesture is a complete type: the header only declares it, and each list
// owns its gesture through a unique_ptr.
ChargeUpgradeWnd::~ChargeUpgradeWnd() = default;

// The swipe callback holds the list by reference, so the list has to live as long as the gesture,
// as the members m_mechs and m_parts do.
void ChargeUpgradeWnd::buildList(MaterialList& list, double x, const char* name) {
    auto band = s_commSwf().createImage("img_blank");
    band->setPosition(x, kListY);
    band->setWidth(kListWidth);
    band->setHeight(kPageHeight);
    addQuiackChild(band);
    list.pane = std::make_shared<VertSwipePane>(platform::Point{x, kListY}, kPageHeight);
    list.pane->setName(name);
    addChild(list.pane);
    list.swipe = std::make_unique<SwipeGesture>(band, [this, &list](std::int32_t direction) { onSwipe(list, direction); });
}

void ChargeUpgradeWnd::setData(ChargeUpgradeData data) {
    m_data = std::move(data);
    // The pages go back to 0 before update runs, because showPage cuts the entries by the page
    // number stored in the list.
    m_mechs.page = 0;
    m_parts.page = 0;
    update();
}

// Looked up anew on each call, so a charge replaced in the mech's dictCharge shows at the next
// update. A position missing from the map and one that holds null both give nullptr.
std::shared_ptr<ChargeQualityVO> ChargeUpgradeWnd::charge() const {
    if (!m_data.vexar) {
        return nullptr;
    }
    const auto found = m_data.vexar->dictCharge.find(m_data.pos);
    return found == m_data.vexar->dictCharge.end() ? nullptr : found->second;
}

void ChargeUpgradeWnd::update() {
    const auto held = charge();
    for (const auto& button : {m_btnReset, m_btnUpgrade}) {
        if (button) {
            button->setVisible(held && held->level < held->maxLevel);
        }
    }
    if (!held) {
        for (const char* name : {"txtType", "txtLevel", "txtCurrEff", "txtNextEff"}) {
            write(name, "");
        }
        if (m_quality) {
            m_quality->gotoAndStop(0);
        }
        return;
    }
    write("txtType", held->efectName);
    write("txtLevel", std::to_string(held->level));
    write("txtCurrEff", bonusText(*held, held->level));
    if (m_quality) {
        // Frames count from 0 and qualities from 1: quality 3 stops at frame 2, and a quality of 0
        // stays on the first frame.
        m_quality->gotoAndStop(std::max(0, held->quality - 1));
    }
    const bool belowMax = held->level < held->maxLevel;
    write("txtNextEff", belowMax ? bonusText(*held, held->level + 1) : "");
    // At the maximum level -1 gives "0/0" with the marker at the start of its track. Below it the
    // count restarts at 0, in step with reset, which drops the picks.
    setPoint(belowMax ? 0 : -1);
    reset();
}

void ChargeUpgradeWnd::reset() {
    m_mechs.entries.clear();
    // Cleared before refreshFragments, which subtracts the picks; old ones would otherwise still
    // be missing from the refilled list.
    m_pickedParts.clear();
    if (m_data.self && m_data.chargeConf) {
        for (const auto& mech : m_data.self->playerVO->vexarVec) {
            if (mech && offered(*mech)) {
                m_mechs.entries.push_back({mech, nullptr});
            }
        }
    }
    showPage(m_mechs, SwipePane::APPEND_IMMEDIATE);
    refreshFragments();
}

void ChargeUpgradeWnd::refreshFragments() {
    m_parts.entries.clear();
    if (m_data.pack && m_data.chargeConf) {
        // A copy is used up here so that m_pickedParts survives for the next refresh. The picks
        // are spread over the stacks of one id: with 5 picked and stacks of 3 and 4, the first
        // loses 3 and is left out, the second loses 2 and shows 2.
        std::map<std::int32_t, std::int32_t> picked = m_pickedParts;
        for (const auto& fragment : m_data.pack->fragments()) {
            if (!fragment || m_data.chargeConf->getItemEnergyByID(fragment->id) <= 0) {
                continue;
            }
            // The list gets its own ItemVO because pick lowers the count in it, and the bag's
            // entry has to keep its number.
            auto copy = std::make_shared<ItemVO>(*fragment);
            const std::int32_t taken = std::min(picked[fragment->id], copy->count);
            copy->count -= taken;
            picked[fragment->id] -= taken;
            if (copy->count > 0) {
                m_parts.entries.push_back({nullptr, std::move(copy)});
            }
        }
    }
    showPage(m_parts, SwipePane::APPEND_IMMEDIATE);
}

// Needs the player model and the charge table; reset checks both before it calls this.
bool ChargeUpgradeWnd::offered(const VexarVO& mech) const {
    const PlayerVO& player = *m_data.self->playerVO;
    return m_data.chargeConf->getVexarEnergyByVexar(static_cast<std::int32_t>(mech.id)) > 0 &&
           !player.checkVexarInMainTroop(mech.dbID) && !player.checkVexarInHelpTroop(mech.dbID) && mech.plusLv == 0 &&
           mech.kind < VexarBaseVO::KIND_EXP && !mech.bLock && !m_data.self->isVexarInTraining(mech);
}

// NOTE: a need of 0 counts as reached, so the marker stands at the end of its track.
void ChargeUpgradeWnd::setPoint(std::int32_t energy) {
    const auto held = charge();
    const bool none = energy < 0 || !held;
    const std::int32_t shown = none ? 0 : energy;
    const std::int32_t needed = none ? 0 : neededEnergy(*held);
    write("txtCount", std::to_string(shown) + "/" + std::to_string(needed));
    if (!m_marker) {
        return;
    }
    if (const auto point = platform::child<platform::TextField>(m_marker, "txtPoint", "ChargeUpgradeWnd")) {
        point->setText(std::to_string(shown));
    }
    double offset = 0;
    if (!none) {
        // The comparison also guards the division: shown is at least 0, so whatever reaches the
        // second branch has a need above 0. With 50 of 200 the marker moves 75 of the 300.
        offset = shown >= needed ? TRACK_LENGTH : std::floor(TRACK_LENGTH * shown / needed);
    }
    m_marker->setX(m_markerX + offset);
}

void ChargeUpgradeWnd::showPage(MaterialList& list, std::int32_t mode) {
    const auto holder = VexarItems::take();
    VexarItem& page = holder->page(*_swf);
    // With eight cells to a page, 10 entries on page 1 give the range 8 to 10, so two cells are
    // filled. A page that starts at or past the end gets an empty vector, since iterators beyond
    // the entries would be invalid.
    const auto first = static_cast<std::size_t>(list.page) * VexarItem::CELL_COUNT;
    const auto last = std::min(list.entries.size(), first + VexarItem::CELL_COUNT);
    page.show(first < last ? std::vector<ChargeMaterial>(list.entries.begin() + static_cast<std::ptrdiff_t>(first),
                                                         list.entries.begin() + static_cast<std::ptrdiff_t>(last))
                           : std::vector<ChargeMaterial>{});
    page.setOnTap([this, &list](std::int32_t cell) { pick(list, cell); });
    list.pane->appendItem(holder, mode);
}

void ChargeUpgradeWnd::onSwipe(MaterialList& list, std::int32_t direction) {
    // Rounded up, so 10 entries make 2 pages. An empty list makes 0 pages, and neither direction
    // moves it.
    const auto pages = static_cast<std::int32_t>((list.entries.size() + VexarItem::CELL_COUNT - 1) / VexarItem::CELL_COUNT);
    if (direction == SwipeGesture::SWIPE_UP && list.page < pages - 1) {
        ++list.page;
        showPage(list, SwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_DOWN && list.page > 0) {
        --list.page;
        showPage(list, SwipePane::APPEND_PREV);
    }
}

void ChargeUpgradeWnd::pick(MaterialList& list, std::int32_t cell) {
    const auto index = static_cast<std::size_t>(list.page) * VexarItem::CELL_COUNT + static_cast<std::size_t>(cell);
    // Taps on the empty cells of a short page land past the end and are ignored.
    if (index >= list.entries.size()) {
        return;
    }
    // Copied, so the material stays alive while listeners run and after its entry is erased.
    // Listeners see the count as it was before this piece is taken.
    const ChargeMaterial entry = list.entries[index];
    auto click = std::make_shared<ClickVO>();
    dispatchClick(click, CLICK_ITEM, entry);
    if (entry.item) {
        ++m_pickedParts[entry.item->id];
    }
    // A mech goes as a whole; a stack loses one piece and leaves the list when none is left. Later
    // entries then move up a cell, so the page is drawn again.
    if (!entry.item || --entry.item->count <= 0) {
        list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    showPage(list, SwipePane::APPEND_IMMEDIATE);
}

void ChargeUpgradeWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnWnd::clickHandler(click);
    if (click->targetName == "btnreset") {
        // The lists are refilled before the click goes out, so listeners already find the picks
        // dropped.
        reset();
        dispatchClick(click, CLCIK_RESET);
    } else if (click->targetName == "btnupgrade" && charge()) {
        dispatchClick(click, CLICK_UPGRADE);
    }
}

void ChargeUpgradeWnd::write(const char* name, const std::string& text) const {
    if (const auto field = platform::child<platform::TextField>(m_frame, name, "ChargeUpgradeWnd")) {
        field->setText(text);
    }
}

void ChargeUpgradeWnd::dispose() {
    // The gestures go before the base class is disposed, because their callbacks capture this
    // window.
    m_mechs.swipe.reset();
    m_parts.swipe.reset();
    WithReturnWnd::dispose();
}

} // namespace vexar
