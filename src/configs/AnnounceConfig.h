// The announcement board's content, read once from "announceconf": the board's title (the text
// of the first "title" element) and its pages (each "announcement" element, in file order, its
// text the page's body). The table carries one language; the loader configuration picks the file.
#pragma once

#include "configs/ConfigReader.h"

#include <memory>
#include <string>
#include <vector>

namespace vexar {

class AnnounceVO;

class AnnounceConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "announceconf";

    AnnounceConfig();

    std::string title;
    std::vector<std::shared_ptr<AnnounceVO>> vec;

private:
    void load() override;
};

} // namespace vexar
