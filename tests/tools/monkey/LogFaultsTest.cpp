// Which log lines fail a walk.
#include "monkey/LogFaults.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using vexar::monkey::LogFaults;

struct LineCase {
    const char* line;
    bool fault;
    bool expected;
};

// Names each case by its line, so that the listing reads the same in every run.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << '"' << c.line << '"';
}

class LogFaultsCases : public testing::TestWithParam<LineCase> {};

TEST_P(LogFaultsCases, TellsFaultsFromWhatTheWalkBringsAbout) {
    EXPECT_EQ(LogFaults::isFault(GetParam().line), GetParam().fault) << GetParam().line;
    EXPECT_EQ(LogFaults::isExpectedError(GetParam().line), GetParam().expected) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LogFaultsCases,
    testing::Values(LineCase{"[ERRO] frame threw: bad_any_cast", true, false},
                    LineCase{"[ERRO] Vexar: a unit at 3 has no mech", true, false},
                    LineCase{"[FATL] anything at all", true, false},
                    LineCase{"[ERRO] {SocketBase.onIOError}: the socket 127.0.0.1:4000 throw IO_ERROR", false, true},
                    LineCase{"[ERRO] Can not add the view, because the last view is a modal view.", false, true},
                    LineCase{"[ERRO] loader group is null: egggroup", false, true},
                    // Only the beginning of a message makes it expected.
                    LineCase{"[ERRO] while loading: loader group is null: egggroup", true, false},
                    LineCase{"[WARN] Vexar: no action 7", false, false},
                    // A control that a window names and its layout lacks.
                    LineCase{"[WARN] SwfHelper: not found: button btnbattle7 in mc_charpter6", true, false},
                    LineCase{"[WARN] VipWnd: not found: prog in spr_vip", true, false},
                    LineCase{"[INFO] SwfHelper: not found: button btnbattle7 in mc_charpter6", false, false},
                    LineCase{"[INFO] loader group is null: egggroup", false, false},
                    LineCase{"", false, false}));

} // namespace
