/*
 * Drives the tutorial in a started client and observes it from outside. next() raises the guide
 * event, the client writes its step reports to the fake socket, and reports() decodes them from
 * there, while a listener gathers the menu buttons being enabled. Both reports() and enabled()
 * hand out only what is new since their last call.
 */
#include "mediators/guide/GuideClient.h"

#include "configs/GuideConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "protocol/guide.pb.h"
#include "support/FakeSocket.h"
#include "uis/guide/GuideWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace vexar::guidetest {
namespace {

constexpr std::uint16_t FRESH_TASK = 4257;

} // namespace

GuideClient::GuideClient() {
    EXPECT_TRUE(harness.startUp());
    // A constructor cannot use a fatal assertion, so a failed start returns here and leaves self
    // and gameSocket null.
    if (!harness.container()) {
        return;
    }
    gameSocket = &harness.connectFakeGameServer();
    self = harness.container()->find<SelfModel>();
    harness.container()->dispatcher().addEventListener(
        EnumEventType::ENABLE_CITYMENUBTN.name(), [this](const platform::Event& event) {
            if (const auto* name = event.dataAs<std::string>()) {
                m_enabled.push_back(*name);
            }
        });
    // Moves the read position past whatever was written during the start, so a test's first call
    // sees only its own steps.
    reports();
}

std::shared_ptr<GuideWnd> GuideClient::addOverlay() {
    const auto guide = cachedOrNewWindow<GuideWnd>();
    guide->initGuide(harness.container()->find<GuideConfig>()->dict);
    harness.viewManager()->addView(guide, TQViewManager::SYSINFO_LAYER);
    return guide;
}

void GuideClient::next(bool reshow) {
    harness.container()->dispatcher().dispatch(EnumEventType::NEXT_GUIDE, reshow);
}

std::vector<std::int32_t> GuideClient::reports() {
    std::vector<std::int32_t> steps;
    const auto& bytes = gameSocket->written();
    while (m_read + 4 <= bytes.size()) {
        // Both header fields are little-endian. The length counts the two id bytes but not itself:
        // a length of 6 means a body of 4 bytes and a step of 8 to the next frame.
        const std::size_t length = bytes[m_read] | (bytes[m_read + 1] << 8);
        const auto id = static_cast<std::uint16_t>(bytes[m_read + 2] | (bytes[m_read + 3] << 8));
        if (id == FRESH_TASK) {
            protocol::U2Channel_FrashTask report;
            EXPECT_TRUE(report.ParseFromArray(bytes.data() + m_read + 4, static_cast<int>(length - 2)));
            steps.push_back(report.ntask());
        }
        m_read += 2 + length;
    }
    return steps;
}

std::vector<std::string> GuideClient::enabled() {
    return std::exchange(m_enabled, {});
}

std::int32_t GuideClient::shownStep(const GuideWnd& guide) {
    // A clip without a parent is not on display, so its label is ignored and the step is 0.
    const std::string label = guide.clip()->parent() ? guide.clip()->currentLabel() : "";
    return label.starts_with("step") ? std::stoi(label.substr(4)) : 0;
}

PlayerVO& GuideClient::player() {
    return *self->playerVO;
}

std::shared_ptr<platform::MovieClip> GuideClient::arrow() {
    return harness.container()->find<platform::MovieClip>("mc_arrow");
}

} // namespace vexar::guidetest
