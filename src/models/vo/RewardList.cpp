/*
 * Turns reward text from the tables into gift records. The text is split at "|" into entries and
 * each entry at "," into numbers; appendGifts then passes each parsed entry to the caller's
 * resolver and adds what it returns. A malformed entry is dropped alone, so the rest of the list
 * still counts.
 */
#include "models/vo/RewardList.h"

#include "enums/EnumGiftType.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "platform/log/Log.h"

#include <charconv>
#include <optional>
#include <string>

namespace vexar {
namespace {

// Gives at least one part, even for empty text, so entryOf can read parts[0] unchecked. A trailing
// separator adds an empty last part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A decimal integer with an optional sign; empty text is 0. Nothing when the text is no number
// or does not fit 32 bits.
std::optional<std::int32_t> integerOf(std::string_view part) {
    std::string_view digits = trimmed(part);
    if (digits.empty()) {
        return 0;
    }
    // std::from_chars accepts a minus but no plus, so the plus is removed by hand; "+-5" is
    // refused here because it would otherwise read as -5.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Stopping before the end means trailing characters, so "12x" is refused rather than read as
    // 12.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<RewardList::Entry> entryOf(std::string_view piece, RewardList::Mode mode) {
    const std::vector<std::string_view> parts = split(piece, ',');
    // Skipped without a warning: the empty piece after a trailing "|" has one part and ends here.
    if (mode == RewardList::Mode::ExactPairs && parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> id = integerOf(parts[0]);
    const std::optional<std::int32_t> count = parts.size() > 1 ? integerOf(parts[1]) : 0;
    if (!id || !count) {
        platform::logWarning("reward list entry \"" + std::string(piece) +
                             "\" is not an id and a count in 32-bit decimal integers; dropped");
        return std::nullopt;
    }
    return RewardList::Entry{*id, *count};
}

void appendCurrency(GiftGroupVO& group, std::int32_t type, std::int32_t amount) {
    if (amount <= 0) {
        return;
    }
    auto gift = std::make_shared<GiftItemVO>();
    gift->type = type;
    gift->count = amount;
    group.vecGift.push_back(std::move(gift));
}

} // namespace

std::vector<RewardList::Entry> RewardList::parse(std::string_view text, Mode mode) {
    std::vector<Entry> entries;
    for (const std::string_view piece : split(text, '|')) {
        if (const std::optional<Entry> entry = entryOf(piece, mode)) {
            entries.push_back(*entry);
        }
    }
    return entries;
}

void RewardList::appendAmounts(GiftGroupVO& group, std::int32_t gold, std::int32_t silver,
                               std::int32_t yueli) {
    appendCurrency(group, EnumGiftType::GOLD, gold);
    appendCurrency(group, EnumGiftType::SILVER, silver);
    appendCurrency(group, EnumGiftType::YUELI, yueli);
}

void RewardList::appendGifts(GiftGroupVO& group, std::string_view text, Mode mode, const Resolver& resolve) {
    for (const Entry& entry : parse(text, mode)) {
        // An empty resolver adds nothing; calling it would throw std::bad_function_call.
        if (std::shared_ptr<GiftItemVO> gift = resolve ? resolve(entry) : nullptr) {
            group.vecGift.push_back(std::move(gift));
        }
    }
}

} // namespace vexar
