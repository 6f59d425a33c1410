/*
 * Turns a run's samples into a verdict and the lines that explain it. judge drops the warm-up,
 * compares the two ends of what remains and stores figures and flags, which explain reads back.
 * Left unjudged, the flat flags stay true and the run passes or fails on cameBack alone.
 */
#include "soak/SoakVerdict.h"

#include "platform/num/Number.h"

#include <algorithm>
#include <numeric>

namespace vexar::soak {
namespace {

// The samples must not be empty, since their count is the divisor. The division drops the
// fraction, so 100 and 101 KiB average 100.
std::int64_t meanResidentKiB(std::span<const SoakSample> samples) {
    const std::int64_t sum = std::accumulate(
        samples.begin(), samples.end(), std::int64_t{0},
        [](std::int64_t total, const SoakSample& sample) { return total + sample.residentKiB; });
    return sum / static_cast<std::int64_t>(samples.size());
}

std::int32_t mostDescriptors(std::span<const SoakSample> samples) {
    return std::max_element(
               samples.begin(), samples.end(),
               [](const SoakSample& a, const SoakSample& b) { return a.openDescriptors < b.openDescriptors; })
        ->openDescriptors;
}

std::string kib(std::int64_t value) {
    return std::to_string(value) + " KiB";
}

} // namespace

SoakVerdict SoakVerdict::judge(std::span<const SoakSample> samples, const Limits& limits) {
    SoakVerdict verdict;
    // Read from the run's last sample, warm-up or not, so it is settled even when the rest goes
    // unjudged.
    verdict.cameBack = !samples.empty() && samples.back().gameEntries >= limits.minGameEntries;
    // Keeps everything from the first sample past the warm-up, so the samples must be in time
    // order.
    const auto counted = std::find_if(samples.begin(), samples.end(), [&](const SoakSample& sample) {
        return sample.wallSeconds >= limits.warmUpSeconds;
    });
    const std::span<const SoakSample> judgedSamples(counted, samples.end());
    if (judgedSamples.size() < MIN_JUDGED_SAMPLES) {
        return verdict;
    }
    // Rounds down: 11 samples give quarters of 2 and leave the middle 7 out. The minimum of 8
    // keeps both quarters non-empty, as the helpers need.
    const std::size_t quarter = judgedSamples.size() / 4;
    const auto first = judgedSamples.first(quarter);
    const auto last = judgedSamples.last(quarter);
    verdict.judged = true;
    verdict.firstQuarterKiB = meanResidentKiB(first);
    verdict.lastQuarterKiB = meanResidentKiB(last);
    verdict.firstQuarterDescriptors = mostDescriptors(first);
    verdict.lastQuarterDescriptors = mostDescriptors(last);
    // A rise equal to the margin passes: with 500 KiB, 1000 to 1500 is flat and 1501 is not.
    verdict.memoryFlat = verdict.lastQuarterKiB - verdict.firstQuarterKiB <= limits.residentMarginKiB;
    verdict.descriptorsFlat = verdict.lastQuarterDescriptors <= verdict.firstQuarterDescriptors;
    return verdict;
}

// Pass the limits judge was given, since the verdict doesn't keep them and the lines quote them.
std::vector<std::string> SoakVerdict::explain(const Limits& limits) const {
    std::vector<std::string> lines;
    if (!judged) {
        lines.push_back("memory and descriptors: not judged, fewer than " +
                        std::to_string(MIN_JUDGED_SAMPLES) + " samples after the warm-up of " +
                        platform::num::toString(limits.warmUpSeconds) + " s");
    } else {
        lines.push_back(std::string(memoryFlat ? "memory flat" : "MEMORY GREW") + ": mean resident " +
                        kib(firstQuarterKiB) + " in the first quarter, " + kib(lastQuarterKiB) +
                        " in the last (margin " + kib(limits.residentMarginKiB) + ")");
        lines.push_back(std::string(descriptorsFlat ? "descriptors flat" : "DESCRIPTORS GREW") +
                        ": at most " + std::to_string(firstQuarterDescriptors) +
                        " open in the first quarter, " + std::to_string(lastQuarterDescriptors) +
                        " in the last");
    }
    lines.push_back(std::string(cameBack ? "came back" : "DID NOT COME BACK") +
                    ": the client must enter the game " + std::to_string(limits.minGameEntries) +
                    " times or more");
    return lines;
}

} // namespace vexar::soak
