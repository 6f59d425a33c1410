/*
 * Copies the player's mine counters from the message into a fresh MineBattleInfo, with one entry
 * for each mine quality, and hands the finished object to MineModel.
 */
#include "commands/service/cs/mine/UserMineInfoCMD.h"

#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "platform/container/Injector.h"
#include "protocol/mine.pb.h"

namespace vexar {

void UserMineInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
}

void UserMineInfoCMD::execute(const protocol::Channel2U_UserMineInfo& answer) {
    auto info = std::make_shared<MineBattleInfo>();
    info->inspireCount = answer.ninspirecount();
    info->inspireEffect = answer.ninspireeffect();
    info->inspireRemainTime = answer.ninspireendtime();
    // Entries are keyed by quality, so a second record of one quality overwrites the fields of the
    // first.
    for (const auto& count : answer.vusercount()) {
        OneMineBattleInfo& grade = info->dictInfo[count.nminequality()];
        grade.attackedCount = count.nattackcount();
        grade.bOwned = count.bown() != 0;
        grade.quality = count.nminequality();
        grade.buyCount = count.nbuycount();
        grade.remainAttackCount = count.nremainattackcount();
        grade.totalWin = count.ntotalwin();
    }
    // The model gets the new object only once it is filled; a quality the message leaves out has
    // no entry carried over.
    m_mineModel->userMineInfo = std::move(info);
}

} // namespace vexar
