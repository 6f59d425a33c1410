// What the soak reads of its own process.
#include "soak/ProcessUsage.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

using vexar::soak::ProcessUsage;

TEST(ProcessUsage, ReadsTheResidentSetOfAStatusText) {
    constexpr const char* status =
        "Name:\tvexar_soak\nVmPeak:\t  90000 kB\nVmRSS:\t   51234 kB\nRssAnon:\t 1 kB\n";
    EXPECT_EQ(ProcessUsage::residentKiBIn(status), 51234);
    // In order: no text, no VmRSS line, no number, a unit other than kB, and a number with a
    // letter stuck to it. Each must give nullopt rather than 0 or a partly read value such as 12.
    for (const char* broken : {"", "Name:\tx\n", "VmRSS:\t  kB\n", "VmRSS:\t 12 MB\n", "VmRSS:\t 12x kB\n"}) {
        EXPECT_EQ(ProcessUsage::residentKiBIn(broken), std::nullopt) << broken;
    }
}

TEST(ProcessUsage, CountsTheDescriptorsThisProcessHoldsOpen) {
    const auto before = ProcessUsage::ofSelf();
    ASSERT_TRUE(before);
    EXPECT_GT(before->residentKiB, 0);
    // The temporary file holds one descriptor open across the second reading only. The exact
    // counts also require ofSelf() to leave none of its own open.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const auto during = ProcessUsage::ofSelf();
    std::fclose(file);
    const auto after = ProcessUsage::ofSelf();
    ASSERT_TRUE(during && after);
    EXPECT_EQ(during->openDescriptors, before->openDescriptors + 1);
    EXPECT_EQ(after->openDescriptors, before->openDescriptors);
}

} // namespace
