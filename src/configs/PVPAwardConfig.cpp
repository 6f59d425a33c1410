/*
 * Splits each row's "rank" text into a lowest and a highest rank and finds a reward by scanning
 * the rows.
 */
#include "configs/PVPAwardConfig.h"

#include "configs/TableRow.h"
#include "models/vo/PVPAwardVO.h"

#include <string_view>

namespace vexar {
namespace {

// A whole number of a range's piece; an empty or missing piece is 0.
std::int32_t pieceOf(std::string_view text, std::size_t index) {
    // Skips index commas to reach the piece: for "11,20" and index 1, start moves from 0 to 3 and
    // the piece is "20".
    std::size_t start = 0;
    for (std::size_t skipped = 0; skipped < index; ++skipped) {
        const auto comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // A lone "5" ends here for index 1, giving min 5 and max 0, a range that holds no
            // rank.
            return 0;
        }
        start = comma + 1;
    }
    const auto end = text.find(',', start);
    return TableRow::toInt32(text.substr(start, end == std::string_view::npos ? end : end - start));
}

} // namespace

PVPAwardConfig::PVPAwardConfig() : ConfigReader("PVPAwardConfig") {}

void PVPAwardConfig::load() {
    readRows(LOADER, "award", [&](const TableRow& row) {
        auto award = std::make_shared<PVPAwardVO>();
        const std::string_view range = row.text("rank");
        award->min = pieceOf(range, 0);
        award->max = pieceOf(range, 1);
        award->honor = row.int32("honor");
        award->prestige = row.int32("prestige");
        award->silver = row.int32("silver");
        m_rows.push_back(std::move(award));
    });
}

std::shared_ptr<PVPAwardVO> PVPAwardConfig::getAward(std::int32_t rank) const {
    for (const auto& row : m_rows) {
        // Both ends belong to the range: 11 and 20 both match "11,20".
        if (row->min <= rank && rank <= row->max) {
            return row;
        }
    }
    return nullptr;
}

} // namespace vexar
