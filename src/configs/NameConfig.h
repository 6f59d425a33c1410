// The name table, read from "nameconf": the parts of the random names that character creation
// offers a new role. Each name joins the first part of one random row, the second of another
// and the third of a third, in the client's language.
#pragma once

#include "configs/ConfigReader.h"

#include <memory>
#include <string>
#include <vector>

namespace vexar {

class NameVO;

class NameConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "nameconf";

    NameConfig();

    // A new name from three independent draws (the same row may come up more than once); in
    // store-review mode a third part that is a franchise name is replaced by its neutral name.
    // Empty, with a warning, when the table has no row.
    std::string getRandamName() const;

    const std::vector<std::shared_ptr<NameVO>>& rows() const { return m_rows; }

private:
    void load() override;
    // Row round((n - 1) * r), rounded half up, for a uniform r in [0, 1): the first and last
    // rows come up half as often as each of the others.
    const NameVO& drawRow() const;

    std::vector<std::shared_ptr<NameVO>> m_rows;
};

} // namespace vexar
