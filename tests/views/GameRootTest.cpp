#include "views/GameRoot.h"

#include "enums/EnumEventType.h"
#include "platform/container/Container.h"
#include "support/client/ClientHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(GameRoot, StartUpRunsFromTheClientsCreationToTheZoneList) {
    testsupport::ClientHarness harness;
    harness.hear({vexar::EnumEventType::INIT_CONFIGS, vexar::EnumEventType::INIT_MODELS,
                  vexar::EnumEventType::INIT_PROTO, vexar::EnumEventType::INIT_CONTROLLER,
                  vexar::EnumEventType::INIT_MEDIATOR, vexar::EnumEventType::INIT_PLATFORM,
                  vexar::EnumEventType::SHOW_ZONE});
    ASSERT_TRUE(harness.startUp());
    EXPECT_EQ(harness.journal(),
              (std::vector<std::string>{"state 3", "INIT_CONFIGS", "INIT_MODELS", "INIT_PROTO", "INIT_CONTROLLER",
                                        "INIT_MEDIATOR", "INIT_PLATFORM", "SHOW_ZONE", "removeLoading"}));
}

} // namespace
