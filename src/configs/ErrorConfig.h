// The texts of the server's result codes in the edition's language, read from "errorconfig".
// The error-code command shows the text of a failed answer's code through it.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class ErrorVO;

class ErrorConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "errorconfig";

    ErrorConfig();

    // The row of the code, or null.
    std::shared_ptr<ErrorVO> getErrorByID(std::int32_t code) const;

private:
    void load() override;

    std::map<std::int32_t, std::shared_ptr<ErrorVO>> m_dict;
};

} // namespace vexar
