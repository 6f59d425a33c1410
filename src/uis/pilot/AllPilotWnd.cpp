/*
 * Shows the player's pilots page by page and translates card clicks into requests that depend on
 * the mode. setData() keeps the player, and showPage() fills a pooled page from it and notes the
 * pilots in m_shown. clickHandler() first makes sure the button is on the page on show, then finds
 * the pilot through the place number in the button's name. The mode and msDBID are read both when
 * filling and when clicking, so changing them without a refill leaves cards that no longer match
 * what their clicks do.
 */
#include "uis/pilot/AllPilotWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "uis/common/ControlNumber.h"
#include "uis/common/MySwf.h"

#include <string_view>

namespace vexar {
namespace {

// The recruit button is left out because a free place has no pilot to look up; clickHandler()
// deals with it before calling pilotOfButton().
constexpr std::string_view kCardButtons[] = {"btnview", "btnwash", "btnms"};

// The card place (1 to 4) at the end of a card button's name, or 0.
std::int32_t placeOf(std::string_view name) {
    for (const std::string_view prefix : kCardButtons) {
        if (const auto place = controlNumber(name, prefix, 1, 4)) {
            return *place;
        }
    }
    return 0;
}

} // namespace

// This caption suits study mode, the default; viewRequest() uses the same string for its study
// button.
AllPilotWnd::AllPilotWnd() : btnName(GlobalString::BTNNAME_002) {
    _swf = createSwf(PILOT_LAYOUT);
    buildPager(GlobalString::BTNNAME_PILOT, _swf->createSprite("spr_all_pilot"));
}

void AllPilotWnd::setData(const std::shared_ptr<PlayerVO>& player, std::int32_t appendMode) {
    if (!player) {
        return;
    }
    // The player must be stored before showPage() runs, since that dereferences m_player without a
    // check. A null player returns earlier and leaves the present page as it is.
    m_player = player;
    listenToSwipes();
    showPage(appendMode);
}

void AllPilotWnd::showPage(std::int32_t appendMode) {
    const auto& pilots = m_player->pilotVec;
    const auto count = static_cast<std::int64_t>(pilots.size());
    countPages(count);
    const auto page = Pilots::createPilots(m_pool, *_swf);
    // Looked up once for the whole page. In study mode it stays null, so no card counts as flown
    // in the list's mech.
    const auto listMechPair = inChangeMode() ? m_player->getVexarWithPilotByVexarDBID(msDBID) : nullptr;
    m_shown.assign(Pilots::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < Pilots::CARD_COUNT; ++k) {
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        PilotItem& card = page->card(k);
        // Attached before the test for a free place, because the recruit button shown there needs
        // the handler too.
        card.attach(clickListener());
        if (i >= count || !pilots[static_cast<std::size_t>(i)]) {
            card.setVisible(false);
            continue;
        }
        const auto& pilot = pilots[static_cast<std::size_t>(i)];
        const auto pair = m_player->getVexarWithPilotByPilotDBID(static_cast<std::uint32_t>(pilot->dbid));
        // A pilot with dbid 0 never matches, even when the pair's pilotDBID is also 0.
        const bool flownInListMech =
            listMechPair && pilot->dbid != 0 && listMechPair->pilotDBID == static_cast<std::uint32_t>(pilot->dbid);
        card.fill(*pilot, pair.get(), inChangeMode(), flownInListMech, btnName);
        m_shown[k] = pilot;
    }
    appendPage(page, appendMode);
}

std::shared_ptr<Pilots> AllPilotWnd::currentCards() const {
    return std::dynamic_pointer_cast<Pilots>(currentItem());
}

bool AllPilotWnd::onCurrentPage(const platform::DisplayObject* button) const {
    const auto page = currentItem();
    // Climbs from the button through its parents until it meets the page. A null button, or no
    // page on show, ends in false.
    for (const platform::DisplayObject* object = button; object != nullptr; object = object->parent()) {
        if (object == page.get()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<PilotVO> AllPilotWnd::pilotOfButton(const std::string& buttonName) const {
    const std::int32_t place = placeOf(buttonName);
    // Place 0 means the name is no card button's. The size test also covers clicks before the
    // first filling, when m_shown is empty.
    if (place == 0 || static_cast<std::size_t>(place) > m_shown.size()) {
        return nullptr;
    }
    return m_shown[static_cast<std::size_t>(place - 1)];
}

ViewPilotParam AllPilotWnd::viewRequest(const std::shared_ptr<PilotVO>& pilot) const {
    ViewPilotParam request;
    request.ms = static_cast<std::int32_t>(msDBID);
    request.pilot = pilot;
    // Change mode offers one button in the middle, study mode a left and a right one; the fields
    // not set here keep their defaults.
    if (inChangeMode()) {
        request.middle = GlobalString::BTNNAME_CHANGE;
        request.middleAction = ViewPilotParam::Action::Compose;
    } else {
        request.left = GlobalString::BTNNAME_FIRE;
        request.leftAction = ViewPilotParam::Action::Fire;
        request.right = GlobalString::BTNNAME_002;
        request.rightAction = ViewPilotParam::Action::Study;
    }
    return request;
}

void AllPilotWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    PagedReturnWnd::clickHandler(click);
    if (click->targetName == "btnclose" || click->targetName == "btnreturn") {
        return;
    }
    // Button names repeat from page to page. Without this test, "btnview1" on a page sliding out
    // would be answered with the first pilot of the new page.
    if (!onCurrentPage(click->target().get())) {
        return;
    }
    const std::string& name = click->targetName;
    if (name.starts_with("btnrecruit")) {
        dispatchClick(click, CLICK_RECRUIT);
        return;
    }
    const auto pilot = pilotOfButton(name);
    if (!pilot) {
        return;
    }
    if (name.starts_with("btnview")) {
        dispatchClick(click, CLICK_VIEW, viewRequest(pilot));
    } else if (name.starts_with("btnwash")) {
        // The same button serves both modes: in change mode it sends the mech and pilot ids, in
        // study mode the pilot itself.
        if (inChangeMode()) {
            dispatchClick(click, CLICK_CHANGE, PilotChangeVO{msDBID, pilot->dbid});
        } else {
            dispatchClick(click, CLICK_WASH, PilotWashVO{pilot});
        }
    } else if (!inChangeMode()) {
        // Only "btnms" can get here, as pilotOfButton() accepts just three prefixes and the other
        // two are handled above.
        dispatchClick(click, CLICK_MS, pilot->dbid);
    }
}

void AllPilotWnd::dispose() {
    disposePager();
    Pilots::dispose(*m_pool);
    PagedReturnWnd::dispose();
}

} // namespace vexar
