// The price list: rows named by a text id ("WASH_NORMAL", "EGG_SS_X10", "CREATE_GUILD", ...)
// that the features ask for. Read from "costconfig".
#pragma once

#include "configs/ConfigReader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vexar {

class CostVO;

class CostConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "costconfig";

    CostConfig();

    // The row of that id, or null; the asking feature must have the row.
    std::shared_ptr<CostVO> getCostByID(std::string_view id) const;

private:
    void load() override;

    std::map<std::string, std::shared_ptr<CostVO>, std::less<>> m_dict;
};

} // namespace vexar
