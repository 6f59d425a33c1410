/*
 * Parses each step's mask text into a rectangle, shifts it into the holder's coordinates and
 * stores the step by number in the public dict. The parsing is strict, and a mask that fails it
 * yields a step with no hole instead of an error.
 */
#include "configs/GuideConfig.h"

#include "configs/TableRow.h"
#include "global/GameSession.h"

#include <array>
#include <charconv>
#include <optional>

namespace vexar {
namespace {

// x, y, width and height, or nothing when the text is not four whole numbers.
std::optional<std::array<std::int32_t, 4>> readMask(std::string_view mask) {
    std::array<std::int32_t, 4> values{};
    std::size_t at = 0;
    for (std::size_t index = 0; index < values.size(); ++index) {
        // The last number runs to the end of the text instead of to a comma. "1,2,3" fails for
        // want of a third comma, and "1,2,3,4,5" fails because its last word is "4,5".
        const std::size_t end = index + 1 < values.size() ? mask.find(',', at) : mask.size();
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view word = mask.substr(at, end - at);
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), values[index]);
        // The whole word must be used up, so "12px", an empty word and a leading space are
        // refused.
        if (error != std::errc{} || stop != word.data() + word.size()) {
            return std::nullopt;
        }
        at = end + 1;
    }
    return values;
}

} // namespace

GuideConfig::GuideConfig() : ConfigReader("GuideConfig") {}

GuideStepVO GuideConfig::readStep(std::string_view mask, bool needbtn, bool needoffset, double stageWidth) {
    GuideStepVO step;
    step.needbtn = needbtn;
    const auto values = readMask(mask);
    if (!values) {
        // needbtn is already set and survives a bad mask; needoffset and rc keep their defaults.
        return step;
    }
    const auto [x, y, width, height] = *values;
    step.needoffset = needoffset;
    step.rc = {x + HOLDER_SHIFT, static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
    // An x of 100 becomes 188, and 276 when the step asks for the offset on the wide stage.
    if (needoffset && stageWidth == WIDE_STAGE_WIDTH) {
        step.rc.x += HOLDER_SHIFT;
    }
    return step;
}

void GuideConfig::load() {
    // Read once per load: the holes keep this width's positions even if the stage changes later.
    const double stageWidth = GameSession::windows().stageWidth;
    readKeyedRows(LOADER, "step", "id", [&](const TableRow& row) {
        dict[row.int32("id")] =
            readStep(row.text("mask"), row.int32("needbtn") == 1, row.int32("needoffset") == 1, stageWidth);
    });
}

} // namespace vexar
