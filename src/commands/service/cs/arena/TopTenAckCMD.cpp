/*
 * Turns the server's top-ten records into pooled rows in the arena model's rankList. The old rows
 * are returned before new ones are borrowed, and the redraw event follows only when the last slot
 * is filled.
 */
#include "commands/service/cs/arena/TopTenAckCMD.h"

#include "configs/TitleConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/ArenaModel.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {

void TopTenAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_arenaModel);
    injector.inject(m_titleConfig);
}

void TopTenAckCMD::execute(const protocol::Channel2U_PKRankTen& answer) {
    m_arenaModel->returnRankList();
    // The smaller of the two sizes bounds the loop: 12 records fill RANK_ROWS slots and the rest
    // are ignored, while 7 records fill slots 0 to 6.
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(answer.vpkranks_size()), ArenaModel::RANK_ROWS);
    for (std::size_t slot = 0; slot < count; ++slot) {
        const auto& record = answer.vpkranks(static_cast<int>(slot));
        auto row = ObjectPool::borrow<RankInfoVO>();
        row->level = record.nlevel();
        row->rank = record.nrank();
        row->title = m_titleConfig->getTitle(record.ntitle());
        row->userdbid = playerIdOf(record.nuserdbid());
        row->name = GlobalVar::auditContainedName(record.strusername());
        // The slot takes over the row, which stays there until a later returnRankList.
        m_arenaModel->rankList[slot] = std::move(row);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_RANK_LIST);
}

} // namespace vexar
