/*
 * Fills two lists of prize slots once and blanks their winners at quitting. postConstruct makes
 * slot 0, lets readBonuses put the table's rows into the slots and gives those still empty a
 * default, so that both lists are complete afterwards, even with no readable table. quitGame wipes
 * only the account's part, since postConstruct would not make the slots again.
 */
#include "models/LotteryModel.h"

#include "configs/TableSource.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/loader/Zlib.h"
#include "platform/log/Log.h"

#include <pugixml.hpp>
#include <string>

namespace vexar {

void LotteryModel::inject(platform::Injector& injector) { injector.inject(m_tables); }

void LotteryModel::postConstruct() {
    // Slot 0 doubles as the mark that the slots are made.
    if (lotteryvo.vyesterday[0]) {
        return;
    }
    // Made before the table is read, so a row of rank 0 replaces it.
    lotteryvo.vyesterday[0] = std::make_shared<RankInfoVO>();
    lotteryvo.vtodayday[0] = std::make_shared<RankInfoVO>();
    readBonuses();
    for (std::size_t slot = 0; slot < LotteryVO::SLOT_COUNT; ++slot) {
        if (!lotteryvo.vyesterday[slot]) {
            lotteryvo.vyesterday[slot] = std::make_shared<RankInfoVO>();
            lotteryvo.vyesterday[slot]->rank = static_cast<std::int32_t>(slot);
            lotteryvo.vyesterday[slot]->param = std::string("0");
        }
        if (!lotteryvo.vtodayday[slot]) {
            // A clone, because the two lists hold different winners; one shared record would show
            // a change in both.
            lotteryvo.vtodayday[slot] = lotteryvo.vyesterday[slot]->clone();
        }
    }
}

// A row of a rank outside the slots is logged and left out; a later row of a rank replaces an
// earlier one.
void LotteryModel::readBonuses() {
    const std::vector<std::uint8_t>* packed = m_tables ? m_tables->content(BONUS_TABLE) : nullptr;
    if (!packed) {
        platform::logWarning("LotteryModel: no table pressconf; the prize slots have no bonus");
        return;
    }
    std::string error;
    auto text = platform::Zlib::inflate(*packed, error);
    // packed points to content got from m_tables, so the release has to wait until inflate has
    // read it.
    m_tables->release(BONUS_TABLE);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) {
        platform::logError("LotteryModel: the table pressconf cannot be read" + (error.empty() ? "" : ": " + error));
        return;
    }
    for (const auto row : document.document_element().children("rankBonus")) {
        // A row with no rank gives -1 and is left out instead of landing in slot 0.
        const int rank = row.attribute("rank").as_int(-1);
        if (rank < 0 || rank >= static_cast<int>(LotteryVO::SLOT_COUNT)) {
            platform::logWarning("LotteryModel: pressconf names the rank " + std::to_string(rank) + ", which has no slot");
            continue;
        }
        auto slot = std::make_shared<RankInfoVO>();
        slot->rank = rank;
        slot->param = std::string(row.attribute("rankBonusSilver").as_string());
        lotteryvo.vyesterday[static_cast<std::size_t>(rank)] = slot;
        lotteryvo.vtodayday[static_cast<std::size_t>(rank)] = slot->clone();
    }
}

void LotteryModel::blank(RankInfoVO& slot) {
    slot.userdbid = 0;
    slot.name.clear();
    slot.rankValue = 0;
}

void LotteryModel::quitGame() {
    lotteryvo.nremaincount = 0;
    lotteryvo.vtodayrec.clear();
    lotteryvo.nyesterdaybiggesthello = 0;
    lotteryvo.nfirsthellobonus = 0;
    for (auto* slots : {&lotteryvo.vyesterday, &lotteryvo.vtodayday}) {
        for (const auto& slot : *slots) {
            if (slot) {
                blank(*slot);
            }
        }
    }
}

} // namespace vexar
