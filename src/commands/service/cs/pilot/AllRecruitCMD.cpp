/*
 * Rebuilds the pilot school's slot list from the server's records and swaps it into SelfModel in
 * one go. Each record is placed by its own index, not by its order in the message. The wait window
 * closes first, and UPDATE_RECRUIT goes out only once the new list is in the model.
 */
#include "commands/service/cs/pilot/AllRecruitCMD.h"

#include "commands/service/cs/pilot/PilotRecords.h"
#include "configs/PilotConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RecruitVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/pilot.pb.h"

#include <array>

namespace vexar {
namespace {

// Indexed by slot: slots 0 and 1 need no level, slot 2 needs 20 and slot 3 needs 40.
constexpr std::array<std::int32_t, 4> kUnlockLevels = {0, 0, 20, 40};

} // namespace

std::int32_t AllRecruitCMD::unlockLevel(std::int32_t index) {
    // The sign is tested before the cast to unsigned; −1 and 4 both give 0.
    return index >= 0 && static_cast<std::size_t>(index) < kUnlockLevels.size() ? kUnlockLevels[static_cast<std::size_t>(index)]
                                                                                  : 0;
}

void AllRecruitCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_pilotConf);
    injector.inject(m_talentConf);
}

void AllRecruitCMD::execute(const protocol::Channel2U_RecruitIndexInfo& slots) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    const PilotTables tables{*m_pilotConf, *m_talentConf};
    // There are as many places as records, and all start null. With indexes 0, 1 and 5, the list
    // has three places, 5 is skipped and place 2 stays null, so readers must check a slot before
    // using it.
    SelfModel::List<RecruitVO> places(static_cast<std::size_t>(slots.vindexinfo_size()));
    for (const protocol::msgRecruitIndexInfo& record : slots.vindexinfo()) {
        if (record.nindex() < 0 || static_cast<std::size_t>(record.nindex()) >= places.size()) {
            platform::logWarning("AllRecruitCMD: slot index " + std::to_string(record.nindex()) + " outside the " +
                                 std::to_string(places.size()) + " slots; skipped");
            continue;
        }
        auto slot = std::make_shared<RecruitVO>();
        slot->id = record.nindex();
        slot->state = record.nstate();
        slot->endTime = record.nendtime();
        // Null when the pilot table lacks the id; the slot itself is still listed.
        slot->pilot = offeredPilot(record.npilotid(), record.ntalentid(), tables);
        slot->player = m_selfModel->playerVO;
        // Takes the level from kUnlockLevels, so slot 3 gets 40.
        slot->needVIP = unlockLevel(record.nindex());
        places[static_cast<std::size_t>(record.nindex())] = std::move(slot);
    }
    m_selfModel->vecRecruit = std::move(places);
    m_dispatcher->dispatch(EnumEventType::UPDATE_RECRUIT);
}

} // namespace vexar
