/*
 * Spreads the player's training slots over swiped pages of cards and turns a tap on a card into an
 * event naming the slot by its index. setData stores the record and showPage fills a page taken
 * from the pool; for a tap, clickHandler goes the other way, from button to card to index, through
 * cardOf. Both ways use page times CARDS_PER_PAGE plus the place on the page, so the two formulas
 * must stay alike.
 */
#include "uis/evolution/TabTraining.h"

#include "common/ClickVO.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"

namespace vexar {
namespace {

// Between the tab bar and the page counter.
constexpr double kTouchY = 90;
constexpr double kTouchHeight = 500;

} // namespace

TabTraining::TabTraining() {
    _swf = createSwf(EvolutionChamberWnd::PILOT_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_training_frame"));
    m_txtGold = SwfHelper::getInstance().getTextFieldByName(frame, "txtgold");
    m_txtSilver = SwfHelper::getInstance().getTextFieldByName(frame, "txtsilver");
    buildPager(frame, {.y = kTouchY, .height = kTouchHeight});
}

void TabTraining::setData(const std::shared_ptr<EvolutionChamberData>& data, std::int32_t mode) {
    if (!data || !data->self) {
        return;
    }
    // The record is shared, not copied, so updateTime writes into the caller's object. Its
    // playerVO must be set, as showPage reads gold and silver from it directly.
    m_data = data;
    listenToSwipes();
    showPage(mode);
}

void TabTraining::showPage(std::int32_t mode) {
    if (!m_data) {
        return;
    }
    const auto& self = *m_data->self;
    const auto& player = self.playerVO;
    if (m_txtGold) {
        m_txtGold->setText(std::to_string(player->gold));
    }
    if (m_txtSilver) {
        m_txtSilver->setText(std::to_string(player->silver));
    }
    const auto& slots = self.vecTraining;
    countPages(static_cast<std::int64_t>(slots.size()), CARDS_PER_PAGE);
    const auto page = Trainings::take(m_pool, *_swf);
    const TrainingItem::VipGates gates{m_data->middle, m_data->high, m_data->top};
    for (std::size_t k = 0; k < Trainings::CARD_COUNT; ++k) {
        const std::size_t i = static_cast<std::size_t>(currentPage()) * CARDS_PER_PAGE + k;
        // The last page may have more cards than slots remain; the surplus cards are not filled.
        if (i < slots.size()) {
            page->card(k).fill(slots[i], player, gates, m_data->time, clickListener());
        }
    }
    appendPage(page, mode);
}

void TabTraining::updateTime(double now) {
    if (m_data) {
        // Stored even when no page is up, because showPage fills new cards with this time. Only
        // the page on screen is updated directly.
        m_data->time = now;
    }
    if (const auto page = currentCards()) {
        for (std::size_t k = 0; k < Trainings::CARD_COUNT; ++k) {
            page->card(k).updateTime(now);
        }
    }
}

std::shared_ptr<Trainings> TabTraining::currentCards() const {
    return std::dynamic_pointer_cast<Trainings>(currentItem());
}

std::optional<std::pair<const TrainingItem*, std::int32_t>>
TabTraining::cardOf(const platform::DisplayObject* button) const {
    const auto page = currentCards();
    // A null button has to be turned away here, or it would match a card whose own button is null.
    if (!page || !button) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < Trainings::CARD_COUNT; ++k) {
        const TrainingItem& card = page->card(k);
        if (card.btnFunc().get() == button || card.btnMs().get() == button) {
            return std::make_pair(&card, currentPage() * CARDS_PER_PAGE + static_cast<std::int32_t>(k));
        }
    }
    return std::nullopt;
}

void TabTraining::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const auto found = cardOf(click->target().get());
    if (!found) {
        return;
    }
    const auto& [card, index] = *found;
    // Tested before the action, since this button works the same whatever state the card is in.
    if (click->target() == card->btnMs()) {
        dispatchClick(click, CLICK_MS, index);
        return;
    }
    switch (card->action()) {
    case TrainingItem::Action::GoldUnlock:
        dispatchClick(click, CLICK_GOLDUNLOCK, index);
        break;
    case TrainingItem::Action::Unlock:
        dispatchClick(click, CLICK_UNLOCK, index);
        break;
    case TrainingItem::Action::Start: {
        const auto& pair = card->slot() ? card->slot()->vexarWithPilot : nullptr;
        // The card counts modes from 0 and the request from 1, so mode 0 is sent as 1. A slot
        // without a mech and pilot sends ID 0.
        dispatchClick(click, CLICK_START, TrainingStartVO{card->selectedMode() + 1, index, pair ? pair->dbID : 0});
        break;
    }
    case TrainingItem::Action::SkipCD:
        dispatchClick(click, CLICK_SKIPCD, index);
        break;
    case TrainingItem::Action::None:
        break;
    }
}

void TabTraining::dispose() {
    // The pager lets go first, because the pages it shows come from m_pool, which is disposed of
    // next.
    disposePager();
    Trainings::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
