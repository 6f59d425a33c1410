#include "uis/guild/GuildMemberFace.h"

#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr double SECONDS_PER_DAY = 86400;
constexpr double MAX_DAYS = 1e6;
constexpr std::int32_t SILVER = 1;
constexpr std::int32_t GOLD = 2;
constexpr std::int32_t GOLD2 = 3;

} // namespace

void GuildMemberFace::fill(const std::shared_ptr<platform::Sprite>& card, IconProxy* icon, const GuildMemberVO& member) {
    setText(platform::child<platform::TextField>(card, "txtname", "GuildMemberFace"), member.strusername);
    setText(platform::child<platform::TextField>(card, "txtlevel", "GuildMemberFace"),
            GlobalString::Lv + std::to_string(member.nuserlv));
    setText(platform::child<platform::TextField>(card, "txtzhanli", "GuildMemberFace"),
            std::to_string(member.nuserpower));
    setText(platform::child<platform::TextField>(card, "txtarena", "GuildMemberFace"),
            std::to_string(member.nArenaRank));
    stopAt(platform::child<platform::MovieClip>(card, "online", "GuildMemberFace"), member.bOnline ? 0 : 1);
    if (icon) {
        if (member.iconUrl.empty()) {
            icon->clear();
        } else {
            icon->setUrl(member.iconUrl, "PilotIcon" + std::to_string(member.headID));
        }
    }
}

// NOTE: a day count below 2 (less than two whole days, a clock behind the donation) and a server
// time not known yet read as "Not Yet Donate", never as "0 day(s)" or a count of nothing.
std::string GuildMemberFace::devoteText(const GuildMemberVO& member, double serverTime) {
    const auto donated = [&](std::int32_t kind) { return std::ranges::find(member.arrDevote, kind) != member.arrDevote.end(); };
    if (donated(SILVER)) {
        return GlobalString::ALREADY_BUILD_SILVER;
    }
    if (donated(GOLD)) {
        return GlobalString::ALREADY_BUILD_GOLD;
    }
    if (donated(GOLD2)) {
        return GlobalString::ALREADY_BUILD_GOLD2;
    }
    if (member.lastDevoteTime == 0 || !std::isfinite(serverTime) || !std::isfinite(member.lastDevoteTime)) {
        return GlobalString::TODAY_NO_DEVOTE;
    }
    const double days = std::floor((serverTime - member.lastDevoteTime) / SECONDS_PER_DAY);
    if (days < 2) {
        return GlobalString::TODAY_NO_DEVOTE;
    }
    // A count past a million days is a broken time; it stays a million so it converts exactly.
    return GlobalString::generateString(GlobalString::SOMEDAY_NO_DEVOTE, platform::num::toInt32(std::min(days, MAX_DAYS)));
}

} // namespace vexar
