/*
 * Shows the red packet tiers of one record: today's payment, the countdown and a line about the
 * tier that matters now. fill() first looks for a tier that can be collected, keeps it in
 * m_current and starts the glow; failing that, it names the next tier not yet awarded and what it
 * still needs. A press on the packet sends m_current, so it does something only while such a tier
 * is held.
 */
#include "uis/activity/ActivityNine.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityCountdown.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <limits>

namespace vexar {
namespace {

constexpr SlotRecordKind SLOT_RECORD{
    .panel = "ActivityNine", .record = "red packet record", .needsPlayer = true};

constexpr std::int32_t TODAY_X = 600;
constexpr std::int32_t TODAY_Y = 170;
constexpr std::int32_t PACKET_X = 380;
constexpr std::int32_t PACKET_Y = 230;
constexpr std::int32_t PACKET_SIZE = 200;

bool holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The diamonds a tier still needs, counted as the game counts, so that no server value wraps.
double stillNeeded(const PayAwardVO& tier, const PlayerVO& player) {
    // A tier of 500 with 120 paid today gives 380. The result is below 0 once more than the tier
    // has been paid.
    return static_cast<double>(tier.money) - player.daypay;
}

} // namespace

ActivityNine::ActivityNine() : FilledActivityPanel(SLOT_RECORD) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item9"));
    addQuiackChild(frame);
    const LayoutParts parts(frame, "ActivityNine");
    m_txtDowncount = parts.find<platform::TextField>("txtDowncount");
    m_txtInfo = parts.find<platform::TextField>("txtInfo");
    m_glow = parts.find<platform::MovieClip>("mc_helo");
    const SwfHelper& helper = SwfHelper::getInstance();
    helper.configBtnHandler(frame, "btnChong", clickListener());
    // This sprite and the packet's button are added to the panel itself after the frame, so they
    // lie above it.
    const auto today = helper.createSprite(s_commSwf(), "spr_gold", TODAY_X, TODAY_Y, this);
    today->setName("sprToday");
    m_txtToday = LayoutParts(today, "ActivityNine").find<platform::TextField>("txtnum");
    // An unseen button of 200 by 200 takes the presses meant for the packet.
    helper.createUnvisibleBtn(s_commSwf(), PACKET_SIZE, PACKET_SIZE, PACKET_X, PACKET_Y, "getAward", clickListener(), this);
}

// Takes a place counted from 0. A place past the end of the named numbers falls back to digits, so
// place 12 would read "13".
std::string ActivityNine::ordinal(std::size_t place) {
    const auto& numbers = GlobalVar::g_chineseNum;
    return place < numbers.size() ? numbers[place] : std::to_string(place + 1);
}

void ActivityNine::fill(const Data& slot) {
    // Forgets the tier of the earlier record first, so a press cannot ask for an award that the
    // new record no longer offers.
    m_current.reset();
    if (m_glow) {
        // Stops the glow left by an earlier record; it starts again below only if a tier can be
        // collected.
        m_glow->gotoAndStop(0);
    }
    if (m_txtToday) {
        // Reads the player without a test, so the record must carry one.
        m_txtToday->setText(std::to_string(slot.playervo->daypay));
    }
    const auto& tiers = slot.awarddata;
    if (m_txtDowncount) {
        // The first tier's end time stands for the whole list. Without a first tier the end is not
        // a number.
        const double end = tiers.empty() || !tiers.front() ? std::numeric_limits<double>::quiet_NaN()
                                                           : tiers.front()->overtime;
        m_txtDowncount->setText(ActivityCountdown::text(end, GlobalVar::g_ServerTime));
    }
    // This line stays when no tier can be collected and none is left to be awarded.
    std::string line = GlobalString::ACTIVITY_TEMP_1;
    for (std::size_t place = 0; place < tiers.size(); ++place) {
        // The first match in list order wins: if the second and third tiers can both be collected,
        // the second is kept and shown.
        if (tiers[place] && holds(slot.arrGift, tiers[place]->id)) {
            m_current = tiers[place];
            line = GlobalString::generateString(GlobalString::ACTIVITY_TEMP_2, ordinal(place));
            if (m_glow) {
                m_glow->setLoop(true);
                m_glow->play();
            }
            break;
        }
    }
    // Runs only when nothing can be collected, so the line about a missing amount never replaces
    // the one about a waiting award.
    if (!m_current) {
        for (std::size_t place = 0; place < tiers.size(); ++place) {
            if (tiers[place] && !holds(slot.arrAwardedGift, tiers[place]->id)) {
                line = GlobalString::generateString(
                    GlobalString::ACTIVITY_TEMP, stillNeeded(*tiers[place], *slot.playervo), ordinal(place));
                break;
            }
        }
    }
    if (m_txtInfo) {
        m_txtInfo->setText(line);
    }
}

// Asks the clip itself, so it is false without a clip even while a tier can be collected.
bool ActivityNine::glowing() const { return m_glow && m_glow->isPlaying(); }

void ActivityNine::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnChong") {
        dispatchClick(click, CHONGZHI);
    } else if (click->targetName == "getAward" && m_current) {
        dispatchClick(click, GETAWARD, m_current);
    }
}

} // namespace vexar
