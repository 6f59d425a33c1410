/*
 * Carries the parts of a kit service that do not depend on the kit. Derived classes attach
 * handlers through onNamed, onStatus or onSignal, and those handlers change the login record with
 * hold, holdMember or drop and tell the client through raise, alert or quitToZones. The events go
 * out through the dispatcher given to init(), which therefore has to come first. Calls from the
 * client pass the checks here before they reach the derived kitLogin and kitPay.
 */
#include "login/kits/ChannelKitService.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/native/NativeExtensions.h"
#include "tqfw/util/ObjectPool.h"

#include <charconv>
#include <pugixml.hpp>
#include <utility>

namespace vexar {
namespace {

// What a kit is opened over when the launcher has no native extensions: none is there, so its
// calls go nowhere and it never reports.
class NoNativeExtensions final : public platform::NativeExtensions {
public:
    std::shared_ptr<platform::ExtensionContext> createExtensionContext(const std::string&) override {
        return nullptr;
    }
};

// The result is a view into the argument's characters, so that text must outlive it. For " 12 "
// the first kept index is 1 and the last is 2, which gives length 2; text of blanks alone gives an
// empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

ChannelKitService::ChannelKitService(std::shared_ptr<LoginModel> loginModel)
    : m_loginModel(std::move(loginModel)) {}

platform::NativeExtensions& ChannelKitService::launcherNatives() {
    static NoNativeExtensions none;
    auto* natives = GlobalConfig::g_Loader ? GlobalConfig::g_Loader->nativeExtensions() : nullptr;
    if (natives == nullptr) {
        platform::logError("the launcher has no native extensions: the platform kit is not there");
        return none;
    }
    return *natives;
}

std::optional<std::int32_t> ChannelKitService::xmlNumber(const std::string& xml, const char* element) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) {
        return std::nullopt;
    }
    // Searches the whole tree, not just the root's children, and stops at the first match.
    const auto node = document.find_node(
        [element](const pugi::xml_node& node) { return std::string_view(node.name()) == element; });
    if (!node) {
        return std::nullopt;
    }
    const auto text = trimmed(node.text().get());
    std::int32_t number = 0;
    // from_chars accepts no leading blanks, hence the trimming, and it stops quietly at the first
    // character that is no digit. The test of the end pointer therefore refuses "12abc", and the
    // error code refuses values beyond 32 bits. " -12 " gives -12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The order matters: raise() drops events while there is no dispatcher, and the handlers must be
// attached before the start calls can cause reports. The dispatcher is kept as a plain pointer, so
// it must outlive its use here.
void ChannelKitService::init(platform::EventDispatcher& dispatcher) {
    m_dispatcher = &dispatcher;
    listen();
    startCalls();
    raise(EnumEventType::SHOW_ZONE);
}

void ChannelKitService::login() {
    // A virtual call: a derived class may ask its kit or look inside the record instead of testing
    // that one exists.
    if (!isLogined()) {
        kitLogin();
    }
}

void ChannelKitService::pay(const ChargeVO& item) {
    const auto& zone = m_loginModel->currZone();
    if (!zone) {
        platform::logError("no zone is chosen, so the top-up of product " + std::to_string(item.id) +
                           " is not handed to the kit");
        return;
    }
    kitPay(item, *zone);
}

void ChannelKitService::onNamed(const std::string& report,
                                std::function<void(const std::string& data)> handler) {
    m_reports += kit().addEventListener(report, [handler = std::move(handler)](const platform::Event& event) {
        // A report without text still reaches the handler, with an empty string, so reports that
        // matter by name alone, such as a logout, are not lost.
        const auto* data = event.dataAs<std::string>();
        handler(data != nullptr ? *data : std::string());
    });
}

void ChannelKitService::onStatus(std::function<void(const platform::NativeStatus& status)> handler) {
    m_reports += kit().addEventListener(NativeExtension::STATUS,
                                        [handler = std::move(handler)](const platform::Event& event) {
                                            // Unlike onNamed, an event that carries no status is
                                            // skipped, because the handler needs a real one to
                                            // read.
                                            if (const auto* status = event.as(NativeExtension::STATUS)) {
                                                handler(*status);
                                            }
                                        });
}

void ChannelKitService::onSignal(std::function<void(const ChannelKit::Report& report)> handler) {
    m_reports += kit().sig().add(std::move(handler));
}

// Puts a new object in place instead of changing the old one, so a reader that still has the
// pointer from data() keeps an unchanged record.
void ChannelKitService::hold(nlohmann::json record) {
    m_data = std::make_shared<const nlohmann::json>(std::move(record));
}

void ChannelKitService::holdMember(const std::string& member, nlohmann::json value) {
    // Works on a copy, since the held record is const. Holding {"uid":1} and setting token to "x"
    // gives both members; a held value that is no object is replaced by a fresh one.
    auto record = m_data && m_data->is_object() ? *m_data : nlohmann::json::object();
    record[member] = std::move(value);
    hold(std::move(record));
}

void ChannelKitService::quitToZones() {
    raise(EnumEventType::QUIT_GAME, false);
}

void ChannelKitService::alert(const std::string& text) {
    // Before init() an alert is left out silently, whereas raise() logs the event it drops.
    if (m_dispatcher != nullptr) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(text);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
}

void ChannelKitService::raise(const platform::Event& event) {
    if (m_dispatcher == nullptr) {
        platform::logError("the platform kit raised " + event.type + " before it was started; dropped");
        return;
    }
    m_dispatcher->dispatchEvent(event);
}

std::int32_t ChannelKitService::currentZoneId() const {
    const auto& zone = m_loginModel->currZone();
    return zone ? zone->id : 0;
}

} // namespace vexar
