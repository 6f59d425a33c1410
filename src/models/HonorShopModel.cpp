/*
 * Builds one shop entry per table record once per login, then finds entries by id to set their buy
 * counts; init has to run before initParam, which matches nothing in an empty list.
 */
#include "models/HonorShopModel.h"

#include "models/vo/HonorShopVO.h"
#include "protocol/common.pb.h"

#include <algorithm>

namespace vexar {

void HonorShopModel::init(const std::vector<std::shared_ptr<HonorShopBaseVO>>& records) {
    if (m_built) {
        return;
    }
    m_built = true;
    data.clear();
    data.reserve(records.size());
    for (const auto& record : records) {
        if (record) {
            data.push_back(std::make_shared<HonorShopVO>(*record));
        }
    }
}

void HonorShopModel::initParam(const BuyCounts& counts) {
    for (const auto& count : counts) {
        if (const auto entry = getHonorShopItemByID(count.nitemid())) {
            entry->buycount = count.nbuycount();
        }
    }
}

std::shared_ptr<HonorShopVO> HonorShopModel::getHonorShopItemByID(std::int32_t id) const {
    const auto found =
        std::ranges::find_if(data, [id](const auto& entry) { return entry && entry->id == id; });
    return found == data.end() ? nullptr : *found;
}

void HonorShopModel::quitGame() {
    data.clear();
    // If this stayed true, the next init would return early and leave the list empty.
    m_built = false;
}

} // namespace vexar
