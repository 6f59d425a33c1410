/*
 * Turns lottery values into text and colour and writes them into fields the callers own.
 * digitsOf() and findDigits() use the same order, thousands first, so showDigits() can pair them
 * by index; showRank() joins rankLabel() and rankColour(). Nothing is kept between calls, and null
 * fields are passed over.
 */
#include "uis/lottery/LotteryTexts.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "uis/common/LayoutParts.h"

#include <cmath>

namespace vexar {
namespace {

constexpr double LAST_FOUR_PLACES = 10000;
constexpr double TEN_THOUSAND = 10000;
constexpr std::uint32_t TOP_COLOUR = 0xFF6600;
constexpr std::uint32_t FIRST_COLOUR = 0xFF33FF;
constexpr std::uint32_t SECOND_COLOUR = 0x00FFFF;
constexpr std::uint32_t OTHER_COLOUR = 0x00FF00;

} // namespace

// The remainder is taken on the whole double, so no number overflows on its way to the digits.
LotteryTexts::Digits LotteryTexts::digitsOf(double number) {
    double lastFour = std::isfinite(number) ? std::fmod(std::trunc(number), LAST_FOUR_PLACES) : 0;
    // fmod keeps the sign of its first argument, so -3 is still -3 here and becomes 9997, digits
    // 9, 9, 9, 7.
    if (lastFour < 0) {
        lastFour += LAST_FOUR_PLACES;
    }
    const std::int32_t value = platform::num::toInt32(lastFour);
    // For 123456 the value is 3456: 3456 / 1000 = 3, 34 % 10 = 4, 345 % 10 = 5 and 3456 % 10 = 6.
    // The first needs no remainder because the value is below 10000.
    return {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
}

std::string LotteryTexts::rankLabel(std::int32_t rank) {
    if (rank == TOP_RANK) {
        return GlobalString::SPECIAL_AWARD;
    }
    if (rank < 1 || rank > LAST_RANK) {
        platform::logWarning("LotteryTexts: the rank " + std::to_string(rank) + " is no prize; shown without a label");
        return {};
    }
    // The check above keeps the index within 0 to 9, so the numeral table must hold at least ten
    // entries.
    return GlobalString::generateString(GlobalString::RANK_AWARD, GlobalVar::g_chineseNum[static_cast<std::size_t>(rank - 1)]);
}

std::uint32_t LotteryTexts::rankColour(std::int32_t rank) {
    switch (rank) {
    case TOP_RANK:
        return TOP_COLOUR;
    case 1:
        return FIRST_COLOUR;
    case 2:
        return SECOND_COLOUR;
    // Also reached by ranks outside 0 to 10, which get this colour with an empty label.
    default:
        return OTHER_COLOUR;
    }
}

std::string LotteryTexts::bigAward(std::int32_t bonus) {
    // Divided as doubles, so 55000 gives 5.5 and not 5.
    return GlobalString::generateString(GlobalString::COUNT_WAN, static_cast<double>(bonus) / TEN_THOUSAND) +
           GlobalString::SILVER;
}

LotteryTexts::DigitFields LotteryTexts::findDigits(const LayoutParts& parts) {
    DigitFields fields;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        fields[k] = parts.find<platform::TextField>("txtNum" + std::to_string(k + 1));
    }
    return fields;
}

void LotteryTexts::showDigits(const DigitFields& fields, const Digits& digits) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (fields[k]) {
            fields[k]->setText(std::to_string(digits[k]));
        }
    }
}

void LotteryTexts::clearDigits(const DigitFields& fields) {
    for (const auto& field : fields) {
        if (field) {
            field->setText("");
        }
    }
}

void LotteryTexts::showRank(const std::shared_ptr<platform::TextField>& field, std::int32_t rank) {
    if (field) {
        field->setText(rankLabel(rank));
        field->setColour(rankColour(rank));
    }
}

} // namespace vexar
