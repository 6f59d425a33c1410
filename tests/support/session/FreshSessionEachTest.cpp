// Every test of the game starts with a fresh session: a listener that GoogleTest calls before
// each test (before its fixture is made) puts GameSession back as the process starts it and runs
// every hook of NewLoginHooks (support/session/FreshSession.h), so no test saves and restores
// GlobalConfig, GlobalVar or KitSettings, and none sees what an earlier one left.
// tests/CMakeLists.txt compiles this file into each test executable of the game
// (vexar_fresh_session); as a plain object of the executable it cannot be left out by the linker.
#include "support/session/FreshSession.h"

#include <gtest/gtest.h>

namespace {

class FreshSessionEachTest final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { testsupport::startFreshSession(); }
};

// GoogleTest owns the listener once it is appended.
[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionEachTest);
    return true;
}();

} // namespace
