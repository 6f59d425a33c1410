// The one holder of what the client knows about guilds: the guild list, the player's membership
// and applications, the own guild's record, members, applicants and buildings, and the guild
// event log with its display texts. Answer commands and pushes write it; the guild windows, the
// city hub and its chat panel read it. It talks to no server and opens no window; it raises
// UPDATE_GUILDMEMBER (1 members, 0 applicants), UPDATE_GUILDINFO and UPDATE_GUILDLIST.
#pragma once

#include "global/NewLoginHooks.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Bean.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}

namespace protocol {
class msgGuildEvent;
class msgGuildInfo;
class msgGuildMember;
class msgUserGuildMember;
} // namespace protocol

namespace platform {
class EventDispatcher;
class ListCollection;
class WallClock;
} // namespace platform

namespace vexar {

class GuildBuildVO;
class GuildConfig;
class GuildEventVO;
class GuildInfoVO;
class GuildMemberVO;
class PilotConfig;
class SelfModel;
class UserGuildVO;

class GuildModel : public platform::Bean {
public:
    using MemberList = std::vector<std::shared_ptr<GuildMemberVO>>;
    using GuildList = std::vector<std::shared_ptr<GuildInfoVO>>;
    using Memberships = google::protobuf::RepeatedPtrField<protocol::msgUserGuildMember>;
    // One slot per building type: 0 hall, 1 supplies, 2 shop, 3 battleship, 4 unused.
    static constexpr std::size_t BUILD_SLOTS = 5;
    static constexpr std::int32_t HALL = 0;
    static constexpr std::int32_t JUNXU = 1;
    static constexpr std::int32_t SHOP = 2;
    static constexpr std::int32_t SHIP = 3;

    // The clock gives the device's time zone for the event times; the system's by default.
    explicit GuildModel(std::shared_ptr<const platform::WallClock> clock = nullptr);
    ~GuildModel() override;

    void inject(platform::Injector& injector) override;

    // The own guild's record: made empty at the first read, then filled in place, never replaced.
    const std::shared_ptr<GuildInfoVO>& selfGuildInfo();
    // The player's own member record; never null. Without one cached: the member list's entry of
    // the player when the list holds him, else a new empty record, which takes the guild and the
    // role of the membership until a member list holding the player comes.
    const std::shared_ptr<GuildMemberVO>& selfInfo();
    // Replaces the cached own record; null clears the cache.
    void setSelfInfo(std::shared_ptr<GuildMemberVO> record);
    // The building of the slot, or null for an empty slot or a type outside 0 to 4 (logged).
    std::shared_ptr<GuildBuildVO> build(std::int32_t type) const;
    // Fills the slot of the building's type; a type outside 0 to 4 is logged and dropped.
    void setBuild(std::int32_t type, std::shared_ptr<GuildBuildVO> building);

    // The guild's record from the server's (guidvo looked up by level); rank, score rank, applied
    // flag and war rank stay.
    void setUserGuidInfo(GuildInfoVO& target, const protocol::msgGuildInfo& message) const;
    // A member message into a record; the shop counts, the sign-in and the troop stay.
    void setMemberInfo(GuildMemberVO& target, const protocol::msgGuildMember& message) const;
    // Rebuilds the membership and the applications from the membership push.
    void updateGuildMember(const Memberships& entries);
    // Marks the guilds of the list the player has applied to, then raises UPDATE_GUILDLIST.
    void updateGuildList();
    void sortMembers();
    // Adds or updates a member; while no member list has come, only takes him off the applicants.
    void addOrUpdateMember(const protocol::msgGuildMember& message);
    // Adds or updates an applicant (making the list), then raises UPDATE_GUILDMEMBER 0.
    void addOrUpdateApplicant(const protocol::msgGuildMember& message);
    // From the applicants, else from the members (one fewer in the own guild's count).
    void removeMemberOrApplicant(PlayerId userId);
    // Whether the member (1) or applicant (0) list of this membership has come from the server.
    bool listReceived(std::int32_t type) const;
    // Takes the whole member (1) or applicant (0) list the server sent. Applicants pushed before
    // the first applicant list and missing from it stay behind it.
    void takeList(std::int32_t type, std::shared_ptr<MemberList> list);
    // One event line at the end of the log or at its front (the log made when there is none).
    void addEvent(const protocol::msgGuildEvent& event, bool atEnd);

    // Forgets the player's guild: on leaving it, being expelled or the guild's dismissal. The
    // member and applicant lists are emptied in place, for the windows holding them, and count as
    // not received. The guild list, the own guild's record and the buildings stay.
    void quitGuild();
    // Forgets everything of the account, on quitting to the login screen, so the next account
    // starts as after start-up.
    void quitGame();
    // The daily records of the own record go back at the day's change: the donations, the
    // sign-in, and the purchases of entries limited per day (those ids given).
    void resetDay(const std::vector<std::int32_t>& dailyEntryIds);

    // The own guild's id: the membership's, else the own record's.
    std::int32_t ownGuildId();
    // Whether the user id is the player's.
    bool isSelf(PlayerId userId) const;
    // The event time as the device's local date and time in the client's language.
    std::string eventTime(std::uint32_t seconds) const;

    std::shared_ptr<GuildList> vecGuild;
    GuildList vecSourceGuild;
    std::shared_ptr<UserGuildVO> userGuildVO;
    std::vector<std::shared_ptr<UserGuildVO>> appliedGuildVec;
    // Null until the member list of this membership comes.
    std::shared_ptr<MemberList> memberVec;
    // Null until the applicant list or an applicant push of this membership comes.
    std::shared_ptr<MemberList> applicantVec;
    bool bInGuild = false;
    // Holds std::shared_ptr<GuildEventVO>, newest first; null until loaded.
    std::shared_ptr<platform::ListCollection> lstGuildEvent;
    double lastGetListTime = 0;
    std::array<std::shared_ptr<GuildBuildVO>, BUILD_SLOTS> vecBuild;
    // The pieces of the member (1) and applicant (0) lists gathered until their last piece, by
    // player, in arrival order.
    std::map<std::int32_t, MemberList> gathering;
    // The guild list gathered until its last piece, in arrival order.
    GuildList listGathering;

private:
    void fillFromMembership(GuildMemberVO& record) const;
    void fillEventText(GuildEventVO& line, std::int32_t type, const std::vector<std::string>& parts);
    std::string pilotIcon(std::int32_t pilotId) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<GuildConfig> m_guildConfig;
    std::shared_ptr<const platform::WallClock> m_clock;
    std::shared_ptr<GuildInfoVO> m_selfGuildInfo;
    std::shared_ptr<GuildMemberVO> m_selfInfo;
    bool m_applicantsReceived = false;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Guild, "GuildModel", [this] { quitGame(); });
};

} // namespace vexar
