#include "configs/PayawardConfig.h"

#include "configs/TableRow.h"
#include "enums/EnumPayAwardType.h"
#include "models/vo/PayAwardVO.h"

#include <array>

namespace vexar {
namespace {

struct TierKind {
    const char* element;
    std::int32_t type;
};

// The order in which the kinds are entered, whatever order the file has.
constexpr std::array<TierKind, 5> kTierKinds = {{
    {"singlepay", EnumPayAwardType::singlepay},
    {"daypay", EnumPayAwardType::daypay},
    {"timepay", EnumPayAwardType::timepay},
    {"totalpay", EnumPayAwardType::totalpay},
    {"dailyRedPacket", EnumPayAwardType::dailyRedPacket},
}};

} // namespace

PayawardConfig::PayawardConfig() : ConfigReader("PayawardConfig") {}

void PayawardConfig::load() {
    readTable(LOADER, [&](const TableRow& root) {
        // A missing first-top-up element still gives its row, with id 0.
        auto first = std::make_shared<PayAwardVO>();
        first->type = EnumPayAwardType::fitstpay;
        first->id = root.child("firstpay").int32("giftid");
        enter(std::move(first));
        for (const TierKind& kind : kTierKinds) {
            root.forEachChild(kind.element, [&](const TableRow& element) {
                element.forEachChild("award", [&](const TableRow& row) {
                    auto tier = std::make_shared<PayAwardVO>();
                    tier->type = kind.type;
                    tier->id = row.int32("giftID");
                    tier->money = row.int32("money");
                    enter(std::move(tier));
                });
            });
        }
    });
}

void PayawardConfig::enter(std::shared_ptr<PayAwardVO> row) {
    fileRow(m_dict, row->id, row);
    m_rows.push_back(std::move(row));
}

std::shared_ptr<PayAwardVO> PayawardConfig::getPayAwardByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

PayawardConfig::PayAwardList PayawardConfig::getPayAwardByType(std::int32_t type) const {
    PayAwardList rows;
    for (const auto& row : m_rows) {
        if (row->type == type) {
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace vexar
