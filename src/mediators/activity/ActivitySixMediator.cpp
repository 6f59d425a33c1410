/*
 * Maps each of the panel's two pictures to one battle and opens a window according to that
 * battle's day list. The weekday is worked out at each press from the server time, language,
 * summer-time flag and clock, so a panel left open past midnight still chooses by the new day.
 */
#include "mediators/activity/ActivitySixMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/DailyBattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/DailyBattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "uis/activity/GameWeekday.h"

#include <charconv>

namespace vexar {

ActivitySixMediator::ActivitySixMediator(std::shared_ptr<const platform::WallClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {
    onClick(ActivitySix::CLICK_REN, [this] { open(FIRST_KIND_BATTLE); });
    onClick(ActivitySix::CLICK_QIANG, [this] { open(SECOND_KIND_BATTLE); });
}

void ActivitySixMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_dailyBattleModel);
}

bool ActivitySixMediator::listsDay(std::string_view days, std::int32_t weekday) {
    while (!days.empty()) {
        const auto comma = days.find(',');
        const std::string_view piece = days.substr(0, comma);
        std::int32_t day = 0;
        // A piece counts only if it is a number from end to end: the end test rejects "3x", and an
        // empty or blank-led piece is a parse error. Such pieces are skipped and the search goes
        // on, so "1,,3" still lists day 3.
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), day);
        if (error == std::errc() && end == piece.data() + piece.size() && day == weekday) {
            return true;
        }
        // Without a comma the piece was the whole rest of the list, so this was the last one.
        // Leaving here also keeps npos out of the comma + 1 below.
        if (comma == std::string_view::npos) {
            break;
        }
        days.remove_prefix(comma + 1);
    }
    return false;
}

void ActivitySixMediator::open(std::int32_t battleId) {
    const auto& player = m_selfModel->playerVO;
    const std::int32_t level = player ? player->level : 0;
    if (!check(level >= LEVEL_GATE, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, LEVEL_GATE))) {
        return;
    }
    // A battle missing from the model is logged and opens nothing, as there are neither days nor a
    // kind to go by.
    const auto battle = m_dailyBattleModel->getBattleByID(battleId);
    if (!battle) {
        platform::logError("ActivitySixMediator: no daily battle " + std::to_string(battleId));
        return;
    }
    const std::int32_t weekday =
        GameWeekday::of(GlobalVar::g_ServerTime, GlobalConfig::g_language, GlobalVar::g_bSummer, *m_clock);
    // Both windows receive the battle's type, not its id. With days "1,3,5", weekday 3 opens the
    // selection and weekday 2 the information.
    m_dispatcher->dispatch(listsDay(battle->day, weekday) ? EnumEventType::SHOW_DAILYBATTLESELECT
                                                          : EnumEventType::SHOW_DAILYBATTLEINFO,
                           battle->type);
}

} // namespace vexar
