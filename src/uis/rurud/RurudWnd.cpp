/*
 * Keeps one mech of the player's list on show and passes it to the selected tab. setData is the
 * centre: it stores player, index and mech, fills the header, appends a picture and hands the tab
 * a record; a swipe calls it again with the neighbouring index. Only the selected tab is filled,
 * so navicatTo fills the tab it has just shown from the same stored mech. The panels must exist
 * before that, so buildUI makes them first.
 */
#include "uis/rurud/RurudWnd.h"

#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/CardParts.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/rurud/RurudTabData.h"
#include "uis/rurud/TabAbsorb.h"
#include "uis/rurud/TabAdvanced.h"
#include "uis/rurud/TabGroup.h"
#include "uis/rurud/TabMS.h"

#include <algorithm>

namespace vexar {
namespace {

// Four tabs, a little closer together than the frame's and starting just after the return button,
// so that they end before the help button.
constexpr double kTabBarX = 110;
constexpr double kTabBarY = 11;
constexpr double kTabGap = -90;
constexpr double kSwipeX = 30;
constexpr double kSwipeY = 70;
constexpr const char* kLayout = "gnakulayout";

} // namespace

RurudWnd::RurudWnd() {
    _tabBar->setPosition(kTabBarX, kTabBarY);
    _tabBar->setGap(kTabGap);
    // The order fixes each tab's index: the absorb tab is added fourth, and ABSORB_INDEX is 3.
    addTab(GlobalString::BTNNAME_MS, RecordTab::of<TabMS>());
    addTab(GlobalString::BTNNAME_ADVANCED, RecordTab::of<TabAdvanced>());
    addTab(GlobalString::BTNNAME_GROUP, RecordTab::of<TabGroup>());
    addTab(GlobalString::BTNNAME_ABSORB, RecordTab::of<TabAbsorb>());
    _swf = createSwf(kLayout);
    m_frame = _swf->createSprite(getResName("spr_rurud_frame"));
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    resolveHeader();
    m_swipeArea = std::make_shared<platform::Sprite>();
    m_swipeArea->setPosition(kSwipeX, kSwipeY);
    // The blank image gives the empty sprite its size: from (30, 70) it spans 390 by 560, so it
    // reaches x 420 and y 630.
    const auto touch = s_commSwf().createImage("img_blank");
    touch->setWidth(SWIPE_WIDTH);
    touch->setHeight(SWIPE_HEIGHT);
    m_swipeArea->addQuiackChild(touch);
    addQuiackChild(m_swipeArea);
    m_swipe = std::make_unique<SwipeGesture>(m_swipeArea, [this](std::int32_t direction) { onSwipe(direction); });
}

// Defined here because the header only forward-declares SwipeGesture, and deleting through a
// unique_ptr needs the complete type.
RurudWnd::~RurudWnd() = default;

void RurudWnd::resolveHeader() {
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_frame, "txtname");
    m_txtPlus = swf.getTextFieldByName(m_frame, "txtplus", false);
    m_txtPower = swf.getTextFieldByName(m_frame, "txtpower", false);
    m_txtLevel = swf.getTextFieldByName(m_frame, "txtlevel", false);
    m_txtExp = swf.getTextFieldByName(m_frame, "txtExpP", false);
    m_txtCount = swf.getTextFieldByName(m_frame, "txtcount", false);
    m_txtPrefer = swf.getTextFieldByName(m_frame, "txtPrefer", false);
    m_expBar = swf.getChildByName(m_frame, "mcPBar");
    m_active = swf.getChildByName(m_frame, "active");
    m_activePos = platform::child<platform::MovieClip>(m_frame, "active.pos", "RurudWnd");
    m_quality = platform::child<platform::MovieClip>(m_frame, "quality", "RurudWnd");
    m_type = platform::child<platform::MovieClip>(m_frame, "type", "RurudWnd");
    const auto holder = platform::child<platform::Sprite>(m_frame, "ms", "RurudWnd");
    if (!holder) {
        return;
    }
    // The holder's square stands on its origin, so a picture aligned on its base line fills it.
    holder->setClipRect(platform::Rect{0, -PICTURE_SIZE, PICTURE_SIZE, PICTURE_SIZE});
    m_picture = std::make_shared<HorSwipePane>(platform::Point{0, 0}, static_cast<std::int32_t>(PICTURE_SIZE));
    holder->addQuiackChild(m_picture);
}

void RurudWnd::buildUI() {
    buildTabs();
    navicatTo(MS_PANE);
}

// A null player or an empty list leaves the window on the mech it had. Past that test last is at
// least 0, which std::clamp needs: in a list of five, index 9 becomes 4 and -1 becomes 0.
void RurudWnd::setData(const std::shared_ptr<PlayerVO>& player, std::int32_t index, std::int32_t mode) {
    if (!player || player->vexarVec.empty()) {
        return;
    }
    m_player = player;
    const auto last = static_cast<std::int32_t>(player->vexarVec.size()) - 1;
    m_currIndex = std::clamp(index, 0, last);
    m_currVexar = player->vexarVec[static_cast<std::size_t>(m_currIndex)];
    if (!m_currVexar) {
        return;
    }
    fillHeader();
    if (m_picture) {
        auto icon = ObjectPool::borrow<IconProxy>();
        icon->setVexarBigIcon(*m_currVexar, IconProxy::BOTTOM_LEFT);
        m_picture->appendItem(icon, mode);
    }
    fillSelectedTab();
}

void RurudWnd::fillHeader() {
    const VexarVO& mech = *m_currVexar;
    std::shared_ptr<VexarWithPilotVO> pair = m_player->getVexarWithPilotByVexarDBID(mech.dbID);
    const bool deployed = pair && m_player->checkVexarInMainTroop(mech.dbID);
    if (m_active) {
        m_active->setVisible(deployed);
    }
    // deployed implies a pair, so pair->pos can be read. Positions, like quality and kind below,
    // are lowered by 1 for the clip: position 3 asks for 2. Widening comes before the subtraction
    // to keep it from overflowing.
    if (deployed) {
        stopAt(m_activePos, static_cast<std::int64_t>(pair->pos) - 1);
    }
    stopAt(m_quality, static_cast<std::int64_t>(mech.quality) - 1);
    stopAt(m_type, static_cast<std::int64_t>(mech.kind) - 1);
    setText(m_txtName, mech.name);
    setText(m_txtPlus, mech.plusLv > 0 ? "+" + std::to_string(mech.plusLv) : std::string());
    setText(m_txtPower, std::to_string(mech.getZhanli(m_player.get())));
    setText(m_txtLevel, std::to_string(mech.level));
    setText(m_txtExp, std::to_string(mech.exp) + "/" + std::to_string(mech.maxExp));
    setText(m_txtPrefer, mech.prefer);
    // The total leaves out mechs that do not fight, while the place before it counts in the whole
    // list: index 2 among 12 mechs, 10 of them fighting, reads 3/10.
    const auto fighting = std::count_if(m_player->vexarVec.begin(), m_player->vexarVec.end(),
                                        [](const auto& other) { return other && fights(*other); });
    setText(m_txtCount, std::to_string(m_currIndex + 1) + "/" + std::to_string(fighting));
    if (m_expBar) {
        // A mech on the last row of the experience table has nothing left to fill: a full bar.
        const double fill = mech.maxExp > 0 ? std::min(static_cast<double>(mech.exp) / mech.maxExp, 1.0) : 1.0;
        m_expBar->setScaleX(std::max(fill, 0.0));
    }
}

// Does nothing while no tab is built or selected. The sign is tested first because a negative
// index cast to size_t would turn huge.
void RurudWnd::fillSelectedTab() {
    const std::int32_t current = getCurrTab();
    if (m_currVexar && current >= 0 && static_cast<std::size_t>(current) < _vecTabs.size()) {
        passRecord(static_cast<std::size_t>(current), RurudTabData{m_player, m_currVexar});
    }
}

void RurudWnd::navicatTo(const std::string& tabId) {
    if (!showTab(tabId)) {
        return;
    }
    // Read after showTab, so it is the new tab. The absorb tab has an experience text and bar of
    // its own for the preview, so the header's pair is hidden there.
    const bool absorbing = getCurrTab() == ABSORB_INDEX;
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(m_txtExp), m_expBar}) {
        if (part) {
            part->setVisible(!absorbing);
        }
    }
    fillSelectedTab();
}

std::int32_t RurudWnd::getCurrTab() const {
    return _tabBar->selectedIndex();
}

// Compares pointers, so a new record for the same mech counts as gone. The 0 for a missing mech is
// also the answer for the first one; a caller cannot tell them apart.
std::int32_t RurudWnd::presentIndex() const {
    if (!m_player || !m_currVexar) {
        return 0;
    }
    const auto& mechs = m_player->vexarVec;
    const auto found = std::find(mechs.begin(), mechs.end(), m_currVexar);
    return found == mechs.end() ? 0 : static_cast<std::int32_t>(found - mechs.begin());
}

bool RurudWnd::fights(const VexarVO& mech) {
    return mech.kind != VexarBaseVO::KIND_EXP && mech.kind != VexarBaseVO::KIND_SILVER;
}

void RurudWnd::onSwipe(std::int32_t direction) {
    if (!m_player || !m_currVexar) {
        return;
    }
    const auto& mechs = m_player->vexarVec;
    // The ends are tested here and not left to setData's clamp, which would append the same mech's
    // picture again. A swipe left also stops before a mech that does not fight.
    const std::int32_t next = m_currIndex + 1;
    if (direction == SwipeGesture::SWIPE_LEFT && static_cast<std::size_t>(next) < mechs.size() &&
        mechs[static_cast<std::size_t>(next)] && fights(*mechs[static_cast<std::size_t>(next)])) {
        setData(m_player, next, HorSwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_RIGHT && m_currIndex > 0) {
        setData(m_player, m_currIndex - 1, HorSwipePane::APPEND_PREV);
    }
}

void RurudWnd::dispose() {
    // The gesture goes first because its callback holds this and leads to setData. The picture
    // pointer is cleared so that setData and a second dispose skip it.
    m_swipe.reset();
    if (m_picture) {
        m_picture->dispose();
        m_picture.reset();
    }
    RecordTabs::dispose();
}

} // namespace vexar
