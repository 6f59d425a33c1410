/*
 * Shows the charge positions of one advanced mech at a time and lets the player swipe between
 * mechs and tap a position. setData builds the list of mechs, showMech makes one of them current
 * and draws its details, and update redraws the positions, the totals by effect and the chosen
 * position. Swipes change m_index and taps change m_pos, and both end in update. While m_current
 * is null, update and the click handling do nothing beyond the base class. Visuals taken off a
 * position are kept in m_store and used again.
 */
#include "uis/evolution/TabCharge.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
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
#include "platform/num/Number.h"
#include "uis/common/ControlNumber.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"

#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

constexpr std::uint32_t kExperienceMech = 4;
constexpr std::uint32_t kSilverMech = 5;
constexpr const char* kPlaceholder = "img_charge_tmp045";
// Maps an effect type to the clip drawn at a position and to the text field for that effect's
// total. An effect type without an entry is drawn as the placeholder and has no total.
constexpr std::array<std::pair<std::int32_t, std::pair<const char*, const char*>>, 8> kArt{{
    {104, {"mc_charge_item1", "txtEff104"}},
    {111, {"mc_charge_item2", "txtEff111"}},
    {108, {"mc_charge_item3", "txtEff108"}},
    {106, {"mc_charge_item4", "txtEff106"}},
    {101, {"mc_charge_item5", "txtEff101"}},
    {105, {"mc_charge_item6", "txtEff105"}},
    {109, {"mc_charge_item7", "txtEff109"}},
    {107, {"mc_charge_item8", "txtEff107"}},
}};
// The mech picture and the band that a swipe over the left part reaches.
constexpr double kPictureX = 120;
constexpr double kPictureY = 310;
constexpr std::int32_t kPictureInterval = 240;
constexpr double kSwipeWidth = 380;
constexpr double kSwipeHeight = 480;
constexpr double kSwipeY = 100;
constexpr std::int32_t kHolderSize = 90;

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A charge whose level has no table row counts as 0.
double bonusOf(const ChargeQualityVO& charge) {
    const auto row = charge.getLevelData();
    return row ? row->param : 0;
}

// Callers pass the quality less 1, so quality 1 is frame 0; a quality of 0 would give -1 and is
// held at frame 0. A missing clip is ignored.
void stopAt(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t frame) {
    if (clip) {
        clip->gotoAndStop(std::max(0, frame));
    }
}

} // namespace

// The pointer leads into the constant table, so it stays valid and the caller does not free it.
const std::pair<const char*, const char*>* TabCharge::artOf(std::int32_t effectType) {
    for (const auto& [type, art] : kArt) {
        if (type == effectType) {
            return &art;
        }
    }
    return nullptr;
}

TabCharge::TabCharge() {
    _swf = createSwf(EvolutionChamberWnd::PILOT_LAYOUT);
    m_frame = _swf->createSprite(getResName("spr_charge_frame"));
    addChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    for (std::int32_t pos = 0; pos < POSITION_COUNT; ++pos) {
        m_holders[pos] =
            platform::child<platform::Sprite>(m_frame, "sprCharge" + std::to_string(pos), "TabCharge");
        if (!m_holders[pos]) {
            // An empty sprite stands in for a holder the layout lacks, because update and
            // drawPosition use m_holders without a null check.
            m_holders[pos] = std::make_shared<platform::Sprite>();
            m_frame->addQuiackChild(m_holders[pos]);
        }
        // The button lies over the holder's own spot, and the number in its name is what
        // clickHandler turns back into the position.
        m_btnCharge[pos] = swf.createUnvisibleBtn(s_commSwf(), kHolderSize, kHolderSize,
                                                  static_cast<std::int32_t>(m_holders[pos]->x()),
                                                  static_cast<std::int32_t>(m_holders[pos]->y()),
                                                  "btnCharge" + std::to_string(pos), clickListener(), m_frame.get());
    }
    m_select = m_frame->getChildByName("mc_select");
    if (m_select) {
        // The mark is moved onto the chosen position, where a button waits for taps; with touch
        // off it does not catch them itself.
        m_select->setTouchable(false);
        m_frame->addQuiackChild(m_select);
    }
    m_quality = platform::child<platform::MovieClip>(m_frame, "quality", "TabCharge");
    m_selectedQuality = platform::child<platform::MovieClip>(m_frame, "mcQuality1", "TabCharge");
    m_btnUpgrade = swf.configBtnHandler(m_frame, "btnupgrade", clickListener());
    m_btnTransform = swf.configBtnHandler(m_frame, "btntranceform", clickListener());
    if (m_btnTransform) {
        swf.setCaption(*m_btnTransform, GlobalString::BTNNAME_TRANCEFORM);
    }
    m_picture = std::make_shared<HorSwipePane>(platform::Point{kPictureX, kPictureY}, kPictureInterval);
    addChild(m_picture);
    auto band = s_commSwf().createImage("img_blank");
    band->setPosition(0, kSwipeY);
    band->setWidth(kSwipeWidth);
    band->setHeight(kSwipeHeight);
    addQuiackChild(band);
    m_swipe = std::make_unique<SwipeGesture>(band, [this](std::int32_t direction) { onSwipe(direction); });
}

void TabCharge::setData(const std::shared_ptr<EvolutionChamberData>& data, std::int32_t mode) {
    // Without a player model the pane keeps the data and the mech it already shows.
    if (!data || !data->self) {
        return;
    }
    m_data = data;
    m_list.clear();
    for (const auto& mech : m_data->self->playerVO->vexarVec) {
        // Leaves out the two special kinds and mechs that are not advanced, so the list can be
        // shorter than the player's own or empty.
        if (mech && mech->kind != kExperienceMech && mech->kind != kSilverMech && mech->plusLv > 0) {
            m_list.push_back(mech);
        }
    }
    // Pictures from the old list are removed before showMech appends the current one.
    m_picture->clearAll();
    setTranceformItem(m_data->item);
    showMech(mode);
}

// Draws the mech at m_index; the mode tells the picture pane how to bring the new picture in. The
// index outlives a new list, so a refresh stays at the same place.
void TabCharge::showMech(std::int32_t mode) {
    const auto count = static_cast<std::int32_t>(m_list.size());
    // When the list has shrunk, the last mech is taken: index 4 with 3 mechs left becomes 2, shown
    // as "3/3".
    if (count > 0 && m_index >= count) {
        m_index = count - 1;
    }
    const bool any = count > 0;
    for (const char* name : {"txtname", "txtplus", "txtlevel", "txtexp", "txtpower"}) {
        if (const auto text = platform::child<platform::TextField>(m_frame, name, "TabCharge")) {
            text->setVisible(any);
        }
    }
    if (m_quality) {
        m_quality->setVisible(any);
    }
    if (const auto text = platform::child<platform::TextField>(m_frame, "txtcount", "TabCharge")) {
        text->setText(any ? std::to_string(m_index + 1) + "/" + std::to_string(count) : "");
    }
    if (!any) {
        // Dropping the current mech keeps later taps from sending clicks for a mech that has left
        // the list.
        m_current.reset();
        return;
    }
    m_current = m_list[static_cast<std::size_t>(m_index)];
    const PlayerVO& player = *m_data->self->playerVO;
    write("txtname", m_current->name);
    write("txtplus", "+" + std::to_string(m_current->plusLv));
    write("txtlevel", std::to_string(m_current->level));
    write("txtexp", std::to_string(m_current->exp) + "/" + std::to_string(m_current->maxExp));
    write("txtpower", std::to_string(m_current->getZhanli(&player)));
    stopAt(m_quality, static_cast<std::int32_t>(m_current->quality) - 1);
    auto icon = std::make_shared<IconProxy>();
    icon->setVexarBigIcon(*m_current);
    m_picture->appendItem(icon, mode);
    update();
}

void TabCharge::onSwipe(std::int32_t direction) {
    // An empty result means there is no mech to move to, and the picture stays. Otherwise the step
    // carries both the new index and the mode that goes with its direction.
    if (const auto step = SwipeGesture::step(direction, m_index, static_cast<std::int64_t>(m_list.size()))) {
        m_index = step->index;
        showMech(step->mode);
    }
}

// The positions are drawn before showSelected, since both set the visibility of txtTranceform and
// the chosen position has the last word.
void TabCharge::update() {
    if (!m_current) {
        return;
    }
    for (std::int32_t pos = 0; pos < POSITION_COUNT; ++pos) {
        drawPosition(pos);
    }
    std::map<std::int32_t, double> totals;
    for (const auto& [pos, charge] : m_current->dictCharge) {
        if (charge) {
            // Charges with the same effect add up before the sum is made a whole number: 1.5 and
            // 2.7 give 4.2, shown as 4.
            totals[charge->effectType] += bonusOf(*charge);
        }
    }
    for (const auto& [type, art] : kArt) {
        if (const auto text = platform::child<platform::TextField>(m_frame, art.second, "TabCharge")) {
            // The lookup adds a 0 for an effect the mech lacks, so its field reads "0" and does
            // not keep the previous mech's total.
            text->setText(std::to_string(platform::num::toInt32(totals[type])));
        }
    }
    if (m_select) {
        m_select->setPosition(m_holders[m_pos]->x(), m_holders[m_pos]->y());
    }
    showSelected();
}

// Empties the holder into m_store, then puts in either the charge's clip or the placeholder. Needs
// a current mech, which update checks.
void TabCharge::drawPosition(std::int32_t pos) {
    const auto& holder = m_holders[pos];
    while (holder->numChildren() > 0) {
        // The shared pointer is taken before the removal, so the visual stays alive on its way to
        // the store. It is filed under its own name while takeVisual searches by symbol, so reuse
        // depends on the two being equal.
        auto visual = holder->getChildAt(0);
        holder->removeChild(visual.get());
        m_store[visual->name()].push_back(std::move(visual));
    }
    const auto found = m_current->dictCharge.find(pos);
    const auto charge = found == m_current->dictCharge.end() ? nullptr : found->second;
    const auto* art = charge ? artOf(charge->effectType) : nullptr;
    // An empty position, a null charge and an effect type missing from kArt all end here.
    if (!art) {
        holder->addQuiackChild(takeVisual(kPlaceholder, true));
        return;
    }
    const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(takeVisual(getResName(art->first), false));
    stopAt(clip, charge->quality - 1);
    if (const auto level =
            clip ? platform::child<platform::TextField>(clip, "txtLevel", "TabCharge") : nullptr) {
        level->setText(std::to_string(charge->level));
    }
    holder->addQuiackChild(clip);
    if (const auto text = platform::child<platform::TextField>(m_frame, "txtTranceform", "TabCharge")) {
        // Any drawn charge turns the text on; showSelected hides it again when the chosen position
        // is empty.
        text->setVisible(true);
    }
}

void TabCharge::showSelected() {
    const auto found = m_current->dictCharge.find(m_pos);
    const auto charge = found == m_current->dictCharge.end() ? nullptr : found->second;
    const SwfHelper& swf = SwfHelper::getInstance();
    if (const auto text = platform::child<platform::TextField>(m_frame, "txtTranceform", "TabCharge");
        text && !charge) {
        text->setVisible(false);
    }
    write("txtTypeName", charge ? charge->efectName : "????");
    stopAt(m_selectedQuality, charge ? charge->quality - 1 : 0);
    write("txtChargeLevel", charge ? std::to_string(charge->level) : "0");
    write("txtChargeEff", charge ? charge->efectName + "+" + oneDecimal(bonusOf(*charge)) : "????");
    if (const auto info = platform::child<platform::TextField>(m_frame, "txtInfo", "TabCharge")) {
        info->setVisible(charge != nullptr);
    }
    if (m_btnUpgrade) {
        // The caption follows the same test as clickHandler, which sends CLICK_UPGRADE for a
        // charged position and CLICK_ACTIVE for an empty one.
        swf.setCaption(*m_btnUpgrade, charge ? GlobalString::BTNNAME_UPGRADE : GlobalString::BTNNAME_ACTIVE);
    }
    if (m_btnTransform) {
        m_btnTransform->setVisible(charge != nullptr);
    }
}

// Sets the wording alone and reads no item as a count of 0; whether the text is visible is decided
// in update.
void TabCharge::setTranceformItem(const std::shared_ptr<ItemVO>& item) {
    if (const auto text = platform::child<platform::TextField>(m_frame, "txtTranceform", "TabCharge")) {
        text->setText(GlobalString::generateString(GlobalString::CHARGE_HAVE_TRANCEFORM, item ? item->count : 0));
    }
}

// Hands out a stored visual when there is one and creates it otherwise. The visual leaves the
// store, so it cannot end up in two holders at once. A reused clip still has its old frame and
// level text, which drawPosition sets anew.
std::shared_ptr<platform::DisplayObject> TabCharge::takeVisual(const std::string& symbol, bool image) {
    auto& kept = m_store[symbol];
    if (!kept.empty()) {
        auto visual = std::move(kept.back());
        kept.pop_back();
        return visual;
    }
    if (image) {
        return _swf->createImage(symbol);
    }
    return _swf->createMovieClip(symbol);
}

void TabCharge::write(const char* name, const std::string& text) const {
    if (const auto found = platform::child<platform::TextField>(m_frame, name, "TabCharge")) {
        found->setText(text);
    }
}

void TabCharge::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (!m_current) {
        return;
    }
    const std::string& name = click->targetName;
    // The bounds are the valid indices of m_holders, which update reads with m_pos unchecked.
    if (const auto position = controlNumber(name, "btnCharge", 0, POSITION_COUNT - 1)) {
        m_pos = *position;
        update();
    } else if (name == "btntranceform") {
        dispatchClick(click, CLICK_TRANCEFORM, ChargeSlotVO{m_current, m_pos});
    } else if (name == "btnupgrade") {
        // Both tests are needed: at would throw for a missing position, and a position present
        // with a null charge counts as empty.
        const bool charged = m_current->dictCharge.contains(m_pos) && m_current->dictCharge.at(m_pos);
        dispatchClick(click, charged ? CLICK_UPGRADE : CLICK_ACTIVE, ChargeSlotVO{m_current, m_pos});
    }
}

void TabCharge::dispose() {
    m_swipe.reset();
    // Stored visuals have no parent in the display tree, so they are released here and not with
    // the frame.
    m_store.clear();
    BaseWnd::dispose();
}

} // namespace vexar
