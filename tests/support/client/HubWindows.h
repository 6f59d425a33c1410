// The content the city's small windows build from, loaded into a window harness as the client
// loads it: the atlas "citysmallui" of the common group and the layout "viplayout" of the group
// "vipgroup".
#pragma once

namespace testsupport {
class WindowHarness;
}

namespace hubtest {

void loadHubWindows(testsupport::WindowHarness& windows);

} // namespace hubtest
