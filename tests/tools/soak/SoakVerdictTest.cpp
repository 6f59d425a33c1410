// The soak's verdict: the samples after the warm-up in quarters, the first against the last.
#include "soak/SoakVerdict.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vexar::soak::SoakSample;
using vexar::soak::SoakVerdict;

// With samples every 10 s, a warm-up of 60 s leaves out those at 0 to 50 s; the one at 60 s is the
// first that counts.
constexpr SoakVerdict::Limits LIMITS{.warmUpSeconds = 60, .residentMarginKiB = 1024, .minGameEntries = 2};

// One sample every 10 s from 0 s on, resident memory and descriptors given by the sample's time;
// the client has entered the game twice by the end.
template <typename Resident, typename Descriptors>
std::vector<SoakSample> run(int count, Resident resident, Descriptors descriptors) {
    std::vector<SoakSample> samples;
    for (int index = 0; index < count; ++index) {
        SoakSample sample;
        sample.wallSeconds = 10.0 * index;
        sample.residentKiB = resident(sample.wallSeconds);
        sample.openDescriptors = descriptors(sample.wallSeconds);
        // The second entry shows only in the last sample, so a verdict that took the count from an
        // earlier one would see 1 and fail.
        sample.gameEntries = index == count - 1 ? 2 : 1;
        samples.push_back(sample);
    }
    return samples;
}

constexpr auto steadyDescriptors = [](double) { return 30; };

TEST(SoakVerdict, JudgesTheMeanResidentMemoryOfTheLastQuarterAgainstTheFirstAfterTheWarmUp) {
    struct Case {
        const char* what;
        std::int64_t (*resident)(double);
        bool flat;
    };
    // The middles of the two compared quarters lie 120 s apart. Growth of 1 KiB a second makes 120
    // KiB between their means, within the margin of 1024; growth of 10 KiB a second makes 1200 and
    // fails. Shrinking by the same 1200 passes, as only growth counts against the run.
    const Case cases[] = {
        {"steady", [](double) -> std::int64_t { return 50000; }, true},
        {"growing within the margin over the counted samples",
         [](double seconds) -> std::int64_t { return 50000 + static_cast<std::int64_t>(seconds); }, true},
        {"growing by 100 KiB a sample",
         [](double seconds) -> std::int64_t { return 50000 + static_cast<std::int64_t>(seconds) * 10; },
         false},
        {"loading during the warm-up, steady after",
         [](double seconds) -> std::int64_t {
             // Climbs from 20000 to 45000 at 50 s, then stays at 50000. Counting any of these
             // samples would lower the first quarter's mean and could make a steady run look like
             // a growing one.
             return seconds < 60 ? 20000 + 500 * static_cast<std::int64_t>(seconds) : 50000;
         },
         true},
        {"shrinking",
         [](double seconds) -> std::int64_t { return 60000 - static_cast<std::int64_t>(seconds) * 10; },
         true},
    };
    for (const auto& c : cases) {
        // 6 warm-up samples, then 16 counted: quarters of 4.
        const auto verdict = SoakVerdict::judge(run(22, c.resident, steadyDescriptors), LIMITS);
        EXPECT_TRUE(verdict.judged) << c.what;
        EXPECT_EQ(verdict.memoryFlat, c.flat) << c.what;
        // Descriptors are steady and the game was entered twice, so memory alone decides whether
        // the run passes.
        EXPECT_EQ(verdict.passed(), c.flat) << c.what;
    }
}

TEST(SoakVerdict, GivesTheMeansOfTheQuartersItCompared) {
    // Counted samples at 60 .. 210 s: the first quarter 60 .. 90 s, the last 180 .. 210 s.
    const auto verdict = SoakVerdict::judge(
        run(
            22, [](double seconds) { return static_cast<std::int64_t>(seconds); }, steadyDescriptors),
        LIMITS);
    // (60 + 70 + 80 + 90) / 4 = 75, and (180 + 190 + 200 + 210) / 4 = 195.
    EXPECT_EQ(verdict.firstQuarterKiB, 75);
    EXPECT_EQ(verdict.lastQuarterKiB, 195);
}

TEST(SoakVerdict, FailsWhenTheLastQuarterHoldsMoreDescriptorsThanTheFirstEverDid) {
    const auto steadyMemory = [](double) -> std::int64_t { return 50000; };
    // Two sockets come and go in every round; one left open per round is a leak.
    const auto rounds = [](double seconds) { return 30 + (static_cast<int>(seconds / 10) % 2) * 2; };
    const auto leaking = [](double seconds) { return 30 + static_cast<int>(seconds / 40); };
    // The count swings between 30 and 32, and both quarters peak at 32. Comparing peaks keeps such
    // a swing from counting as growth.
    EXPECT_TRUE(SoakVerdict::judge(run(22, steadyMemory, rounds), LIMITS).descriptorsFlat);
    const auto verdict = SoakVerdict::judge(run(22, steadyMemory, leaking), LIMITS);
    EXPECT_FALSE(verdict.descriptorsFlat);
    // These are the peaks, not the means: the first quarter reads 31, 31, 32, 32 and the last 34,
    // 34, 35, 35.
    EXPECT_EQ(verdict.firstQuarterDescriptors, 32);
    EXPECT_EQ(verdict.lastQuarterDescriptors, 35);
    EXPECT_FALSE(verdict.passed());
}

TEST(SoakVerdict, LeavesMemoryUnjudgedWithTooFewSamplesAfterTheWarmUp) {
    // 6 warm-up samples and 7 counted ones.
    const auto growing = [](double seconds) { return static_cast<std::int64_t>(seconds) * 1000; };
    // Memory grows by 10000 KiB a sample, far over the margin, so the run passes only because
    // memory is left out of the verdict.
    const auto verdict = SoakVerdict::judge(run(13, growing, steadyDescriptors), LIMITS);
    EXPECT_FALSE(verdict.judged);
    EXPECT_TRUE(verdict.passed());
    EXPECT_NE(verdict.explain(LIMITS).front().find("not judged"), std::string::npos);
}

TEST(SoakVerdict, FailsWhenTheClientNeverCameBackIntoTheGame) {
    auto samples = run(
        22, [](double) -> std::int64_t { return 50000; }, steadyDescriptors);
    // Takes back the second entry, which leaves the count below minGameEntries. Memory stays flat,
    // so the failure comes from cameBack.
    samples.back().gameEntries = 1;
    const auto verdict = SoakVerdict::judge(samples, LIMITS);
    EXPECT_TRUE(verdict.memoryFlat);
    EXPECT_FALSE(verdict.cameBack);
    EXPECT_FALSE(verdict.passed());
    // Too few samples leave memory unjudged and may still pass, but no samples at all must fail,
    // as nothing then shows that the client entered the game.
    EXPECT_FALSE(SoakVerdict::judge({}, LIMITS).passed()) << "a run without samples";
}

} // namespace
