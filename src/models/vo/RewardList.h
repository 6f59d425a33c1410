// The text form in which the tables write a list of rewards: entries separated by "|", each a
// decimal id and a decimal count separated by ",". The table readers turn it into a GiftGroupVO,
// each classifying the ids by its own bounds and looking them up in its own tables.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class GiftGroupVO;
class GiftItemVO;

class RewardList final {
public:
    RewardList() = delete;

    struct Entry {
        std::int32_t id = 0;
        std::int32_t count = 0;
        bool operator==(const Entry&) const = default;
    };

    enum class Mode {
        // An entry that does not split into exactly two parts is skipped.
        ExactPairs,
        // A missing count reads as 0 and parts after the count are ignored; an empty entry gives
        // id 0, which names nothing.
        CountOptional,
    };

    // The reward of an entry by the reader's bounds and tables, or null when it names nothing.
    using Resolver = std::function<std::shared_ptr<GiftItemVO>(const Entry& entry)>;

    // The entries in text order. Blanks around a number are allowed and an empty number reads as
    // 0; an entry with a part that is no 32-bit decimal integer is dropped with a warning.
    static std::vector<Entry> parse(std::string_view text, Mode mode);

    // Adds a currency reward for each of gold, silver and wisdom that is above 0, in that order;
    // tables that keep these amounts in attributes of their own add them before the list.
    static void appendAmounts(GiftGroupVO& group, std::int32_t gold, std::int32_t silver, std::int32_t yueli);

    // Parses the text and adds, in order, each reward the resolver finds.
    static void appendGifts(GiftGroupVO& group, std::string_view text, Mode mode, const Resolver& resolve);
};

} // namespace vexar
