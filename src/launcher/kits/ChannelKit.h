// The common part of the wrappers of the Chinese editions' store and channel kits. Each kit
// reports in its own way, fixed for the kit: as status events (a code and a level text, raised
// again unchanged as NativeExtension::STATUS), or as named events whose name is the report's
// and whose data is the report's text (a std::string), and some kits also through their signal
// sig(), whose reports carry a type and a data value. On the native side a signal report is the
// status code "sig" with a JSON object {"type": text, "data": any} as its level. Getters of the
// kit (its logged-in user, its session) are asked through the extension and answer at once.
#pragma once

#include "launcher/NativeExtension.h"
#include "platform/signal/Signal.h"

#include <nlohmann/json.hpp>
#include <string>

namespace vexar {

class ChannelKit : public NativeExtension {
public:
    // One report of the kit's signal.
    struct Report {
        std::string type;
        nlohmann::json data;
    };

    static constexpr const char* SIGNAL_CODE = "sig";

    platform::Signal<const Report&>& sig() { return m_sig; }

protected:
    enum class Delivery {
        StatusEvents,
        // Named events, and signal reports under SIGNAL_CODE.
        NamedEvents,
    };

    ChannelKit(platform::NativeExtensions& extensions, const std::string& extensionId, Delivery delivery);

    // A getter's text; the empty text when the kit answers none or no text.
    std::string askText(const std::string& functionName);
    // A getter's flag; false when the kit answers none or no flag.
    bool askFlag(const std::string& functionName);

private:
    void onNativeStatus(const platform::NativeStatus& status) override;
    void raiseSignal(const std::string& level);

    Delivery m_delivery;
    platform::Signal<const Report&> m_sig;
};

} // namespace vexar
