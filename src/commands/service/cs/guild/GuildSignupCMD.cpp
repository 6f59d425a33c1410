/*
 * Marks the own record as signed, gathers the awards into one gift group and raises the viewer
 * before the sign update.
 */
#include "commands/service/cs/guild/GuildSignupCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {
namespace {

void addAward(GiftGroupVO& gift, std::int32_t type, std::int32_t count) {
    // A count of 0 or less leaves no entry: energy 20, prestige 0 and silver 500 give two entries,
    // energy first.
    if (count <= 0) {
        return;
    }
    auto entry = std::make_shared<GiftItemVO>();
    entry->type = type;
    entry->count = count;
    gift.vecGift.push_back(std::move(entry));
}

} // namespace

void GuildSignupCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void GuildSignupCMD::answered(const protocol::Channel2U_GuildSignUp& answer) {
    if (answer.nguilddbid() != m_guildModel->selfGuildInfo()->nguilddbid) {
        return;
    }
    // Set before UPDATE_GUILD_SIGN so that its listeners read the new state; GuildMemberListAckCMD
    // carries the flag over when a list brings a new own record.
    m_guildModel->selfInfo()->bSignup = true;
    auto gift = std::make_shared<GiftGroupVO>();
    addAward(*gift, EnumGiftType::ENERGY, answer.nawardenergy());
    addAward(*gift, EnumGiftType::PRESTIGE, answer.nawardprestige());
    addAward(*gift, EnumGiftType::SILVER, answer.nawardsilver());
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(gift, TextKey::GUILD_SIGNUP_AWARD));
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILD_SIGN);
}

} // namespace vexar
