#include "configs/ShopConfig.h"

#include "configs/TableRow.h"
#include "models/vo/ShopVO.h"

namespace vexar {

ShopConfig::ShopConfig() : ConfigReader("ShopConfig") {}

void ShopConfig::load() {
    readRows(LOADER, "item", [&](const TableRow& row) {
        auto shop = std::make_shared<ShopVO>();
        shop->id = row.int32("id");
        shop->price = row.int32("price");
        shop->oldprice = row.int32("oldprice");
        shop->flag = row.int32("flag");
        shop->dailyTime = row.int32("dailyTime");
        shop->totalTime = row.int32("totalTime");
        shop->type = row.int32("type");
        shop->needVipLevel = row.int32("needVipLevel");
        m_vec.push_back(std::move(shop));
    });
}

void ShopConfig::resetDailyCount() {
    for (const auto& shop : m_vec) {
        if (shop->dailyTime > 0) {
            shop->buycount = 0;
        }
    }
}

} // namespace vexar
