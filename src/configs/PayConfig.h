// The top-up products, read from "payconf": each product's price in the edition's currency, its
// name in the client's language, the gold it gives and its bonuses. Read by the top-up window
// and by the platform kits through the product being paid (PlatformModel::currItem).
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class ChargeVO;

class PayConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "payconf";

    using Dict = std::map<std::int32_t, std::shared_ptr<ChargeVO>>;

    PayConfig();

    // The products by id; the payment writes its order id into the record it is given.
    const Dict& dict() const { return m_dict; }
    // The product, or null.
    std::shared_ptr<ChargeVO> getChargeByID(std::int32_t id) const;

private:
    void load() override;

    Dict m_dict;
};

} // namespace vexar
