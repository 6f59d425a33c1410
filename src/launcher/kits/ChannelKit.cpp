/*
 * Joins the channel kits to the launcher in both directions: getters ask the native side and
 * reduce its answer to a plain text or flag, while incoming statuses are routed by the delivery
 * the kit chose at construction.
 */
#include "launcher/kits/ChannelKit.h"

#include "platform/log/Log.h"

namespace vexar {

ChannelKit::ChannelKit(platform::NativeExtensions& extensions, const std::string& extensionId,
                       Delivery delivery)
    : NativeExtension(extensions, extensionId), m_delivery(delivery), m_sig("sig of " + extensionId) {}

std::string ChannelKit::askText(const std::string& functionName) {
    const auto answer = ask(functionName);
    const auto* text = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return text != nullptr ? *text : std::string();
}

bool ChannelKit::askFlag(const std::string& functionName) {
    const auto answer = ask(functionName);
    // An answer of another type gives null here, so the text "true" reads as false.
    const auto* flag = answer ? std::get_if<bool>(&*answer) : nullptr;
    return flag != nullptr && *flag;
}

void ChannelKit::onNativeStatus(const platform::NativeStatus& status) {
    if (m_delivery == Delivery::StatusEvents) {
        dispatch(STATUS, status);
    } else if (status.code == SIGNAL_CODE) {
        // Under NamedEvents the signal code is taken out first and never raised as a named event.
        raiseSignal(status.level);
    } else {
        dispatch(status.code, status.level);
    }
}

void ChannelKit::raiseSignal(const std::string& level) {
    // Parsing with exceptions off turns malformed text into a value that is no object, which the
    // check below rejects.
    auto report = nlohmann::json::parse(level, nullptr, false);
    const auto type = report.is_object() ? report.find("type") : report.end();
    if (!report.is_object() || type == report.end() || !type->is_string()) {
        // The report may carry the login's token, so it is not written out.
        platform::logWarning(
            "a kit reported through its signal something that is no report of a type; ignored");
        return;
    }
    const auto data = report.find("data");
    // Data is optional: {"type":"onLogout"} is raised with a JSON null.
    m_sig.dispatch(Report{type->get<std::string>(), data == report.end() ? nlohmann::json() : *data});
}

} // namespace vexar
