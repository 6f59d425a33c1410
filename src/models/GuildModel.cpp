/*
 * Keeps the client's picture of the player's guild: the own membership, guild info, members,
 * applicants, buildings and the event log. Server messages are copied into shared records, and
 * several of the methods then dispatch an event so that listeners redraw. The own record from
 * selfInfo() can be the same object as the player's entry in the member list, so an update in
 * place reaches both. Pushes may come before the lists they belong to: early applicants are kept
 * and merged by takeList, while early member pushes wait for the full list. inject() has to run
 * before a method that dispatches, since the dispatcher pointer is used without a check.
 */
#include "models/GuildModel.h"

#include "configs/GuildConfig.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuildEventType.h"
#include "enums/EnumGuildMemberType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildEventVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/text/Text.h"
#include "platform/time/CivilDate.h"
#include "platform/time/Clock.h"
#include "platform/ui/ListCollection.h"
#include "protocol/guild.pb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

// A double, so that the division in eventTime keeps its fraction and can be floored.
constexpr double SECONDS_PER_DAY = 86400;

// One row of the donation table: prosperity is the key an event is matched by, and the other
// fields choose the sentence and fill it.
struct Donation {
    std::int32_t prosperity;
    TextKey text;
    std::int32_t price;
    std::int32_t contribution;
};

// What each kind of donation costs and brings, by the prosperity an event names.
constexpr std::array<Donation, 3> DONATIONS = {{
    {200, TextKey::MEMBER_DEVOTE_SILVER, 10000, 200},
    {600, TextKey::MEMBER_DEVOTE_GOLD, 20, 400},
    {1000, TextKey::MEMBER_DEVOTE_GOLD, 200, 2000},
}};

std::int32_t wholeOf(const std::string& text) {
    return platform::num::toInt32(platform::num::parseInt(text, 10));
}

// An event with fewer parts than its text needs gives empty strings here instead of an index past
// the end.
std::string part(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : std::string();
}

std::string escaped(const std::vector<std::string>& parts, std::size_t index) {
    return platform::escapeMarkup(part(parts, index));
}

// Returns the list's own record, not a copy, so callers edit the member in place. A null list,
// null entries and an unknown id are all allowed; the result is then null or skips them.
std::shared_ptr<GuildMemberVO> findMember(const GuildModel::MemberList* list, PlayerId userId) {
    if (list == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(list->begin(), list->end(), [userId](const auto& member) {
        return member && member->nuserdbid == userId;
    });
    return found == list->end() ? nullptr : *found;
}

// Removes the first match only and tells whether there was one, which callers use to decide
// whether to dispatch.
bool eraseMember(GuildModel::MemberList* list, PlayerId userId) {
    if (list == nullptr) {
        return false;
    }
    const auto found = std::ranges::find_if(list->begin(), list->end(), [userId](const auto& member) {
        return member && member->nuserdbid == userId;
    });
    if (found == list->end()) {
        return false;
    }
    list->erase(found);
    return true;
}

} // namespace

// A null clock falls back to the system one, so m_clock is never null when eventTime reads it.
GuildModel::GuildModel(std::shared_ptr<const platform::WallClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {}

GuildModel::~GuildModel() = default;

void GuildModel::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_pilotConfig);
    injector.inject(m_guildConfig);
}

// Created on first use, so callers get a record to fill or read even before the guild info has
// come.
const std::shared_ptr<GuildInfoVO>& GuildModel::selfGuildInfo() {
    if (!m_selfGuildInfo) {
        m_selfGuildInfo = std::make_shared<GuildInfoVO>();
    }
    return m_selfGuildInfo;
}

// The record found or made here is cached until setSelfInfo or quitGuild changes it; a member list
// that arrives later does not replace it by itself. The player's entry in the member list is
// preferred, and sharing it means later member pushes show here too. Otherwise a new record is
// made, carrying what the membership push told.
const std::shared_ptr<GuildMemberVO>& GuildModel::selfInfo() {
    if (m_selfInfo) {
        return m_selfInfo;
    }
    if (memberVec && !memberVec->empty() && m_selfModel && m_selfModel->playerVO) {
        m_selfInfo = findMember(memberVec.get(), m_selfModel->playerVO->dbID);
    }
    if (!m_selfInfo) {
        m_selfInfo = std::make_shared<GuildMemberVO>();
        fillFromMembership(*m_selfInfo);
    }
    return m_selfInfo;
}

// Passing null drops the cached record, and the next selfInfo() looks it up again.
void GuildModel::setSelfInfo(std::shared_ptr<GuildMemberVO> record) { m_selfInfo = std::move(record); }

// NOTE: until a member list holding the player comes, the own record knows the guild and the
// role only from the membership push, so that a log or a hall opened first asks for the right
// guild and a leader is known as one, whatever member pushes came before.
void GuildModel::fillFromMembership(GuildMemberVO& record) const {
    if (!userGuildVO || !m_selfModel || !m_selfModel->playerVO) {
        return;
    }
    // Once the list holds the player, his entry there already carries guild, role and id from
    // setMemberInfo, so the membership push must not overwrite them.
    if (findMember(memberVec.get(), m_selfModel->playerVO->dbID)) {
        return;
    }
    record.nguilddbid = userGuildVO->nguilddbid;
    record.emembertype = userGuildVO->emembertype;
    record.nuserdbid = m_selfModel->playerVO->dbID;
}

// The building type is itself the slot index. Null means either an empty slot or a type outside
// the range, and only the latter is logged.
std::shared_ptr<GuildBuildVO> GuildModel::build(std::int32_t type) const {
    if (type < 0 || type >= static_cast<std::int32_t>(BUILD_SLOTS)) {
        platform::logWarning("GuildModel: no building slot " + std::to_string(type));
        return nullptr;
    }
    return vecBuild[static_cast<std::size_t>(type)];
}

// Replaces whatever the slot held; a null building empties it.
void GuildModel::setBuild(std::int32_t type, std::shared_ptr<GuildBuildVO> building) {
    if (type < 0 || type >= static_cast<std::int32_t>(BUILD_SLOTS)) {
        platform::logWarning("GuildModel: a building of the type " + std::to_string(type) + " is dropped");
        return;
    }
    vecBuild[static_cast<std::size_t>(type)] = std::move(building);
}

// Overwrites the given record in place, so whoever holds it sees the new values without fetching
// it again.
void GuildModel::setUserGuidInfo(GuildInfoVO& target, const protocol::msgGuildInfo& message) const {
    target.ncreatetime = message.ncreatetime();
    target.ndismisstime = message.ndismisstime();
    target.nguilddbid = message.nguilddbid();
    target.nguildlv = message.nguildlv();
    target.nkingdbid = message.nkingdbid();
    target.npower = message.npower();
    target.nresource = message.nresource();
    target.strkingname = message.strkingname();
    target.strkingsnsid = message.strkingsnsid();
    target.strname = message.strname();
    target.strad = message.strad();
    target.nmembercount = message.nmembercount();
    // The config entry is looked up by guild level, not by the guild's database id, and is null
    // without a config.
    target.guidvo = m_guildConfig ? m_guildConfig->getGuildByID(message.nguildlv()) : nullptr;
    target.warscore = message.nscore();
    target.vwarrankrec.assign(message.vwarrankrec().begin(), message.vwarrankrec().end());
}

// Overwrites the fields the message carries and leaves others, such as bSignup and arrShopRec, as
// they were. That is why existing members are updated in place instead of being replaced by a new
// record.
void GuildModel::setMemberInfo(GuildMemberVO& target, const protocol::msgGuildMember& message) const {
    target.bOnline = message.bonline() > 0;
    target.nArenaRank = message.njjcrank();
    target.emembertype = message.emembertype();
    target.nguilddbid = message.nguilddbid();
    target.nguilddevote = message.nguilddevote();
    target.ntotaldevote = message.ntotaldevote();
    target.nguildhoner = message.nguildhoner();
    target.nguildtitle = message.nguildtitle();
    target.ntimeparam = message.ntimeparam();
    // Ids go through playerIdOf here just as in the lookups, so that both sides compare as the
    // same type.
    target.nuserdbid = playerIdOf(message.nuserdbid());
    target.nuserlv = message.nuserlv();
    target.nuserpower = message.nuserpower();
    target.nusertitle = message.nusertitle();
    target.strusername = message.strusername();
    target.strusersnsid = message.strusersnsid();
    target.nlastlogintime = message.nlastlogintime();
    target.headID = message.nheadid();
    target.iconUrl = pilotIcon(message.nheadid());
    target.arrDevote.assign(message.vdevoterec().begin(), message.vdevoterec().end());
    target.lastDevoteTime = message.nlastdevotetime();
}

// Each push replaces the whole membership state, so the old membership and applications are
// dropped first. The bApplied flags of the guild list follow only when updateGuildList runs
// afterwards.
void GuildModel::updateGuildMember(const Memberships& entries) {
    userGuildVO.reset();
    appliedGuildVec.clear();
    for (const auto& entry : entries) {
        auto record = std::make_shared<UserGuildVO>();
        record->emembertype = entry.emembertype();
        record->nguilddbid = entry.nguilddbid();
        record->nguilddevote = entry.nguilddevote();
        record->nguildhoner = entry.nguildhoner();
        record->nguildtitle = entry.nguildtitle();
        record->vguildwaraward.assign(entry.vguildwaraward().begin(), entry.vguildwaraward().end());
        record->bsigninwar = entry.bsigninwar() != 0;
        record->nguildtotalhoner = entry.nguildtotalhoner();
        record->ntimeparam = entry.ntimeparam();
        // Entries whose role is not a member's are pending applications.
        if (!EnumGuildMemberType::isMember(record->emembertype)) {
            appliedGuildVec.push_back(std::move(record));
            continue;
        }
        // Set before selfInfo() and fillFromMembership, which both read it.
        userGuildVO = record;
        // Joining a guild discards the applications gathered so far and leaves the joined guild in
        // their place. With applications to guilds 5 and 8 followed by a membership in 9, the list
        // ends as 9 alone.
        appliedGuildVec.assign(1, record);
        const auto& own = selfInfo();
        own->nguilddevote = record->nguilddevote;
        // A record made by selfInfo() just now is already filled, but one cached before this push
        // still needs the new guild and role.
        fillFromMembership(*own);
    }
}

// Recomputes each flag from scratch, so a withdrawn application is cleared as well. The event goes
// out even when no guild list is loaded.
void GuildModel::updateGuildList() {
    if (vecGuild) {
        for (const auto& guild : *vecGuild) {
            if (!guild) {
                continue;
            }
            guild->bApplied = std::ranges::any_of(appliedGuildVec, [&](const auto& applied) {
                return applied && applied->nguilddbid == guild->nguilddbid;
            });
        }
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDLIST);
}

void GuildModel::sortMembers() {
    if (!memberVec) {
        return;
    }
    // Higher role first, then higher devotion, then higher power: within one role, devotion 500
    // with power 10 stands before devotion 300 with power 900. Null entries go last, and two nulls
    // count as equal, which keeps the ordering valid for the sort. Being stable, it leaves full
    // ties in their present order.
    std::stable_sort(memberVec->begin(), memberVec->end(), [](const auto& a, const auto& b) {
        if (!a || !b) {
            return a != nullptr && b == nullptr;
        }
        if (a->emembertype != b->emembertype) {
            return a->emembertype > b->emembertype;
        }
        if (a->nguilddevote != b->nguilddevote) {
            return a->nguilddevote > b->nguilddevote;
        }
        return a->nuserpower > b->nuserpower;
    });
}

// NOTE: a member pushed before the member list waits for it, but he is no applicant any more.
void GuildModel::addOrUpdateMember(const protocol::msgGuildMember& message) {
    if (!memberVec) {
        // The event's argument tells which list changed: 0 for the applicants, 1 for the members.
        if (eraseMember(applicantVec.get(), playerIdOf(message.nuserdbid()))) {
            m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 0);
        }
        return;
    }
    if (const auto member = findMember(memberVec.get(), playerIdOf(message.nuserdbid()))) {
        // Updated in place, so an own record shared with the list stays the same object.
        setMemberInfo(*member, message);
    } else {
        // Takes the new member off the applicants. He was just not found among the members, so
        // this call cannot reach the branch that lowers the member count.
        removeMemberOrApplicant(playerIdOf(message.nuserdbid()));
        auto added = std::make_shared<GuildMemberVO>();
        setMemberInfo(*added, message);
        memberVec->push_back(std::move(added));
        m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 0);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 1);
}

void GuildModel::addOrUpdateApplicant(const protocol::msgGuildMember& message) {
    if (!applicantVec) {
        // A list made here holds pushes only and does not count as received; m_applicantsReceived
        // stays false so that takeList knows to merge it.
        applicantVec = std::make_shared<MemberList>();
    }
    if (const auto applicant = findMember(applicantVec.get(), playerIdOf(message.nuserdbid()))) {
        setMemberInfo(*applicant, message);
    } else {
        auto added = std::make_shared<GuildMemberVO>();
        setMemberInfo(*added, message);
        applicantVec->push_back(std::move(added));
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 0);
}

// Applicants are searched first, and a hit there ends the call without touching the members or
// their count. An id in neither list changes nothing and dispatches nothing.
void GuildModel::removeMemberOrApplicant(PlayerId userId) {
    if (eraseMember(applicantVec.get(), userId)) {
        m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 0);
        return;
    }
    if (eraseMember(memberVec.get(), userId)) {
        // The count comes from the guild info message, not from the list's length, so it has to be
        // lowered by hand.
        selfGuildInfo()->nmembercount -= 1;
        m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 1);
        m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDINFO);
    }
}

// Type 1 asks for the members, any other value for the applicants. The applicants need a flag
// because a push alone can create their list.
bool GuildModel::listReceived(std::int32_t type) const {
    return type == 1 ? memberVec != nullptr : m_applicantsReceived;
}

// Takes over a full list from the server; a null one is stored as empty and so still counts as
// received. Nothing is dispatched here, so listeners learn of the new list only from the caller.
void GuildModel::takeList(std::int32_t type, std::shared_ptr<MemberList> list) {
    if (!list) {
        list = std::make_shared<MemberList>();
    }
    if (type == 1) {
        memberVec = std::move(list);
        return;
    }
    // Only the first applicant list is merged with earlier pushes; later ones replace the old list
    // outright. With 7 and 9 pushed and a list of 3 and 7, the result is 3, 7, 9, and the list's
    // own record of 7 wins.
    if (!m_applicantsReceived && applicantVec) {
        for (const auto& pushed : *applicantVec) {
            if (pushed && !findMember(list.get(), pushed->nuserdbid)) {
                list->push_back(pushed);
            }
        }
    }
    applicantVec = std::move(list);
    m_applicantsReceived = true;
}

void GuildModel::addEvent(const protocol::msgGuildEvent& event, bool atEnd) {
    if (!lstGuildEvent) {
        lstGuildEvent = std::make_shared<platform::ListCollection>();
    }
    auto line = std::make_shared<GuildEventVO>();
    // Set before fillEventText, which builds the time into the short lines.
    line->strTime = eventTime(event.ntime());
    const auto parts = platform::text::split(event.strparam(), ',');
    // The third and fourth parts are the head and the level: "a,b,12,30" gives head 12 and level
    // 30. This has to come before fillEventText, where a guild war event puts the player's own
    // head and level over them.
    if (parts.size() > 3) {
        line->headID = wholeOf(parts[2]);
        line->iconUrl = pilotIcon(line->headID);
        line->level = wholeOf(parts[3]);
    }
    fillEventText(*line, event.ntype(), parts);
    if (atEnd) {
        lstGuildEvent->addItem(std::shared_ptr<GuildEventVO>(std::move(line)));
    } else {
        lstGuildEvent->addItemAt(std::shared_ptr<GuildEventVO>(std::move(line)), 0);
    }
}

// Names and numbers from the event are escaped before they go into the markup of the texts.
void GuildModel::fillEventText(GuildEventVO& line, std::int32_t type, const std::vector<std::string>& parts) {
    const auto textOf = [](TextKey key) -> const std::string& { return GlobalString::text(key); };
    // Compared unescaped, since the stored leader name is plain; an escaped name holding markup
    // characters would not match.
    const bool byLeader = part(parts, 0) == selfGuildInfo()->strkingname;
    switch (type) {
    case EnumGuildEventType::guildeventtype_create:
        line.strContent = GlobalString::generateString(textOf(TextKey::WHO_CREAT_CORPS), escaped(parts, 0));
        break;
    case EnumGuildEventType::guildeventtype_allowjoin:
        line.strContent = GlobalString::generateString(
            textOf(byLeader ? TextKey::MASTER_ACCEPT_APPLY : TextKey::OFFICER_ACCEPT_APPLY), escaped(parts, 0),
            escaped(parts, 1));
        break;
    case EnumGuildEventType::guildeventtype_upto_officer:
        line.strContent = GlobalString::generateString(textOf(TextKey::MASTER_ASSIGN_OFFICER), escaped(parts, 0),
                                                       escaped(parts, 1));
        break;
    case EnumGuildEventType::guildeventtype_kickout:
        // The parts go in the reverse order of the other cases, part 1 first, so the order must be
        // kept in step with the placeholders of these texts.
        line.strContent = GlobalString::generateString(
            textOf(byLeader ? TextKey::MASTER_KICKOUT : TextKey::OFFICER_KICKOUT), escaped(parts, 1), escaped(parts, 0));
        break;
    case EnumGuildEventType::guildeventtype_devote: {
        const std::int32_t prosperity = wholeOf(part(parts, 1));
        // NOTE: a prosperity of no known kind of donation gets the short line only.
        for (const auto& donation : DONATIONS) {
            if (donation.prosperity == prosperity) {
                // A part of "600", for example, picks the second row and passes the name, price
                // 20, prosperity 600 and contribution 400, in that order.
                line.strContent = GlobalString::generateString(textOf(donation.text), escaped(parts, 0), donation.price,
                                                               donation.prosperity, donation.contribution);
            }
        }
        line.strShort = GlobalString::generateString(textOf(TextKey::BUILD_EVENT_BRIEF), line.strTime,
                                                     escaped(parts, 0), escaped(parts, 1));
        break;
    }
    case EnumGuildEventType::guildeventtype_change_king:
        line.strContent = GlobalString::generateString(textOf(TextKey::MASTER_TRANSFER), escaped(parts, 0),
                                                       escaped(parts, 1));
        break;
    case EnumGuildEventType::guildeventtype_cancle:
        line.strContent = GlobalString::generateString(textOf(TextKey::MEMBER_QUIT), escaped(parts, 0));
        break;
    case EnumGuildEventType::guildeventtype_guildwar: {
        // Here the third part belongs to the sentence and is no head id, so the line shows the
        // player's own head and level instead.
        const auto& own = selfInfo();
        line.headID = own->headID;
        line.iconUrl = pilotIcon(own->headID);
        line.level = own->nuserlv;
        line.strContent = GlobalString::generateString(textOf(TextKey::GUILD_WAR_LOG), escaped(parts, 0),
                                                       escaped(parts, 1), escaped(parts, 2));
        line.strShort = GlobalString::generateString(textOf(TextKey::GUILD_WAR_BRIEF), line.strTime, escaped(parts, 0),
                                                     escaped(parts, 1), escaped(parts, 2));
        break;
    }
    // An unknown type gets no text from here, yet addEvent still adds the line with its time.
    default:
        break;
    }
}

// Empty when there is no config or the pilot is unknown to it.
std::string GuildModel::pilotIcon(std::int32_t pilotId) const {
    if (!m_pilotConfig) {
        return {};
    }
    const auto pilot = m_pilotConfig->getPilotByID(pilotId);
    return pilot ? pilot->url : std::string();
}

std::string GuildModel::eventTime(std::uint32_t seconds) const {
    const double at = seconds;
    // The offset is asked for the event's own moment, not for now, so an event from before a clock
    // change keeps the hour it had then.
    const double local = at + m_clock->utcOffsetMinutes(at) * 60.0;
    // Floored, not truncated, so a local time before the epoch falls on the previous day. Second 0
    // with an offset of -60 minutes gives local -3600, day -1 and second of day 82800, which is
    // 23:00:00.
    const auto days = static_cast<std::int64_t>(std::floor(local / SECONDS_PER_DAY));
    const auto secondOfDay = static_cast<std::int64_t>(local - static_cast<double>(days) * SECONDS_PER_DAY);
    const std::int64_t hours = secondOfDay / 3600;
    const std::int64_t minutes = secondOfDay / 60 % 60;
    const std::int64_t secs = secondOfDay % 60;
    const platform::CivilDate date = platform::civilFromDays(days);
    const std::int64_t year = date.year;
    const std::int64_t month = date.month;
    const std::int64_t day = date.day;
    char text[96];
    // The width of std::int64_t's underlying type differs between platforms, while %lld needs
    // exactly long long.
    const auto ll = [](std::int64_t value) { return static_cast<long long>(value); };
    // The two Chinese settings put the date first, starting with the year; other languages put the
    // time first and the date as day, month, year.
    if (GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t") {
        std::snprintf(text, sizeof text, "%02lld-%02lld-%02lld %02lld:%02lld:%02lld", ll(year), ll(month), ll(day),
                      ll(hours), ll(minutes), ll(secs));
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld %02lld-%02lld-%02lld", ll(hours), ll(minutes), ll(secs),
                      ll(day), ll(month), ll(year));
    }
    return text;
}

// Forgets what belongs to the membership but keeps the guild list, the guild info and the
// buildings, which quitGame drops.
void GuildModel::quitGuild() {
    lastGetListTime = 0;
    bInGuild = false;
    m_selfInfo.reset();
    userGuildVO.reset();
    lstGuildEvent.reset();
    // Emptied before the pointer is let go, so that anyone else holding the same list sees it
    // empty too. The member list below is treated alike.
    if (applicantVec) {
        applicantVec->clear();
    }
    appliedGuildVec.clear();
    if (memberVec) {
        memberVec->clear();
    }
    memberVec.reset();
    applicantVec.reset();
    // Reset together with the list, or the next applicant list would be taken without merging the
    // pushes that came before it.
    m_applicantsReceived = false;
    gathering.clear();
}

void GuildModel::quitGame() {
    quitGuild();
    vecGuild.reset();
    vecSourceGuild.clear();
    listGathering.clear();
    vecBuild.fill(nullptr);
    m_selfGuildInfo.reset();
}

// Clears the day's donations and the sign-up. Of the shop records only those with a listed id go:
// with ids 4 and 6, records of items 4 and 5 leave just 5.
void GuildModel::resetDay(const std::vector<std::int32_t>& dailyEntryIds) {
    const auto& own = selfInfo();
    own->arrDevote.clear();
    own->bSignup = false;
    std::erase_if(own->arrShopRec, [&](const GuildMemberVO::ShopRecord& record) {
        return std::ranges::find(dailyEntryIds, record.nitemid) != dailyEntryIds.end();
    });
}

// The membership push takes precedence over the own record. Without one, selfInfo() may create and
// cache that record, so this getter cannot be const.
std::int32_t GuildModel::ownGuildId() {
    return userGuildVO ? userGuildVO->nguilddbid : selfInfo()->nguilddbid;
}

// False as long as the player's data has not been loaded, whatever the id.
bool GuildModel::isSelf(PlayerId userId) const {
    return m_selfModel && m_selfModel->playerVO && m_selfModel->playerVO->dbID == userId;
}

} // namespace vexar
