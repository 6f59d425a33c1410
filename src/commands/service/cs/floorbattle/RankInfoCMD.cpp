/*
 * Converts a rank answer into the list cached in SelfModel under its rank type. The list and its
 * time stamp are stored under the same key before UPDATE_RANKLIST goes out, so listeners find both
 * in place.
 */
#include "commands/service/cs/floorbattle/RankInfoCMD.h"

#include "configs/TitleConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/rank.pb.h"

#include <cmath>

namespace vexar {

void RankInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_titleConfig);
}

void RankInfoCMD::execute(const protocol::Channel2U_RankInfo& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    // The wait window is already lifted here, so an empty answer can't leave it up; the return
    // also keeps rows.back() from running on an empty list.
    if (answer.vranks_size() == 0) {
        return;
    }
    SelfModel::List<RankInfoVO> rows;
    rows.reserve(static_cast<std::size_t>(answer.vranks_size()));
    for (const auto& row : answer.vranks()) {
        rows.push_back(toRow(row));
    }
    // Read before the move below empties rows. Rows of types 3, 3 and 5 would all be stored under
    // 5.
    const std::int32_t rankType = rows.back()->ranktype;
    m_selfModel->rankListDict[rankType] = std::move(rows);
    // The fraction is cut off, so 1200.9 is stored as 1200.
    m_selfModel->rankListTimeDict[rankType] = platform::num::toInt32(std::trunc(GlobalVar::g_ServerTime));
    m_dispatcher->dispatch(EnumEventType::UPDATE_RANKLIST, rankType);
}

std::shared_ptr<RankInfoVO> RankInfoCMD::toRow(const protocol::msgRankInfo& row) const {
    auto info = std::make_shared<RankInfoVO>();
    info->ranktype = row.nranktype();
    info->rank = row.nrank();
    info->userdbid = playerIdOf(row.nuserdbid());
    info->snsid = row.strsnsid();
    info->name = row.strname();
    info->rankValue = row.nrankvalue();
    info->ranktime = row.nranktime();
    info->level = platform::num::toInt32(static_cast<double>(row.nuserlv()));
    info->guiddbid = row.nguilddbid();
    info->guidName = row.strguildname();
    // The title is looked up by the rank value, not by the place in the list.
    info->title = m_titleConfig->getTitle(row.nrankvalue());
    return info;
}

} // namespace vexar
