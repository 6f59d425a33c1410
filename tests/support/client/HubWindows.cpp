/*
 * Loads two small groups through the harness's own loaders and registers the atlas with its
 * assets. The order matters: the configuration must be added before its groups can be looked up,
 * and the atlas exists only once its group has completed.
 */
#include "support/client/HubWindows.h"

#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "support/WindowHarness.h"

#include <gtest/gtest.h>

namespace hubtest {
namespace {

constexpr const char* HUB_GROUPS = R"(<loaders>
  <group name="hubgroup">
    <atlas name="citysmallui" url="generated:/layouts/citysmallui.xatf"/>
  </group>
  <group name="vipgroup">
    <binary name="viplayout" url="layouts/viplayout.json"/>
  </group>
</loaders>)";

void loadGroup(testsupport::WindowHarness& windows, const char* name) {
    const auto group = windows.loaders.group(name);
    ASSERT_TRUE(group) << name;
    group->load();
    // Polling stops on completion or after 100 rounds, so content that fails to load ends in the
    // assertion below and not in an endless loop. A failed assertion leaves only this helper; the
    // caller carries on.
    for (int poll = 0; poll < 100 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        windows.loaders.poll();
    }
    ASSERT_EQ(group->status(), platform::LoaderStatus::Completed) << name << " in content/";
}

} // namespace

void loadHubWindows(testsupport::WindowHarness& windows) {
    windows.addLoaderConfiguration(HUB_GROUPS);
    loadGroup(windows, "hubgroup");
    loadGroup(windows, "vipgroup");
    const auto atlas = windows.loaders.find<platform::AtlasLoader>("citysmallui");
    ASSERT_TRUE(atlas && atlas->atlas());
    ASSERT_TRUE(windows.assets->addTextureAtlas("citysmallui", *atlas->atlas(), atlas->imageBytes()));
}

} // namespace hubtest
