/*
 * Shows one top-up reward kind as pages of four tiers, with the labels chosen by a Kind record
 * given at construction. The constructor lays out the frame, and fill later stores the slot's
 * tiers and claimed ids and writes the labels. buildList then cuts the current page out of the
 * stored tiers and hands it to an ActivityOneItemes. Presses come back from that page through
 * raisePress, which sends them on as CLICK_TIER.
 */
#include "uis/activity/ActivityOne.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityCountdown.h"
#include "uis/activity/ActivityOneItemes.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipePane.h"

namespace vexar {
namespace {

// fill reads the player without a null test when the kind has a progress label, so the record must
// come with one.
constexpr SlotRecordKind SLOT_RECORD{
    .panel = "ActivityOne", .record = "top-up reward record", .needsPlayer = true};

constexpr double LIST_WIDTH = 860;
constexpr double LIST_HEIGHT = 340;
constexpr double LIST_X = 50;
constexpr double LIST_Y = 200;
constexpr std::int32_t PROGRESS_X = 760;
constexpr std::int32_t PROGRESS_Y = 130;

} // namespace

ActivityOne::ActivityOne() : ActivityOne(Kind{"spr_activity_item1", "spr_activity_item1_grid", true, Progress::timepay, false}) {}

// A label the kind does not ask for stays null, and fill tests these pointers rather than the
// kind's flags. The frame goes in at index 0 so that it lies behind the panel's other children.
ActivityOne::ActivityOne(const Kind& kind)
    : PagedActivityPanel(SLOT_RECORD, TIERS_A_PAGE, LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y), m_kind(kind) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName(m_kind.panelSymbol));
    frame->setTouchable(false);
    addChildAt(frame, 0);
    const LayoutParts parts(frame, "ActivityOne");
    findArrows(parts);
    if (m_kind.countdown) {
        m_txtDowncount = parts.find<platform::TextField>("txtDowncount");
    }
    if (m_kind.info) {
        m_txtInfo = parts.find<platform::TextField>("txtinfo");
    }
    if (m_kind.progress != Progress::none) {
        const auto gold = SwfHelper::getInstance().createSprite(s_commSwf(), "spr_gold", PROGRESS_X, PROGRESS_Y, this);
        gold->setName("sprProgress");
        m_txtProgress = LayoutParts(gold, "ActivityOne").find<platform::TextField>("txtnum");
    }
    // The panel's own arrows stand in for the paging's.
    _imgPrev->removeFromParent();
    _imgNext->removeFromParent();
    _sprTxtPage->removeFromParent();
}

// The members must be stored before setData, because buildList takes its tiers and claimed ids
// from them and not from the slot.
void ActivityOne::fill(const Data& slot) {
    m_player = slot.playervo;
    m_claimed = slot.arrAwardedGift;
    m_tiers = slot.awarddata;
    if (m_txtDowncount) {
        // An empty list or a null first tier has no end time, so NaN is passed in its place.
        const double end = m_tiers.empty() || !m_tiers.front() ? std::numeric_limits<double>::quiet_NaN()
                                                                 : m_tiers.front()->overtime;
        m_txtDowncount->setText(ActivityCountdown::text(end, GlobalVar::g_ServerTime));
    }
    if (m_txtProgress) {
        m_txtProgress->setText(
            std::to_string(m_kind.progress == Progress::timepay ? m_player->timepay : m_player->daypay));
    }
    if (m_txtInfo) {
        std::string amounts;
        for (const auto& tier : m_tiers) {
            if (tier) {
                // The comma depends on the text so far, not on the index, so a skipped null tier
                // leaves no stray comma: null, 6, 30 gives "6,30".
                amounts += (amounts.empty() ? "" : ",") + std::to_string(tier->money);
            }
        }
        m_txtInfo->setText(GlobalString::generateString(GlobalString::PAY_SINGLE_INFO, amounts));
    }
    setData(m_tiers, SwipePane::APPEND_IMMEDIATE);
    showArrows();
}

std::shared_ptr<platform::DisplayObjectContainer> ActivityOne::buildList() {
    showArrows();
    const auto first = static_cast<std::size_t>(_currPage) * TIERS_A_PAGE;
    std::vector<std::shared_ptr<PayAwardVO>> tiers;
    // The last page may be short: with 6 tiers, page 1 starts at index 4 and takes tiers 4 and 5.
    for (std::size_t index = first; index < m_tiers.size() && index < first + TIERS_A_PAGE; ++index) {
        tiers.push_back(m_tiers[index]);
    }
    const auto& page = takePage(*this, m_kind.gridSymbol);
    page->setData(std::move(tiers), m_claimed);
    return page;
}

// The page hands over just the tier and the kind of press, so a new ClickVO is made here to carry
// them.
void ActivityOne::raisePress(Press press) {
    const auto click = std::make_shared<ClickVO>();
    dispatchClick(click, CLICK_TIER, std::move(press));
}

} // namespace vexar
