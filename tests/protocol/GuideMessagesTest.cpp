// Golden bytes of the tutorial's resume point: the step is always written, zigzag-encoded.
#include "protocol/ProtoCodec.h"
#include "protocol/guide.pb.h"

#include <gtest/gtest.h>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

TEST(GuideMessages, TheResumePointIsWrittenEvenWhenItIsTheOpening) {
    protocol::U2Channel_FrashTask report;
    report.set_ntask(76);
    EXPECT_EQ(ProtoCodec::encode(report), (Bytes{0x08, 0x98, 0x01}));
    EXPECT_EQ(ProtoCodec::encode(protocol::U2Channel_FrashTask{}), (Bytes{0x08, 0x00}));
}
