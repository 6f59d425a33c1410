/*
 * Lets the player gather pieces from a list into source slots, and reports the smelt request and
 * the end of its animation. The choice is not stored here: sources() refers straight to the vector
 * in SelfModel, and row taps, slot taps and the rows' chosen marks all work on it. A change
 * therefore needs two redraws, the piece's row through lstEquips.updateItemAt and the slots
 * through updateSrcIcons. sources() needs m_self, which setData provides, so the other methods
 * test m_self before they use it.
 */
#include "uis/evolution/TabSmelt.h"

#include "common/ClickVO.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/ui/List.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ControlNumber.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/evolution/EquipItemRenderer.h"
#include "uis/evolution/EvolutionChamberData.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr double kListX = 530;
constexpr double kListY = 136;
constexpr double kListWidth = 370;
constexpr double kListHeight = 434;
constexpr double kRowGap = 2;
constexpr std::int32_t kSlotSize = 100;
constexpr std::int32_t kSmeltX = 200;
constexpr std::int32_t kSmeltY = 400;
constexpr double kAnimX = 50;
constexpr double kAnimY = 165;
// The source places, "btnsrc1" to "btnsrc4".
constexpr auto kSources = static_cast<std::int32_t>(TabSmelt::SOURCE_COUNT);

} // namespace

TabSmelt::TabSmelt() : ChamberPane("spr_smelt_frame") {
    const SwfHelper& swf = SwfHelper::getInstance();
    for (std::size_t slot = 0; slot < SOURCE_COUNT; ++slot) {
        // Slots count from 0 and layout names from 1: slot 0 is "src1" with the button "btnsrc1".
        // If a holder is missing, its icon stays null and updateSrcIcons passes over it.
        const std::string number = std::to_string(slot + 1);
        const auto holder =
            platform::child<platform::DisplayObjectContainer>(frame(), "src" + number, "TabSmelt");
        if (!holder) {
            continue;
        }
        m_slotIcons[slot] = std::make_shared<IconProxy>();
        // Taps are meant for the invisible button laid over the holder, so the icon must not take
        // them.
        m_slotIcons[slot]->setTouchable(false);
        holder->addQuiackChild(m_slotIcons[slot]);
        swf.createUnvisibleBtn(s_commSwf(), kSlotSize, kSlotSize, static_cast<std::int32_t>(holder->x()),
                               static_cast<std::int32_t>(holder->y()), "btnsrc" + number, clickListener(), frame().get());
    }
    m_btnSmelt = swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_SMELT, "btnsmelt", kSmeltX, kSmeltY,
                                   clickListener(), frame().get());
    // The row factory keeps this plain pointer, so _swf has to live for as long as the list may
    // create rows.
    platform::LayoutLibrary* rows = _swf.get();
    m_list = std::make_shared<platform::List>(juggler(), kListWidth, kListHeight, [this, rows] {
        // A row asks the pane whether its piece is chosen instead of remembering it, so redrawing
        // the row is enough to bring its mark up to date.
        return std::make_shared<EquipItemRenderer>(*rows, [this](const std::shared_ptr<EquipVO>& piece) { return isChosen(piece); });
    });
    m_list->setPosition(kListX, kListY);
    m_list->setGap(kRowGap);
    m_list->change.add([this](platform::List&) { onRowTapped(); });
    addChild(m_list);
}

void TabSmelt::setData(const std::shared_ptr<EvolutionChamberData>& data) {
    ChamberPane::setData(data);
    const auto& record = chamberData();
    if (!record || !record->self || !record->self->playerVO) {
        return;
    }
    m_self = record->self;
    if (!m_list->dataProvider()) {
        // This shared pointer points at the lstEquips member but shares ownership of the whole
        // SelfModel, so the model stays alive while the list is bound to it.
        m_list->setDataProvider(std::shared_ptr<platform::ListCollection>(m_self, &m_self->lstEquips));
    }
    updateSrcIcons();
    updateTime(record->time);
}

// Precondition: m_self is set. The reference is to the model's own vector, so changes through it
// are seen by everyone who reads the model.
TabSmelt::Sources& TabSmelt::sources() const {
    return m_self->vecSmeltSrc;
}

bool TabSmelt::isChosen(const std::shared_ptr<EquipVO>& piece) const {
    // Compares pointers, not contents: two pieces with equal values still count as different.
    return m_self && std::find(sources().begin(), sources().end(), piece) != sources().end();
}

void TabSmelt::updateSrcIcons() {
    if (!m_self) {
        return;
    }
    for (std::size_t slot = 0; slot < SOURCE_COUNT; ++slot) {
        if (!m_slotIcons[slot]) {
            continue;
        }
        // Slots follow the order of the vector without gaps. Dropping B from A, B, C leaves A and
        // C in the first two slots and clears the third.
        if (slot < sources().size() && sources()[slot]) {
            const EquipVO& piece = *sources()[slot];
            m_slotIcons[slot]->setUrl(piece.url, EquipItemRenderer::iconKey(piece));
        } else {
            m_slotIcons[slot]->clear();
        }
    }
    if (m_btnSmelt) {
        m_btnSmelt->setVisible(sources().size() >= 2);
    }
}

void TabSmelt::updateTime(double serverTime) {
    const auto& record = chamberData();
    if (!record || !m_self) {
        return;
    }
    // Kept in the record so that a later setData with the same record resumes from this time.
    record->time = serverTime;
    // setData takes a model only after checking its playerVO, which is why there is no test here.
    const PlayerVO& player = *m_self->playerVO;
    write("txtcount", GlobalString::generateString(GlobalString::SMELT_COUNT, player.smeltCount));
    const double nextUse = player.smeltRecoveryTime + SelfModel::SMELT_PERIOD;
    // A recovery time of 0 means no countdown. The comparison is strict, so the texts vanish at
    // the very moment nextUse is reached.
    const bool counting = player.smeltRecoveryTime != 0 && serverTime < nextUse;
    for (const char* name : {"txttime", "txtsmelt"}) {
        if (const auto text = platform::child<platform::TextField>(frame(), name, "TabSmelt")) {
            text->setVisible(counting);
        }
    }
    if (counting) {
        // Fractions are cut off: 30.4 left is shown as 30, and the last 0.4 as 0.
        write("txttime", GlobalFunction::getTimeString(platform::num::toInt32(std::trunc(nextUse - serverTime))));
    }
}

void TabSmelt::onRowTapped() {
    const std::int32_t index = m_list->selectedIndex();
    if (index < 0 || !m_self) {
        return;
    }
    // Clearing the selection lets the same row be tapped again to drop its piece. Should this line
    // itself report a change, that nested call ends at the index < 0 test above.
    m_list->setSelectedIndex(-1);
    const auto* piece = m_self->lstEquips.itemAs<std::shared_ptr<EquipVO>>(index);
    if (!piece || !*piece) {
        return;
    }
    const auto chosen = std::find(sources().begin(), sources().end(), *piece);
    if (chosen != sources().end()) {
        sources().erase(chosen);
    } else if (sources().size() < SOURCE_COUNT) {
        sources().push_back(*piece);
    } else {
        // With four sources chosen a further piece is ignored, and as nothing changed there is
        // nothing to redraw.
        return;
    }
    // Must follow the change to the sources, because the row asks isChosen while it is drawn.
    m_self->lstEquips.updateItemAt(index);
    updateSrcIcons();
}

void TabSmelt::dropSource(std::size_t slot) {
    // Also covers a tap on an empty slot: with two sources, slot 2 is past the end.
    if (!m_self || slot >= sources().size()) {
        return;
    }
    // A copy, not a reference: the erase below shifts the later sources down, and a reference
    // would then name the wrong piece or none.
    const auto piece = sources()[slot];
    sources().erase(sources().begin() + static_cast<std::ptrdiff_t>(slot));
    redrawRow(piece);
    updateSrcIcons();
}

// A slot tap knows the piece but not its row, so the row is searched for by pointer. A piece no
// longer in the list has no row, and nothing happens.
void TabSmelt::redrawRow(const std::shared_ptr<EquipVO>& piece) {
    for (std::int32_t index = 0; index < m_self->lstEquips.length(); ++index) {
        const auto* shown = m_self->lstEquips.itemAs<std::shared_ptr<EquipVO>>(index);
        if (shown && *shown == piece) {
            m_self->lstEquips.updateItemAt(index);
            return;
        }
    }
}

void TabSmelt::startSmelt() {
    if (!m_anim) {
        m_anim = _swf->createMovieClip("mc_smelt");
        m_anim->setPosition(kAnimX, kAnimY);
        m_anim->setTouchable(false);
        m_anim->setCompleteFunction([this] { finishSmelt(); });
        addChild(m_anim);
    }
    // Keeps taps from changing the sources before finishSmelt reports them.
    setTouchable(false);
    m_anim->setVisible(true);
    m_anim->gotoAndPlay(0);
}

void TabSmelt::finishSmelt() {
    setTouchable(true);
    m_anim->stop();
    m_anim->setVisible(false);
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    // The conditional yields a copy of the sources, so a listener may empty the model's vector
    // without touching what the event carries. Without a model the list is empty.
    dispatchClick(click, SMELT_ANIM_FINISH, m_self ? sources() : Sources{});
    pool.returnObject(click);
}

void TabSmelt::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnsmelt" && m_self) {
        // No count is checked here; updateSrcIcons shows the button only from two sources on.
        dispatchClick(click, CLICK_SMELT, sources());
    } else if (const auto source = controlNumber(name, "btnsrc", 1, kSources)) {
        // "btnsrc3" gives 3 and so slot 2; dropSource tests whether that slot is filled.
        dropSource(static_cast<std::size_t>(*source - 1));
    }
}

void TabSmelt::dispose() {
    // Unbinding gives up the list's share in the SelfModel and comes before the base class
    // disposes of the display.
    m_list->setDataProvider(nullptr);
    ChamberPane::dispose();
}

} // namespace vexar
