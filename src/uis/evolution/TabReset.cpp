/*
 * Filters the player's mechs down to those worth resetting and steps through them, one picture at
 * a time. setData rebuilds m_list and hands over to showMech, which draws the mech's own data and
 * raises NAV_MS; the figures of the return come in separately, through setResetData. m_index is
 * the place in m_list and m_current the mech there, null while the list is empty, so code that
 * needs a mech tests m_current first. startReset and finishReset enclose the animation, with
 * touches off between them.
 */
#include "uis/evolution/TabReset.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ResetReturnVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/evolution/EvolutionChamberData.h"

namespace vexar {
namespace {

constexpr std::uint32_t kGradeSS = 5;
// The mech's picture, clipped to its frame, and the band a swipe reaches.
constexpr double kPictureX = 70;
constexpr double kPictureY = 240;
constexpr double kPictureSize = 220;
constexpr std::int32_t kPictureInterval = 240;
constexpr double kSwipeY = 100;
constexpr double kSwipeWidth = 960;
constexpr double kSwipeHeight = 480;
constexpr std::int32_t kMoneyX = 380;
constexpr std::int32_t kSilverY = 300;
constexpr std::int32_t kGoldX = 470;
constexpr std::int32_t kGoldY = 502;
constexpr std::int32_t kResetX = 720;
constexpr std::int32_t kResetY = 496;

// Hands back an icon even when the slot has no "icon" child; it is then simply not on display, and
// callers can set its picture without a null test.
std::shared_ptr<IconProxy> iconIn(const std::shared_ptr<platform::DisplayObject>& slot) {
    auto icon = std::make_shared<IconProxy>();
    if (const auto holder = platform::child<platform::DisplayObjectContainer>(slot, "icon", "TabReset")) {
        holder->addQuiackChild(icon);
    }
    return icon;
}

void setText(const std::shared_ptr<platform::DisplayObject>& root, const char* name, const std::string& text) {
    if (const auto field = SwfHelper::getInstance().getTextFieldByName(root, name)) {
        field->setText(text);
    }
}

} // namespace

// Growth is either kind of progress: quality 4 in series 1 at level 1 with plusLv 0 is refused,
// while the same mech with plusLv 1 passes. Series 0 is refused whatever the level.
bool TabReset::isResettable(const VexarVO& mech) {
    return mech.quality > 3 && mech.series != 0 && (mech.level > 1 || mech.plusLv > 0);
}

TabReset::TabReset() : ChamberPane("spr_reset_frame") {
    const SwfHelper& swf = SwfHelper::getInstance();
    m_quality = platform::child<platform::MovieClip>(frame(), "quality", "TabReset");
    m_itemSlot = frame()->getChildByName("sprItem");
    m_mechSlot = frame()->getChildByName("sprMS");
    if (m_itemSlot) {
        m_itemIcon = iconIn(m_itemSlot);
    }
    if (m_mechSlot) {
        // The layout position is kept because setResetData may move this slot to the item slot's
        // place and has to find the way back.
        m_mechSlotX = m_mechSlot->x();
        m_mechIcon = iconIn(m_mechSlot);
    }
    m_silver = swf.createMoney(s_commSwf(), 0, false, kMoneyX, kSilverY, frame().get());
    m_gold = swf.createMoney(s_commSwf(), 0, true, kGoldX, kGoldY, frame().get());
    auto clip = std::make_shared<platform::Sprite>();
    clip->setPosition(kPictureX, kPictureY);
    clip->setClipRect(platform::Rect{0, 0, kPictureSize, kPictureSize});
    clip->setTouchable(false);
    addChild(clip);
    m_picture = std::make_shared<HorSwipePane>(platform::Point{0, 0}, kPictureInterval);
    clip->addChild(m_picture);
    // A blank image stretched into a touch target, from y 100 down to 580. The reset button at y
    // 496 lies inside that range, so it has to be added after the band.
    auto band = s_commSwf().createImage("img_blank");
    band->setPosition(0, kSwipeY);
    band->setWidth(kSwipeWidth);
    band->setHeight(kSwipeHeight);
    addQuiackChild(band);
    // The callback holds a plain this, so the gesture must not outlive the pane; dispose lets go
    // of it first.
    m_swipe = std::make_unique<SwipeGesture>(band, [this](std::int32_t direction) { onSwipe(direction); });
    // Above the swipe band, which takes every other touch of the pane.
    m_btnReset = swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_RESET, "btnreset", kResetX, kResetY,
                                   clickListener(), this);
}

void TabReset::setData(const std::shared_ptr<EvolutionChamberData>& data, std::int32_t mode) {
    ChamberPane::setData(data);
    const auto& record = chamberData();
    // An incomplete record leaves the list, the index and the picture of the previous call
    // standing.
    if (!record || !record->self || !record->self->playerVO) {
        return;
    }
    m_player = record->self->playerVO;
    m_list.clear();
    for (const auto& mech : m_player->vexarVec) {
        if (mech && isResettable(*mech)) {
            m_list.push_back(mech);
        }
    }
    // Pictures of the former list go before showMech appends the new one; with no eligible mech
    // the picture area stays empty.
    m_picture->clearAll();
    showMech(mode);
}

void TabReset::showMech(std::int32_t mode) {
    const auto count = static_cast<std::int32_t>(m_list.size());
    // After a reset the list can be shorter: index 4 with three mechs left becomes 2, and the
    // counter reads "3/3". With no mechs the index is left alone and is cut back, if need be, once
    // the list fills again.
    if (count > 0 && m_index >= count) {
        m_index = count - 1;
    }
    const bool any = count > 0;
    write("txtcount", any ? std::to_string(m_index + 1) + "/" + std::to_string(count) : "");
    for (const char* name : {"txtname", "txtpower", "txtexp", "txtlevel", "txtlevel2", "txtplus", "txtadvance"}) {
        if (const auto text = platform::child<platform::TextField>(frame(), name, "TabReset")) {
            text->setVisible(any);
        }
    }
    if (m_quality) {
        m_quality->setVisible(any);
    }
    if (!any) {
        m_current.reset();
        showReturn(false);
        return;
    }
    m_current = m_list[static_cast<std::size_t>(m_index)];
    write("txtname", m_current->name);
    write("txtpower", std::to_string(m_current->getZhanli(m_player.get())));
    if (m_quality) {
        // Frames count from 0 and grades from 1, so quality 4 shows frame 3; quality 0 would give
        // -1 and is raised to 0.
        m_quality->gotoAndStop(std::max(0, static_cast<std::int32_t>(m_current->quality) - 1));
    }
    auto icon = std::make_shared<IconProxy>();
    icon->setVexarBigIcon(*m_current);
    m_picture->appendItem(icon, mode);
    // Raised last, so that a listener answering at once with setResetData finds m_current and the
    // picture already switched.
    raise(NAV_MS);
}

// The forecast has to belong to the mech on screen, since it is applied to m_current as it stands.
// Without a mech the call does nothing.
void TabReset::setResetData(const ResetReturnVO& forecast) {
    if (!m_current) {
        return;
    }
    write("txtplus", m_current->plusLv > 0 ? "+" + std::to_string(m_current->plusLv) : "");
    write("txtadvance", std::to_string(m_current->plusLv));
    write("txtlevel", std::to_string(m_current->level));
    write("txtlevel2", std::to_string(m_current->level));
    write("txtexp", std::to_string(m_current->exp) + "/" + std::to_string(m_current->maxExp));
    // Silver alone decides whether there is a return: at 0 all its parts are hidden and gold, item
    // and mech are not looked at.
    const bool returns = forecast.silver != 0;
    showReturn(returns);
    if (!returns) {
        return;
    }
    setText(m_silver, "txtnum", std::to_string(forecast.silver));
    setText(m_gold, "txtnum", std::to_string(forecast.gold));
    const bool item = forecast.itemcount != 0;
    if (m_itemSlot) {
        m_itemSlot->setVisible(item);
        if (item) {
            // m_itemIcon is set whenever m_itemSlot is, as the constructor makes the two together;
            // the same holds for the mech pair below.
            m_itemIcon->setUrl(forecast.itemurl, "Item3511");
        } else {
            m_itemIcon->clear();
        }
        setText(m_itemSlot, "txtitem", "x" + std::to_string(forecast.itemcount));
    }
    if (m_mechSlot) {
        // Closes the gap when no item comes back: the mech slot then takes the item slot's x. With
        // an item, or without an item slot in the layout, it stands at its own x.
        m_mechSlot->setX(item || !m_itemSlot ? m_mechSlotX : m_itemSlot->x());
        m_mechIcon->setUrl(forecast.msurl, m_current->quality == kGradeSS ? "VexarSmallIcon_vexar078"
                                                                          : "VexarSmallIcon_vexar077");
        setText(m_mechSlot, "txtmslevel", GlobalString::Lv + std::to_string(forecast.mslevel));
    }
}

void TabReset::showReturn(bool shown) {
    // The casts give all four entries one type, without which the braced list could not be
    // deduced.
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(m_silver),
                             std::static_pointer_cast<platform::DisplayObject>(m_gold), m_itemSlot, m_mechSlot}) {
        if (part) {
            part->setVisible(shown);
        }
    }
    if (m_btnReset && m_current) {
        m_btnReset->setVisible(shown);
    }
}

void TabReset::onSwipe(std::int32_t direction) {
    // An empty step means there is nowhere to go, and the index and picture stay as they are.
    if (const auto step = SwipeGesture::step(direction, m_index, static_cast<std::int64_t>(m_list.size()))) {
        m_index = step->index;
        showMech(step->mode);
    }
}

// The clip is built on the first call and reused afterwards, hence the rewind to frame 0 on each
// start. With touches off, no swipe can change the mech while it plays.
void TabReset::startReset() {
    if (!m_anim) {
        m_anim = _swf->createMovieClip("mc_reset_anim");
        m_anim->setPosition(kPictureX, kPictureY);
        m_anim->setTouchable(false);
        m_anim->setCompleteFunction([this] { finishReset(); });
        addChild(m_anim);
    }
    setTouchable(false);
    m_anim->setVisible(true);
    m_anim->gotoAndPlay(0);
}

// Runs as the clip's completion callback, so m_anim exists here. The pane is touchable again and
// the clip hidden before the event goes out.
void TabReset::finishReset() {
    setTouchable(true);
    m_anim->stop();
    m_anim->setVisible(false);
    raise(RESET_ANIM_FINISH);
}

// The click goes back to the pool right after the dispatch, so a listener should take the mech
// from it and not keep the click. NAV_MS carries a mech each time, but RESET_ANIM_FINISH carries
// null if setData emptied the list during the animation.
void TabReset::raise(const ClickKind<std::shared_ptr<VexarVO>>& kind) {
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    dispatchClick(click, kind, m_current);
    pool.returnObject(click);
}

void TabReset::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnreset" && m_current) {
        // The incoming click is reused for the pane's own event, so nothing is borrowed from the
        // pool here.
        dispatchClick(click, CLICK_RESET, m_current);
    }
}

void TabReset::dispose() {
    // The gesture goes before the base class takes the pane apart, so no swipe can call into a
    // pane half disposed.
    m_swipe.reset();
    ChamberPane::dispose();
}

} // namespace vexar
