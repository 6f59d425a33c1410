/*
 * Builds the part of the client that a kit service needs and turns its traffic into values a test
 * can compare. The constructor sets the global platform settings and the local store, puts the
 * tables into the container, and only then adds the login model and chooses zone 5. Signals played
 * into a fake kit reach the service under test, and the events it raises on the container's
 * dispatcher land in the log, from which the alert texts are read. The global settings stay as the
 * last test left them, while the store is detached at the end.
 */
#include "KitFixture.h"

#include "common/MessageVO.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/kits/KitSettings.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "platform/store/StoreFolder.h"
#include "services/ids/PayIds.h"
#include "support/ZlibXmlBuilder.h"
#include "tqfw/util/Cookie.h"

namespace kittest {

using vexar::EnumEventType;
using vexar::GlobalConfig;
using vexar::KitSettings;

KitTables::KitTables(std::string_view serverList)
    : m_serverList(testsupport::ZlibXmlBuilder::compress(serverList)),
      m_levels(testsupport::ZlibXmlBuilder::compress("<exps/>")) {}

// The pointers lead into this object's own members and are valid only as long as it lives. A
// loader other than these two gets null.
const std::vector<std::uint8_t>* KitTables::content(std::string_view loader) const {
    if (loader == vexar::LoginModel::LOADER) {
        return &m_serverList;
    }
    return loader == vexar::VexarExpConfig::LOADER ? &m_levels : nullptr;
}

// Only the event types listed here are recorded. A test that expects another type, or wants to
// prove its absence, needs it added to this list.
KitFixture::KitFixture(const std::string& platformKey)
    : events(container.dispatcher(),
             {EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name(),
              EnumEventType::SHOW_ALERT.name(), EnumEventType::SHOW_WAIT.name(),
              EnumEventType::REMOVE_WAIT.name(), EnumEventType::REMOVE_LOGIN.name(),
              EnumEventType::UPDATE_CURR_ZONE.name(), vexar::EnumProto::U2CHANEL_NMID_GooglePay.name()}) {
    GlobalConfig::g_Platform = platformKey;
    GlobalConfig::g_Loader = &launcher;
    GlobalConfig::g_bForAudit = false;
    vexar::Cookie::setup(std::make_shared<platform::StoreFolder>(folder.path()), wallClock);
    container.addBean(
        platform::BeanAddition::as<vexar::TableSource>(std::make_shared<KitTables>(SERVER_LIST)));
    loginModel = std::make_shared<vexar::LoginModel>(wallClock);
    container.addBean(platform::BeanAddition::of(loginModel));
    // Every zone shows, whatever account type the edition starts with.
    const auto editionType = loginModel->type;
    // The zone list is computed while the type is empty and kept after the type is restored, so
    // the order of these three steps matters.
    loginModel->type.clear();
    loginModel->zones = loginModel->getOpenedZones();
    loginModel->type = editionType;
    chooseZone(5);
    selfModel = std::make_shared<vexar::SelfModel>();
    // The fixture does not add the self model to the container, so its set-up step is called
    // directly.
    selfModel->postConstruct();
}

KitFixture::~KitFixture() {
    // The store is static and points at this test's temporary folder and clock; it is released
    // here, before those members are destroyed.
    vexar::Cookie::setup(nullptr, nullptr);
}

void KitFixture::chooseZone(std::int32_t id) {
    auto zone = loginModel->getZone(id);
    // A failed assertion leaves only this function: the current zone stays as it was and the
    // caller carries on.
    ASSERT_NE(zone, nullptr) << "zone " << id;
    loginModel->currZone(std::move(zone));
}

// All signals share the one event name "sig"; the real type sits in the text. A logout without
// data, for example, travels as {"data":null,"type":"onLogout"}.
void playSignal(platform::FakeExtensionContext& kit, const std::string& type, const nlohmann::json& data) {
    kit.play("sig", nlohmann::json{{"type", type}, {"data", data}}.dump());
}

// Rounding keeps fractional prices exact: 0.29 * 100 is slightly below 29 and would be cut to 28
// by a plain cast. Name, gain and order id are the same for each product.
vexar::ChargeVO KitFixture::product(std::int32_t id, double rmb) {
    vexar::ChargeVO item;
    item.id = id;
    // The table's price in hundredths.
    item.rmb = static_cast<std::int32_t>(std::lround(rmb * 100));
    item.name = "60 Gold";
    item.gain = 600;
    item.orderID = "ord-1";
    return item;
}

std::vector<std::string> KitFixture::alertTexts() const {
    std::vector<std::string> texts;
    for (const auto& entry : events.entries()) {
        // The pointer form of any_cast gives null for events with other data instead of throwing;
        // the second check skips an empty message pointer.
        if (const auto* alert = std::any_cast<std::shared_ptr<vexar::MessageVO>>(&entry.data);
            alert && *alert) {
            texts.push_back((*alert)->message);
        }
    }
    return texts;
}

} // namespace kittest
