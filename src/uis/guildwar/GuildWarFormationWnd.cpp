/*
 * Fills the war formation from a guild war state and turns taps on its buttons into clicks for
 * listeners. setData keeps the member list before anything else, since the pioneer slots and the
 * pages both look members up in it; a swipe later redraws from that kept list without needing a
 * new state. Pages are taken from a pool, filled for the current page index and handed to the
 * swipe pane. Slot taps are recognised by the button's name, so the names in the layout and the
 * constants here must agree.
 */
#include "uis/guildwar/GuildWarFormationWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexar {
namespace {

constexpr const char* WAR_LAYOUT = "guildwarsignuplayout";
constexpr double PAGE_X = 110;
constexpr double PAGE_Y = 340;
constexpr std::int32_t PAGE_WIDTH = 740;
constexpr std::int32_t SIGNUP_X = 700;
constexpr std::int32_t SIGNUP_Y = 505;
constexpr std::int32_t VIP_X = 560;
constexpr std::int32_t VIP_Y = 566;
// The slot index follows as one digit, so the third slot's button is "btnPioneer_2"; clickHandler
// reads the digit back.
constexpr std::string_view PIONEER_BUTTON = "btnPioneer_";

// The clip "mc_vip" stands only in the Chinese editions' formation.
bool showsVipBadge() {
    const std::string& language = GlobalConfig::g_language;
    // Any other language code shows the badge, a newly added one included.
    return language != "en" && language != "de" && language != "es";
}

} // namespace

GuildWarFormationWnd::GuildWarFormationWnd() {
    _swf = createSwf(WAR_LAYOUT);
    m_body = _swf->createSprite(getResName("spr_formation"));
    addQuiackChild(m_body);
    // Needs m_body, because the slots' texts, icons and buttons are looked up inside it.
    buildSlots();
    m_pane = std::make_shared<HorSwipePane>(platform::Point{PAGE_X, PAGE_Y}, PAGE_WIDTH);
    addQuiackChild(m_pane);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_btnSignup = swf.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_SIGNUP, "btnsignup", SIGNUP_X, SIGNUP_Y,
                                    clickListener(), this);
    if (showsVipBadge()) {
        m_mcVip = swf.createMovieclip(s_commSwf(), "mc_vip", VIP_X, VIP_Y, this);
    }
}

GuildWarFormationWnd::~GuildWarFormationWnd() = default;

void GuildWarFormationWnd::buildSlots() {
    const LayoutParts parts(m_body, "GuildWarFormationWnd");
    const SwfHelper& swf = SwfHelper::getInstance();
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        const std::string k = std::to_string(slot);
        swf.configBtnHandler(m_body, std::string(PIONEER_BUTTON) + k, clickListener());
        m_slotNames[slot] = parts.find<platform::TextField>("txtGuildName" + k);
        const auto holder = parts.find<platform::Sprite>("icon" + k);
        if (holder) {
            // The portrait lies over its slot's button: the tap goes through to the button.
            holder->setTouchable(false);
        }
        m_slotIcons[slot] = addIconTo(holder);
    }
    swf.configBtnHandler(m_body, "btnInspire", clickListener());
    m_txtBuff = parts.find<platform::TextField>("txtBuffPencent");
}

void GuildWarFormationWnd::setData(const std::shared_ptr<GuildWarVO>& state, std::int32_t mode) {
    // Without a state the window keeps what it shows.
    if (!state) {
        return;
    }
    m_state = state;
    // Must come before setPioneers and showPage, which both read m_members.
    m_members = state->vecMember;
    setPioneers(state->pioneers);
    setInspire(state->inspire);
    showVipLevel(state->autoSignupLevel);
    const auto count = static_cast<std::int32_t>(m_members.size());
    // Rounds up: 18 members give (18 + 17) / 18 = 1 page and 19 give 2. An empty list still has
    // one page, with its cards hidden.
    m_pageCount = std::max(1, (count + PAGE_SIZE - 1) / PAGE_SIZE);
    // Keeps the player's page on a refresh unless the list got shorter: at index 2, a new list of
    // 20 members has two pages and moves the player to index 1.
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    showPage(mode);
    // Made once, with the first state; later calls keep the same gesture, whose callback reads the
    // current page fields.
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
}

// A level past the clip's frames shows its last frame, one below 0 its first.
void GuildWarFormationWnd::showVipLevel(std::int32_t level) {
    if (m_mcVip && m_mcVip->totalFrames() > 0) {
        // Frames count from 0: with five frames, level 7 stops on frame 4.
        m_mcVip->gotoAndStop(std::clamp(level, 0, m_mcVip->totalFrames() - 1));
    }
}

void GuildWarFormationWnd::showPage(std::int32_t mode) {
    const auto page = GuildMemberItemes::take(m_pool, *_swf);
    for (std::size_t slot = 0; slot < GuildMemberItemes::CARD_COUNT; ++slot) {
        // On page 1, slot 3 shows member 1 * 18 + 3 = 21. Cards past the end of the list are
        // hidden and their names emptied, and a null entry hides its card without moving the later
        // ones up.
        const std::size_t index = static_cast<std::size_t>(m_currPage) * PAGE_SIZE + slot;
        const bool shown = index < m_members.size() && m_members[index];
        page->card(slot).setVisible(shown);
        page->card(slot).setName(shown ? m_members[index]->strusername : std::string());
    }
    m_pane->appendItem(page, mode);
}

void GuildWarFormationWnd::onSwipe(std::int32_t direction) {
    // No step means there is no page to turn to, and the page on show stays.
    if (const auto step = SwipeGesture::step(direction, m_currPage, m_pageCount)) {
        // Stored first, because showPage reads the index to choose the members.
        m_currPage = step->index;
        showPage(step->mode);
    }
}

std::shared_ptr<GuildMemberVO> GuildWarFormationWnd::memberOf(PlayerId userId) const {
    // Id 0 means nobody holds the slot, so it must not be matched against the list.
    if (userId == 0) {
        return nullptr;
    }
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [userId](const auto& member) { return member && member->nuserdbid == userId; });
    return found == m_members.end() ? nullptr : *found;
}

void GuildWarFormationWnd::setPioneers(const std::vector<PlayerId>& pioneers) {
    // Kept so that clickHandler can tell who holds a tapped slot.
    m_pioneers = pioneers;
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        // Icon and name are emptied before the lookup, so a slot whose pioneer left, or is not
        // among the members, does not keep the old portrait.
        if (m_slotIcons[slot]) {
            m_slotIcons[slot]->clear();
        }
        setText(m_slotNames[slot], "");
        // A list of fewer than three ids counts as 0 for the slots it lacks.
        const auto member = memberOf(slot < pioneers.size() ? pioneers[slot] : 0);
        if (!member) {
            continue;
        }
        setText(m_slotNames[slot], member->strusername);
        if (m_slotIcons[slot]) {
            m_slotIcons[slot]->setUrl(member->iconUrl, "PilotIcon" + std::to_string(member->headID));
        }
    }
}

void GuildWarFormationWnd::setInspire(std::int32_t inspire) { setText(m_txtBuff, std::to_string(inspire) + "%"); }

void GuildWarFormationWnd::setSelfData(const std::shared_ptr<UserGuildVO>& self) {
    if (m_btnSignup) {
        // Without a membership the button is hidden too.
        m_btnSignup->setVisible(self && !self->bsigninwar);
    }
}

std::shared_ptr<GuildMemberItemes> GuildWarFormationWnd::shownPage() const {
    return m_pane ? std::dynamic_pointer_cast<GuildMemberItemes>(m_pane->currentItem()) : nullptr;
}

std::shared_ptr<platform::TextField> GuildWarFormationWnd::slotName(std::size_t slot) const {
    return slot < SLOTS ? m_slotNames[slot] : nullptr;
}

void GuildWarFormationWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    CommonBGWnd::clickHandler(click);
    const std::string_view name = click->targetName;
    if (name == "btnInspire") {
        dispatchClick(click, CLICK_INSPIRE);
    } else if (name == "btnsignup") {
        dispatchClick(click, CLICK_SIGNUP);
    } else if (name.size() == PIONEER_BUTTON.size() + 1 && name.starts_with(PIONEER_BUTTON)) {
        // The length test left exactly one character after the prefix. '2' gives slot 2, while a
        // character that is no digit gives a number outside the range checked next.
        const std::int32_t slot = name.back() - '0';
        if (slot < 0 || slot >= static_cast<std::int32_t>(SLOTS)) {
            return;
        }
        // The id may be missing when fewer pioneers than slots were set; the click still goes out,
        // with no member, so that an empty slot can be tapped.
        const auto held = static_cast<std::size_t>(slot) < m_pioneers.size() ? m_pioneers[slot] : 0;
        dispatchClick(click, CLICK_SWIP, PioneerSlotParam{.index = slot, .data = memberOf(held)});
    }
}

void GuildWarFormationWnd::dispose() {
    // The gesture's callback captures this window and would show a new page, so it goes before the
    // pane and the pool are emptied.
    m_swipe.reset();
    if (m_pane) {
        m_pane->clearAll();
    }
    GuildMemberItemes::dispose(*m_pool);
    CommonBGWnd::dispose();
}

} // namespace vexar
