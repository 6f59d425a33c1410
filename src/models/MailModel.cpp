/*
 * Fills the mailbox from two sources: reward mails worked out from the player's state, and notices
 * downloaded from the notice server. CHECK_NOTIFY leads to getAllMail, which rebuilds the reward
 * mails and asks for the notice version, each at its own interval. A newer version starts a second
 * download; its notices replace the listed ones, then the list is sorted, the read ids are saved
 * and UPDATE_MAILBOX is raised. Both kinds share lstMail and are told apart by id: those below
 * NoticeFile::FIRST_RESERVED_ID are treated as notices. Read marks are kept in a store per
 * account.
 */
#include "models/MailModel.h"

#include "common/MessageVO.h"
#include "configs/PVPAwardConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/ILauncher.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/ArenaModel.h"
#include "models/NoticeFile.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/PVPAwardVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/anim/Juggler.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/time/CivilDate.h"
#include "platform/time/Clock.h"
#include "platform/ui/ListCollection.h"
#include "services/HTTPLoader.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/Cookie.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

constexpr std::int32_t SALARY_HOUR = 5;
// The arena's daily rank reward is dated at this hour.
constexpr std::int32_t ARENA_REWARD_HOUR = 22;
constexpr double SECONDS_PER_DAY = 86400;

// Empty pieces are skipped, so ",3,,12" gives "3" and "12". When no comma is left, the position
// becomes the text's size, and start then passes the size and ends the loop.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = std::min(text.find(',', start), text.size());
        if (comma > start) {
            ids.push_back(text.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return ids;
}

std::string joinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) {
        joined += (joined.empty() ? "" : ",") + id;
    }
    return joined;
}

// The date days after 1970-01-01, at the hour.
std::string dateText(std::int64_t days, std::int32_t hour) {
    const platform::CivilDate date = platform::civilFromDays(days);
    char text[96];
    // The zero padding matters: sortByTime compares these texts character by character, which
    // matches the order in time only while the fields have fixed widths.
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:00:00", static_cast<long long>(date.year), date.month,
                  date.day, hour);
    return text;
}

} // namespace

MailModel::MailModel(std::shared_ptr<const platform::WallClock> clock)
    : lstMail(std::make_shared<platform::ListCollection>()),
      m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {}

MailModel::~MailModel() = default;

void MailModel::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_juggler);
    injector.inject(m_selfModel);
    injector.inject(m_loginModel);
    injector.inject(m_pingModel);
    injector.inject(m_arenaModel);
    injector.inject(m_pvpAwardConfig);
}

void MailModel::wire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::CHECK_NOTIFY, [this] { getAllMail(); });
}

// The juggler drives advanceTime, and with it the check intervals. shared_from_this needs an
// owning shared_ptr, so this cannot move into the constructor.
void MailModel::postConstruct() { m_juggler->add(shared_from_this()); }

// This counts the time handed in, not the device's clock, so setting the clock does not disturb
// the intervals.
void MailModel::advanceTime(double seconds) { m_nowMs += seconds * 1000; }

void MailModel::getAllMail(bool force) {
    // An empty list means the start or a quit, when the marks of the current account have to be
    // read before takeNotices looks into them.
    if (lstMail->length() == 0) {
        loadReadIds();
    }
    // A negative time stands for "not checked yet". force skips the interval of the reward mails
    // only; the notices keep theirs.
    if (force || m_lastLocalCheck < 0 || m_nowMs - m_lastLocalCheck > LOCAL_CHECK_MS) {
        m_lastLocalCheck = m_nowMs;
        rebuildArenaMail();
        rebuildTitleMail();
        sortByTime();
    }
    if (m_lastNoticeCheck < 0 || m_nowMs - m_lastNoticeCheck > NOTICE_CHECK_MS) {
        m_lastNoticeCheck = m_nowMs;
        // checkNotices takes over the announcing, since the list may still change when a download
        // ends.
        checkNotices();
    } else {
        announce();
    }
}

void MailModel::saveMailState() {
    // The ids are collected anew from the listed mails, so those of mails that are gone drop out
    // of the store at the next write.
    m_readIds.clear();
    for (const auto& mail : mails()) {
        if (mail->bRead) {
            m_readIds.push_back(std::to_string(mail->id));
        }
    }
    // With no read mail nothing is written, and a record stored earlier stays as it is.
    if (m_readIds.empty()) {
        return;
    }
    if (const auto store = accountStore()) {
        store->put(STORE_KEY, nlohmann::json{{"data", joinIds(m_readIds)}});
    }
}

void MailModel::quitGame() {
    // -1 makes the next getAllMail run the check at once, whatever the interval; the same holds
    // for the notices below.
    m_lastLocalCheck = -1;
    m_missingArenaAward.clear();
    m_lastNoticeCheck = -1;
    // Forgotten together with the list: the next version answer is compared with no held version,
    // so the notices can come again into the emptied list.
    m_noticeVersion.reset();
    // The store is bound to one account's id, so the next account has to open its own.
    m_accountStore.reset();
    m_versionLoader.reset();
    m_noticeLoader.reset();
    lstMail->removeAll();
}

std::shared_ptr<MailVO> MailModel::mailAt(std::int32_t index) const {
    if (index < 0 || index >= lstMail->length()) {
        return nullptr;
    }
    const auto* mail = lstMail->itemAs<std::shared_ptr<MailVO>>(index);
    return mail ? *mail : nullptr;
}

std::vector<std::shared_ptr<MailVO>> MailModel::mails() const {
    std::vector<std::shared_ptr<MailVO>> all;
    for (std::int32_t i = 0; i < lstMail->length(); ++i) {
        all.push_back(mailAt(i));
    }
    return all;
}

void MailModel::loadReadIds() {
    m_readIds.clear();
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    const auto store = accountStore();
    const auto record = store ? store->get(STORE_KEY) : std::nullopt;
    if (!record) {
        return;
    }
    // A record whose data is missing or is not a string leaves no read ids.
    const auto data = record->find("data");
    if (data != record->end() && data->is_string()) {
        m_readIds = splitIds(data->get<std::string>());
    }
}

// Built while the player has a rank of the last daily ranking whose reward is not taken. Its date
// moves on at 22:00, which rebuilds it and marks it unread: a new day's reward. A rank that no row
// of the reward table covers is said once per date and rank (the alert is a fixed text that no
// edition's texts hold a key for): a new mail is then left out, a listed one keeps its rewards.
void MailModel::rebuildArenaMail() {
    const auto& player = m_selfModel->playerVO;
    const std::int32_t rank = m_arenaModel->lastRank;
    if (!player || player->bAwardPKRank || rank <= 0) {
        removeMail(MAIL_ARENA);
        return;
    }
    const std::string date = dateOfLast(ARENA_REWARD_HOUR);
    const std::int32_t index = indexOf(MAIL_ARENA);
    const auto mail = index >= 0 ? mailAt(index) : std::make_shared<MailVO>();
    // Within one reward day the mail is left alone, which keeps its read mark and the rank it was
    // written with. A mail just made has no date yet and passes on.
    if (mail->time == date) {
        return;
    }
    mail->id = MAIL_ARENA;
    mail->time = date;
    mail->title = GlobalString::MAIL_ARENA_TITLE;
    mail->content = GlobalString::generateString(GlobalString::MAIL_ARENA_CONTENT, rank);
    mail->bRead = false;
    const auto award = m_pvpAwardConfig->getAward(rank);
    if (award) {
        mail->vecAttach.clear();
        // The three gifts are added in this order, also with a count of 0.
        for (const auto& [type, count] : {std::pair{EnumGiftType::HONOR, award->honor},
                                          std::pair{EnumGiftType::PRESTIGE, award->prestige},
                                          std::pair{EnumGiftType::SILVER, award->silver}}) {
            auto gift = std::make_shared<GiftItemVO>();
            gift->type = type;
            gift->count = count;
            mail->vecAttach.push_back(std::move(gift));
        }
    } else {
        alertMissingArenaAward(date, rank);
    }
    if (index >= 0) {
        // The listed mail was changed in place, so the list has to be told that this item is
        // different.
        lstMail->updateItemAt(index);
    } else if (award) {
        lstMail->addItem(mail);
    }
}

void MailModel::alertMissingArenaAward(const std::string& date, std::int32_t rank) {
    // A new mail without rewards is not listed, so each later check comes here again with the same
    // date and rank; the remembered text holds back the repeated alert.
    std::string reported = date + " " + std::to_string(rank);
    if (reported == m_missingArenaAward) {
        return;
    }
    m_missingArenaAward = std::move(reported);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init("未找到排名" + std::to_string(rank) + "相应的竞技场奖励");
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

// Built while the player holds a title whose salary of today is not taken; its date moves on at
// 05:00, which gives it a new text but leaves its read mark.
void MailModel::rebuildTitleMail() {
    const auto& player = m_selfModel->playerVO;
    if (!player || !player->title || player->bAwardTitle) {
        removeMail(MAIL_TITLE_SALARY);
        return;
    }
    // Before 05:00 local time this still gives the day before, so a listed mail stays unchanged
    // until then.
    const std::string date = dateOfLast(SALARY_HOUR);
    const std::int32_t index = indexOf(MAIL_TITLE_SALARY);
    const auto mail = index >= 0 ? mailAt(index) : std::make_shared<MailVO>();
    if (mail->time == date) {
        return;
    }
    mail->id = MAIL_TITLE_SALARY;
    mail->time = date;
    mail->title = GlobalString::MAIL_RANK_TITLE;
    mail->content = GlobalString::generateString(GlobalString::MAIL_RANK_CONTENT,
                                                 platform::escapeMarkup(player->title->name));
    auto salary = std::make_shared<GiftItemVO>();
    salary->type = EnumGiftType::SILVER;
    salary->count = player->title->salary;
    // Assigned, not appended: the same mail is rebuilt on later days and would otherwise gather
    // one salary after another.
    mail->vecAttach = {salary};
    if (index < 0) {
        lstMail->addItem(mail);
    } else {
        lstMail->updateItemAt(index);
    }
}

void MailModel::checkNotices() {
    platform::HttpClient* http = GlobalConfig::g_Loader ? GlobalConfig::g_Loader->httpClient() : nullptr;
    // In audit mode, or with no HTTP client or notice server, the mailbox shows the reward mails
    // alone and is announced right away.
    if (GlobalConfig::g_bForAudit || !http || GlobalConfig::g_noticeServer.empty()) {
        announce();
        return;
    }
    m_versionLoader = std::make_unique<HTTPLoader>(
        *http,
        [this](const HTTPLoader::Answer& answer) {
            if (const auto* record = std::get_if<HTTPLoader::ResultRecord>(&answer)) {
                if (const auto* text = std::get_if<std::string>(&record->resultData)) {
                    onVersion(*text);
                }
            }
        },
        [](const HTTPLoader::ErrorRecord&) {});
    m_versionLoader->load(GlobalConfig::g_noticeServer + NoticeFile::pathsFor(GlobalConfig::g_language).version);
}

void MailModel::onVersion(const std::string& version) {
    if (!NoticeFile::isNewer(m_noticeVersion, version)) {
        announce();
        return;
    }
    m_noticeVersion = version;
    platform::HttpClient* http = GlobalConfig::g_Loader ? GlobalConfig::g_Loader->httpClient() : nullptr;
    if (!http) {
        return;
    }
    // A second loader is needed because this runs inside the callback of m_versionLoader, which
    // must not be replaced while it is calling.
    m_noticeLoader = std::make_unique<HTTPLoader>(
        *http,
        [this](const HTTPLoader::Answer& answer) {
            if (const auto* record = std::get_if<HTTPLoader::ResultRecord>(&answer)) {
                if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&record->resultData)) {
                    onNotices(*bytes);
                }
            }
        },
        [](const HTTPLoader::ErrorRecord&) {});
    // Set before load, because the callback above takes only a byte vector and passes over a text
    // result.
    m_noticeLoader->dataFormat(HTTPLoader::DataFormat::Binary);
    m_noticeLoader->load(GlobalConfig::g_noticeServer + NoticeFile::pathsFor(GlobalConfig::g_language).notices +
                         version);
}

void MailModel::onNotices(std::vector<std::uint8_t> bytes) {
    const auto document = GlobalFunction::getXMLFromByteArray(&bytes);
    if (!document) {
        return;
    }
    takeNotices(*document);
    // The order counts: saving after the new notices are in keeps only ids still listed, and
    // announcing last lets the listeners find the finished list.
    sortByTime();
    saveMailState();
    announce();
}

void MailModel::takeNotices(const pugi::xml_document& document) {
    // The old notices go first, so one that the new file no longer shows disappears; the reward
    // mails stay.
    keepOnlyLocalMails();
    const auto& player = m_selfModel->playerVO;
    const auto& zone = m_loginModel->currZone();
    // An unknown zone or player counts as 0 in the choice of visible notices.
    const NoticeFile::Reader reader{NoticeFile::deviceClass(GlobalConfig::g_Platform), zone ? zone->id : 0,
                                    player ? player->vipLevel : 0, player ? player->level : 0};
    for (const auto& notice : NoticeFile::visibleNotices(document, reader)) {
        const std::int32_t index = indexOf(notice.id);
        const auto mail = index >= 0 ? mailAt(index) : std::make_shared<MailVO>();
        mail->id = notice.id;
        mail->time = notice.time;
        mail->title = notice.title;
        mail->content = notice.content;
        // The listed notices were just removed, so a read mark returns through m_readIds. The
        // first half keeps the mark of a mail that is still listed under this id.
        mail->bRead = mail->bRead || std::ranges::find(m_readIds, std::to_string(notice.id)) != m_readIds.end();
        if (index < 0) {
            lstMail->addItem(mail);
        }
    }
}

void MailModel::keepOnlyLocalMails() {
    // Runs from the end, because removing an item moves the later ones down and a forward loop
    // would skip one.
    for (std::int32_t i = lstMail->length() - 1; i >= 0; --i) {
        if (mailAt(i)->id < NoticeFile::FIRST_RESERVED_ID) {
            lstMail->removeItemAt(i);
        }
    }
}

void MailModel::sortByTime() {
    auto sorted = mails();
    // Newest first, by comparing the texts: 05:00 of one day comes before 22:00 of the day before.
    // Mails of equal time keep their order.
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a->time > b->time; });
    // Each item is wrapped as a std::shared_ptr<MailVO>, the type that mailAt asks the list for.
    std::vector<std::any> items(sorted.begin(), sorted.end());
    lstMail->setData(std::move(items));
}

std::int32_t MailModel::indexOf(std::int32_t id) const {
    for (std::int32_t i = 0; i < lstMail->length(); ++i) {
        if (mailAt(i)->id == id) {
            return i;
        }
    }
    return -1;
}

void MailModel::removeMail(std::int32_t id) {
    const std::int32_t index = indexOf(id);
    if (index >= 0) {
        lstMail->removeItemAt(index);
    }
}

std::string MailModel::dateOfLast(std::int32_t hour) const {
    // Until the server's time is known it is NaN, and the device's clock stands in for it.
    const double serverTime = std::isnan(m_pingModel->serverTime()) ? m_clock->nowSeconds() : m_pingModel->serverTime();
    const double local = serverTime + m_clock->utcOffsetMinutes(serverTime) * 60.0;
    auto day = static_cast<std::int64_t>(std::floor(local / SECONDS_PER_DAY));
    // For hour 22 the limit is 79200 seconds: at 21:59:59 on day 10 the 79199 seconds are below it
    // and the result is day 9 at 22:00, while at 22:00:00 it is day 10.
    if (local - static_cast<double>(day) * SECONDS_PER_DAY < hour * 3600.0) {
        --day;
    }
    return dateText(day, hour);
}

// The account id comes from the server; the store folder turns any store name into a file name
// inside the storage folder.
std::shared_ptr<Cookie> MailModel::accountStore() {
    // The first call fixes the store's name until quitGame, so the player's record should be there
    // by then; with no player the name is the prefix alone.
    if (!m_accountStore) {
        const auto& player = m_selfModel->playerVO;
        m_accountStore = std::make_shared<Cookie>(STORE_PREFIX + (player ? player->snsID : std::string()), 0);
    }
    return m_accountStore;
}

void MailModel::announce() { m_dispatcher->dispatch(EnumEventType::UPDATE_MAILBOX); }

} // namespace vexar
