#include "commands/service/cs/DayUpdateCMD.h"

#include "configs/GuildShopConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/ShopConfig.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumPayAwardType.h"
#include "models/BattleModel.h"
#include "models/DailyBattleModel.h"
#include "models/GuildModel.h"
#include "models/HonorShopModel.h"
#include "models/SelfModel.h"
#include "models/SignupDay.h"
#include "models/vo/CollectVO.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexar {

void DayUpdateCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
    injector.inject(m_honorShopModel);
    injector.inject(m_dailybattleModel);
    injector.inject(m_vipConf);
    injector.inject(m_shopConf);
    injector.inject(m_payAwardConf);
    injector.inject(m_guildModel);
    injector.inject(m_guildShopConf);
}

void DayUpdateCMD::execute() {
    resetCollections();
    m_selfModel->playerVO->daypay = 0;
    resetRedPackets();
    resetBattles();
    resetHonorShop();
    resetMarket();
    resetSignup();
    resetChat();
    m_dispatcher->dispatch(EnumEventType::UPDATE_DAY);
    resetDailyBattles();
    m_selfModel->playerVO->ncasinocount = 0;
    resetGuild();
}

// NOTE: the guild's day goes with the others: a player who stays past midnight can donate, sign in
// and buy the entries limited per day again; the entries limited in total keep their counts.
void DayUpdateCMD::resetGuild() {
    std::vector<std::int32_t> daily;
    for (const auto& entry : m_guildShopConf->vecShop) {
        if (entry && entry->totalTime <= 0) {
            daily.push_back(entry->id);
        }
    }
    m_guildModel->resetDay(daily);
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDINFO);
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILD_SIGN);
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILD_SHOP);
}

void DayUpdateCMD::resetCollections() {
    m_selfModel->collectVO->count = 0;
    m_dispatcher->dispatch(EnumEventType::UPDATE_COLLECT, m_selfModel->collectVO);
}

void DayUpdateCMD::resetRedPackets() {
    auto& awarded = m_selfModel->arrAwardedGift;
    for (const auto& packet : m_payAwardConf->getPayAwardByType(EnumPayAwardType::dailyRedPacket)) {
        const auto claimed = std::find(awarded.begin(), awarded.end(), packet->id);
        if (claimed != awarded.end()) {
            awarded.erase(claimed);
        }
    }
}

void DayUpdateCMD::resetBattles() {
    m_battleModel->resetAllBattle();
    m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE);
}

void DayUpdateCMD::resetHonorShop() {
    // Only an entry with a daily limit counts today's exchanges; one with a total limit counts
    // every exchange ever made, which a new day does not give back.
    for (const auto& entry : m_honorShopModel->data) {
        if (entry && entry->hasDailyLimit()) {
            entry->buycount = 0;
        }
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_HONORSHOP);
}

void DayUpdateCMD::resetMarket() {
    m_shopConf->resetDailyCount();
    m_dispatcher->dispatch(EnumEventType::UPDATE_MARKET);
}

void DayUpdateCMD::resetSignup() {
    PlayerVO& player = *m_selfModel->playerVO;
    player.signupday = SignupDay::nextDay(player.signupday, player.bsignup);
    player.bsignup = false;
    // The VIP daily gift is the day's as the sign-in is, so it can be taken again without a login.
    player.bvipSignup = false;
}

void DayUpdateCMD::resetChat() {
    m_selfModel->chatCount = 0;
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHAT);
}

void DayUpdateCMD::resetDailyBattles() {
    const std::int32_t vipLevel = m_selfModel->playerVO->vipLevel;
    const auto vip = m_vipConf->getVIPByID(vipLevel);
    if (!vip) {
        platform::logError("DayUpdateCMD: the VIP table has no level " + std::to_string(vipLevel) +
                           "; the daily battles keep their tries");
    } else {
        for (const auto& counter : m_dailybattleModel->dailyBattleData) {
            if (counter) {
                counter->nremaincount = vip->dailyBattleTimes;
            }
        }
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_DAILYBATTLE);
}

} // namespace vexar
