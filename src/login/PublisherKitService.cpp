/*
 * Carries out the login, top-up and level reports that both publisher kits share, leaving the
 * kit's own calls to the derived class. A login goes out through kitLogin and comes back through
 * onKitStatus, where the derived class uses hold, drop or quitToZones to change the one held
 * result that data and isLogined read. init must come first, since it sets the dispatcher that
 * quitToZones uses unchecked.
 */
#include "login/PublisherKitService.h"

#include "enums/EnumEventType.h"
#include "global/GlobalFunction.h"
#include "launcher/NativeExtension.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/native/ExtensionContext.h"

#include <array>
#include <utility>

namespace vexar {
namespace {

struct LevelStep {
    std::int32_t level;
    const char* step;
};

constexpr std::array<LevelStep, 8> kLevelSteps = {{
    {3, "2"},
    {5, "3"},
    {10, "4"},
    {20, "5"},
    {30, "6"},
    {50, "7"},
    {70, "8"},
    {90, "9"},
}};

} // namespace

PublisherKitService::PublisherKitService(std::shared_ptr<SelfModel> selfModel,
                                         std::shared_ptr<LoginModel> loginModel)
    : m_selfModel(std::move(selfModel)), m_loginModel(std::move(loginModel)) {}

std::string PublisherKitService::productID(std::int32_t id) {
    return PRODUCT_PREFIX + GlobalFunction::patchIntStr(id, 2);
}

std::optional<std::string> PublisherKitService::levelStep(std::int32_t code, std::int32_t level) {
    if (code == ROLE_CREATED) {
        return "1";
    }
    if (code != ROLE_LEVEL_UP) {
        return std::nullopt;
    }
    // Only an exact level matches: 10 gives "4", while 11 gives none.
    for (const auto& row : kLevelSteps) {
        if (row.level == level) {
            return row.step;
        }
    }
    return std::nullopt;
}

void PublisherKitService::init(platform::EventDispatcher& dispatcher) {
    m_dispatcher = &dispatcher;
    if (auto* native = kit()) {
        m_kitStatus = native->addEventListener(NativeExtension::STATUS, [this](const platform::Event& event) {
            if (const auto* status = event.as(NativeExtension::STATUS)) {
                onKitStatus(*status);
            }
        });
    } else {
        platform::logError("the publisher kit is not there: nobody can log in through it");
    }
    // Raised with or without a kit, so the zone screen is asked for even when nobody can log in.
    m_dispatcher->dispatch(EnumEventType::SHOW_ZONE);
}

void PublisherKitService::login() {
    // kit() also fetches the derived class's pointer from the launcher, and kitLogin uses that
    // pointer unchecked, so this test has to come before the call.
    if (!m_data && kit()) {
        kitLogin();
    }
}

void PublisherKitService::logout() {
    drop();
}

void PublisherKitService::pay(const ChargeVO& item) {
    if (!kit()) {
        return;
    }
    const std::string zone = currentZoneId();
    if (zone.empty()) {
        platform::logError("no zone is chosen, so the top-up of product " + std::to_string(item.id) +
                           " is not handed to the kit");
        return;
    }
    kitPay(Payment{zone, item.orderID, productID(item.id), item.name, item.price()});
}

void PublisherKitService::updateRoleData(std::int32_t code) {
    const auto& player = *m_selfModel->playerVO;
    const auto step = levelStep(code, player.level);
    // Unlike a payment, a report still goes out when no zone is chosen, with an empty server id.
    if (step && kit()) {
        kitLevelReport(*step, player.level, currentZoneId(), player.name);
    }
}

std::optional<nlohmann::json> PublisherKitService::parseLogin(const std::string& payload) {
    // With exceptions off, broken text yields a discarded value, which is no object, so it leaves
    // by the same path as an array or a number.
    auto login = nlohmann::json::parse(payload, nullptr, false);
    if (!login.is_object()) {
        platform::logWarning(
            "the publisher kit reported a login that is no JSON object; nobody is logged in");
        return std::nullopt;
    }
    return login;
}

void PublisherKitService::hold(nlohmann::json login) {
    // A new object each time, so a reader still holding an earlier result from data() keeps it
    // unchanged.
    m_data = std::make_shared<const nlohmann::json>(std::move(login));
}

void PublisherKitService::quitToZones() {
    // Dropped before the event, so its listeners already find isLogined false.
    drop();
    m_dispatcher->dispatch(EnumEventType::QUIT_GAME, false);
}

std::string PublisherKitService::currentZoneId() const {
    const auto& zone = m_loginModel->currZone();
    return zone ? std::to_string(zone->id) : std::string();
}

} // namespace vexar
