// The whole client started for the tutorial's tests: a fake game server connected, so that the
// step reports go out, the guide overlay made as the city entry makes it, and the reports read
// back from the frames the client wrote.
#pragma once

#include "support/client/ClientHarness.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class MovieClip;
}

namespace testsupport {
class FakeSocket;
}

namespace vexar {

class GuideWnd;
class PlayerVO;
class SelfModel;

namespace guidetest {

class GuideClient {
public:
    // Started, with the game server connected; fails the test when the client does not start.
    GuideClient();

    // The overlay, made, given the step table and put on the system-information layer.
    std::shared_ptr<GuideWnd> addOverlay();
    void next(bool reshow = false);
    // The steps reported to the game server since the last call, in order.
    std::vector<std::int32_t> reports();
    // The menu buttons the city was told to enable since the last call.
    std::vector<std::string> enabled();
    // The step the overlay's hint plays ("step12" gives 12); 0 when it plays none.
    static std::int32_t shownStep(const GuideWnd& guide);

    PlayerVO& player();
    std::shared_ptr<platform::MovieClip> arrow();

    testsupport::ClientHarness harness;
    std::shared_ptr<SelfModel> self;
    testsupport::FakeSocket* gameSocket = nullptr;

private:
    std::size_t m_read = 0;
    std::vector<std::string> m_enabled;
};

} // namespace guidetest
} // namespace vexar
