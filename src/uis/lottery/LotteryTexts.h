// What the lottery windows write: a drawn number as the four digits of its last four places, a
// prize slot's label and colour, and today's top award as a count of ten thousands of silver.
// Shared by the lottery, draw and record windows and their rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class TextField;
}

namespace vexar {

class LayoutParts;

struct LotteryTexts {
    using Digits = std::array<std::int32_t, 4>;
    using DigitFields = std::array<std::shared_ptr<platform::TextField>, 4>;

    // The prize slots: 0 the top award, 1 to 10 the numbered prizes.
    static constexpr std::int32_t TOP_RANK = 0;
    static constexpr std::int32_t LAST_RANK = 10;

    // The thousands, hundreds, tens and units of the number's last four places, each 0 to 9: a
    // negative number counts back from the next ten thousand, a number that is not finite reads 0.
    static Digits digitsOf(double number);
    // "Top Award" for rank 0, "No.$1 Award" with the rank's numeral for 1 to 10; any other rank has
    // no label (logged).
    static std::string rankLabel(std::int32_t rank);
    // Orange for the top award, magenta and cyan for the first two prizes, green for the others.
    static std::uint32_t rankColour(std::int32_t rank);
    // The bonus in ten thousands followed by the word for silver: 500000 reads "50" + "0K" + "Silver".
    static std::string bigAward(std::int32_t bonus);

    // The digit fields "txtNum1" to "txtNum4" of a layout.
    static DigitFields findDigits(const LayoutParts& parts);
    // The four fields show the digits; fields missing from the layout are left out.
    static void showDigits(const DigitFields& fields, const Digits& digits);
    static void clearDigits(const DigitFields& fields);
    // The rank's label in its colour.
    static void showRank(const std::shared_ptr<platform::TextField>& field, std::int32_t rank);
};

} // namespace vexar
