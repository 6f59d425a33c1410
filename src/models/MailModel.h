// The mail box's list: the server's notices and the arena reward and title salary mails that the
// client builds from the player's state, newest first. A refresh rebuilds the local mails at most every 30 s
// (unless forced) and checks the notices at most every 3 s: the language's small version file
// first, the notice file only when that version text grows. The ids of read mails are kept in
// the account's own local store, so the read marks survive a restart. Every refresh ends with
// UPDATE_MAILBOX; CHECK_NOTIFY refreshes. A model bean; quitGame forgets the account.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/anim/Animatable.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EventDispatcher;
class Juggler;
class ListCollection;
class WallClock;
} // namespace platform

namespace pugi {
class xml_document;
}

namespace vexar {

class ArenaModel;
class Cookie;
class HTTPLoader;
class LoginModel;
class MailVO;
class PingModel;
class PVPAwardConfig;
class SelfModel;

class MailModel : public platform::Bean,
                  public platform::Animatable,
                  public std::enable_shared_from_this<MailModel> {
public:
    static constexpr std::int32_t MAIL_ARENA = 2147483647;
    static constexpr std::int32_t MAIL_TITLE_SALARY = 2147483646;
    static constexpr std::int64_t LOCAL_CHECK_MS = 30000;
    static constexpr std::int64_t NOTICE_CHECK_MS = 3000;
    // The account store is this followed by the account id.
    static constexpr const char* STORE_PREFIX = "Korrabat";
    static constexpr const char* STORE_KEY = "mail";

    // The local zone of the title salary's 05:00 is the clock's; the system's when null.
    explicit MailModel(std::shared_ptr<const platform::WallClock> clock = nullptr);
    ~MailModel() override;

    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;
    void postConstruct() override;
    // The model's running clock moves with the frames.
    void advanceTime(double seconds) override;

    // Refreshes the list; UPDATE_MAILBOX follows, at once or when the notice check ends.
    void getAllMail(bool force = false);
    // Writes the ids of the read mails to the account store; with none read nothing is written.
    void saveMailState();
    // Forgets the account: the list, the check times, the notice version and the store.
    void quitGame();

    // The mail at a list position, or null for a position the list does not have.
    std::shared_ptr<MailVO> mailAt(std::int32_t index) const;
    // The mails in list order.
    std::vector<std::shared_ptr<MailVO>> mails() const;

    // Holds std::shared_ptr<MailVO>; the mail box shows this very list.
    const std::shared_ptr<platform::ListCollection> lstMail;

private:
    void loadReadIds();
    void rebuildArenaMail();
    void alertMissingArenaAward(const std::string& date, std::int32_t rank);
    void rebuildTitleMail();
    void checkNotices();
    void onVersion(const std::string& version);
    void onNotices(std::vector<std::uint8_t> bytes);
    void takeNotices(const pugi::xml_document& document);
    void keepOnlyLocalMails();
    void sortByTime();
    std::int32_t indexOf(std::int32_t id) const;
    void removeMail(std::int32_t id);
    // Today's hour:00:00 in the local zone once reached by the server time, else yesterday's.
    std::string dateOfLast(std::int32_t hour) const;
    std::shared_ptr<Cookie> accountStore();
    void announce();

    std::shared_ptr<const platform::WallClock> m_clock;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<platform::Juggler> m_juggler;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<PVPAwardConfig> m_pvpAwardConfig;
    double m_nowMs = 0;
    double m_lastLocalCheck = -1;
    double m_lastNoticeCheck = -1;
    std::optional<std::string> m_noticeVersion;
    // The date and rank of the arena reward whose missing table row was last reported.
    std::string m_missingArenaAward;
    std::vector<std::string> m_readIds;
    std::unique_ptr<HTTPLoader> m_versionLoader;
    std::unique_ptr<HTTPLoader> m_noticeLoader;
    std::shared_ptr<Cookie> m_accountStore;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Mail, "MailModel", [this] { quitGame(); });
};

} // namespace vexar
