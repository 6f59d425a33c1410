/*
 * Lists the player's mechs for picking one to absorb, train, send to battle or drive, with the
 * request's mode deciding the entries, the button captions and the click raised. setData keeps the
 * request and builds the entries, and the pages then call fillCard for the cards they show.
 * fillCard records in m_shown which entry stands at which place, and clickHandler uses that record
 * to get from a button's name back to the mech. The kept request is also the payload of the change
 * clicks, which write their choice into it before dispatching.
 */
#include "uis/mechpicker/AllMSForAbsorbWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/hangar/MSItem.h"
#include "uis/hangar/TabAllMS.h"
#include "uis/mechpicker/MSPickerPages.h"

#include <algorithm>
#include <string_view>

namespace vexar {
namespace {

// Where the title tab stands.
constexpr double TITLE_X = 170;
constexpr double TITLE_Y = 6;

using Mode = ShowAllMSParam::Mode;

// The card place (1 to 4) at the end of a card button's name, or 0.
std::int32_t placeOf(std::string_view name) {
    for (const std::string_view prefix : {"btnview", "btnchange", "btnpilot"}) {
        // The length must be the prefix plus one character: "btnview3" gives 3, while "btnview"
        // and "btnview12" match nothing and give 0.
        if (name.size() == prefix.size() + 1 && name.starts_with(prefix)) {
            const char digit = name.back();
            return digit >= '1' && digit <= '4' ? digit - '0' : 0;
        }
    }
    return 0;
}

// Compares by dbID, not by pointer, so a different object for the same mech still counts. A null
// list contains nobody.
bool isAmong(const std::shared_ptr<std::vector<std::shared_ptr<VexarVO>>>& mechs, const VexarVO& mech) {
    return mechs && std::any_of(mechs->begin(), mechs->end(),
                                [&](const auto& chosen) { return chosen && chosen->dbID == mech.dbID; });
}

} // namespace

AllMSForAbsorbWnd::AllMSForAbsorbWnd() {
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    auto title = s_commSwf().createSprite("spr_tabbtn_disable");
    title->setPosition(TITLE_X, TITLE_Y);
    title->setTouchable(false);
    if (const auto caption = SwfHelper::getInstance().getTextFieldByName(title, "txtname")) {
        caption->setText(GlobalString::BTNNAME_MS);
    }
    addQuiackChild(title);
    // The layout must exist by now, as the pages take it by reference. The callback holds a bare
    // this, so the pages must not call it once the window is gone.
    m_pages = std::make_shared<MSPickerPages>(*_swf, [this](MSItem& card, std::size_t entry) { fillCard(card, entry); });
    m_pages->setName("pages");
    addQuiackChild(m_pages);
}

void AllMSForAbsorbWnd::setData(const ShowAllMSParam& request, std::int32_t mode) {
    // A request without a player or in Hangar mode is dropped whole, and the window keeps showing
    // what it had. fillCard relies on this when it dereferences the player.
    if (!request.player || request.mode == Mode::Hangar) {
        return;
    }
    m_request = request;
    m_entries = entriesOf(m_request);
    // Cleared before the pages are shown, because an empty list fills no card and the old entries
    // would otherwise still answer clicks.
    m_shown.assign(MSes::CARD_COUNT, Entry{});
    m_pages->show(m_entries.size(), mode);
}

std::vector<AllMSForAbsorbWnd::Entry> AllMSForAbsorbWnd::entriesOf(const ShowAllMSParam& request) {
    std::vector<Entry> entries;
    if (!request.player) {
        return entries;
    }
    const PlayerVO& player = *request.player;
    // Training lists the pairs themselves, so its entries always have one. The other modes list
    // mechs and look the pair up, so there it may be null.
    if (request.mode == Mode::Training) {
        for (const auto& pair : player.vexarWithPilotVec) {
            if (pair && pair->vexar) {
                entries.push_back({pair->vexar, pair});
            }
        }
        return entries;
    }
    const auto mechs = request.mode == Mode::Absorb ? absorbCandidates(request) : player.vexarVec;
    for (const auto& mech : mechs) {
        if (mech) {
            entries.push_back({mech, player.getVexarWithPilotByVexarDBID(mech->dbID)});
        }
    }
    return entries;
}

std::vector<std::shared_ptr<VexarVO>> AllMSForAbsorbWnd::absorbCandidates(const ShowAllMSParam& request) {
    std::vector<std::shared_ptr<VexarVO>> candidates;
    if (!request.player) {
        return candidates;
    }
    const PlayerVO& player = *request.player;
    for (const auto& mech : player.vexarVec) {
        if (!mech || mech->kind == MSItem::KIND_SILVER) {
            continue;
        }
        const bool isTarget = request.absorbVexar && request.absorbVexar->dbID == mech->dbID;
        // Left out are the mech doing the absorbing, those already chosen for it, and those
        // serving in the main or help troop.
        if (isTarget || isAmong(request.vecVexar, *mech) || player.checkVexarInMainTroop(mech->dbID) ||
            player.checkVexarInHelpTroop(mech->dbID)) {
            continue;
        }
        candidates.push_back(mech);
    }
    return candidates;
}

void AllMSForAbsorbWnd::fillCard(MSItem& card, std::size_t entry) {
    // A page's first card starts the page, so the places past the list's end name nothing.
    if (entry % MSes::CARD_COUNT == 0) {
        m_shown.assign(MSes::CARD_COUNT, Entry{});
    }
    // The index is unchecked: the pages must ask only for entries below the size given to show().
    const Entry& shown = m_entries[entry];
    const bool pilotEnabled = m_request.mode == Mode::OnBattle && shown.mech->series != 0;
    card.fill(*shown.mech, shown.pair.get(), *m_request.player, pilotEnabled);
    setChangeButton(card, shown);
    card.attach(clickListener());
    // With four cards to a page, entry 5 is kept at index 1, the place that "btnview2" names.
    m_shown[entry % MSes::CARD_COUNT] = shown;
}

void AllMSForAbsorbWnd::setChangeButton(MSItem& card, const Entry& entry) const {
    const bool inSeries = entry.mech->series != 0;
    switch (m_request.mode) {
    case Mode::Absorb:
        card.setChange(true, GlobalString::BTNNAME_ABSORB, true);
        break;
    case Mode::Training: {
        // A non-zero endTime marks training under way; it changes the caption and turns the last
        // argument to false.
        const bool training = entry.pair && entry.pair->endTime != 0;
        card.setChange(inSeries, training ? GlobalString::BTNNAME_ONTRAINING : GlobalString::BTNNAME_TRAINING, !training);
        break;
    }
    case Mode::OnBattle: {
        const auto served = servedPair();
        // The test for a served pair matters because entry.pair can be null too: without it, an
        // empty slot would match a mech that has no pair. An occupied slot offers a change, an
        // empty one a plain send to battle.
        const std::string& caption = served && served == entry.pair ? GlobalString::BTNNAME_NUONBATTLE
                                     : served                       ? GlobalString::BTNNAME_CHANGE
                                                                    : GlobalString::BTNNAME_ONBATTLE;
        card.setChange(inSeries, caption, true);
        break;
    }
    case Mode::Drive:
        card.setChange(inSeries, GlobalString::BTNNAME_DRIVE, true);
        break;
    case Mode::Hangar:
        break;
    }
}

std::shared_ptr<VexarWithPilotVO> AllMSForAbsorbWnd::servedPair() const {
    // Any troop id other than the help troop's is read as the main troop. Slots count from 0 in
    // the request and from 1 in getTroopSlot, so slot 0 asks for 1.
    const std::int32_t troop =
        m_request.troopid == VexarWithPilotVO::HELP_TROOP ? VexarWithPilotVO::HELP_TROOP : VexarWithPilotVO::MAIN_TROOP;
    return m_request.player ? m_request.player->getTroopSlot(troop, m_request.slot + 1) : nullptr;
}

void AllMSForAbsorbWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnWnd::clickHandler(click);
    const std::int32_t place = placeOf(click->targetName);
    // The size test also covers clicks before the first setData, when m_shown may still be empty.
    if (place == 0 || static_cast<std::size_t>(place) > m_shown.size()) {
        return;
    }
    // A copy, not a reference: a listener may call setData during the dispatch, which reassigns
    // m_shown under the handlers.
    const Entry entry = m_shown[static_cast<std::size_t>(place - 1)];
    if (!entry.mech) {
        return;
    }
    if (click->targetName.starts_with("btnview")) {
        viewClicked(click, entry);
    } else if (click->targetName.starts_with("btnchange")) {
        changeClicked(click, entry);
    } else if (m_request.mode == Mode::OnBattle) {
        dispatchClick(click, CLICK_PILOT, ShowAllPilotParam{ShowAllPilotParam::Mode::Change, entry.mech->dbID});
    }
}

void AllMSForAbsorbWnd::viewClicked(const std::shared_ptr<ClickVO>& click, const Entry& entry) {
    ViewMSParam preview;
    switch (m_request.mode) {
    case Mode::OnBattle:
        preview.idx = m_request.slot;
        preview.troopid = m_request.troopid;
        preview.target = entry.mech;
        preview.setMiddle(servedPair() ? ViewMSParam::Action::Change : ViewMSParam::Action::OnBattle);
        break;
    case Mode::Training:
        preview.idx = m_request.slot;
        preview.pair = entry.pair;
        // The preview gets its middle action only when no training is under way for the pair.
        if (!entry.pair || entry.pair->endTime == 0) {
            preview.setMiddle(ViewMSParam::Action::Training);
        }
        break;
    case Mode::Drive:
        // Unlike the other modes, Drive writes the viewed mech into the kept request as well as
        // into the preview, so the choice outlasts this click.
        m_request.target = entry.mech;
        m_request.ms = entry.mech->dbID;
        preview.target = entry.mech;
        preview.ms = m_request.ms;
        preview.pilot = m_request.pilot;
        preview.setMiddle(ViewMSParam::Action::Drive);
        break;
    case Mode::Absorb:
        preview.target = entry.mech;
        preview.setMiddle(ViewMSParam::Action::Absorb);
        break;
    case Mode::Hangar:
        return;
    }
    dispatchClick(click, CLICK_VIEW, preview);
}

void AllMSForAbsorbWnd::changeClicked(const std::shared_ptr<ClickVO>& click, const Entry& entry) {
    switch (m_request.mode) {
    case Mode::OnBattle: {
        const bool atServed = entry.pair && entry.pair == servedPair();
        // target is 0 in two cases, which bDown tells apart: true means the tapped pair already
        // serves in the slot and is to step down, false means the mech has no pair. Otherwise
        // target is the pair's dbID.
        m_request.target = entry.pair && !atServed ? entry.pair->dbID : std::uint32_t{0};
        m_request.bDown = atServed;
        dispatchClick(click, CLICK_CHANGE, m_request);
        break;
    }
    case Mode::Training:
        // What target holds depends on the mode: the pair here, the mech for Absorb, a number for
        // OnBattle. A listener must read it accordingly.
        m_request.target = entry.pair;
        dispatchClick(click, CLICK_TRAINING, m_request);
        break;
    case Mode::Drive:
        m_request.ms = entry.mech->dbID;
        dispatchClick(click, CLICK_DRIVE, m_request);
        break;
    case Mode::Absorb:
        m_request.target = entry.mech;
        dispatchClick(click, ABSORB_CHANGE, m_request);
        break;
    case Mode::Hangar:
        break;
    }
}

std::int32_t AllMSForAbsorbWnd::currentPage() const {
    return m_pages->currentPage();
}

std::int32_t AllMSForAbsorbWnd::pageCount() const {
    return m_pages->pageCount();
}

std::shared_ptr<MSes> AllMSForAbsorbWnd::currentCards() const {
    return m_pages->currentCards();
}

void AllMSForAbsorbWnd::dispose() {
    // The pages are disposed of before the window they are a child of.
    m_pages->dispose();
    WithReturnWnd::dispose();
}

} // namespace vexar
