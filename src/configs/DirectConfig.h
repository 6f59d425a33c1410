// The help topics, in file order, read once from "directconf": each "error" row of the table is
// one topic with its name and text in the language of the run. The help window lists them.
#pragma once

#include "configs/ConfigReader.h"

#include <memory>
#include <string>
#include <vector>

namespace vexar {

class DirectVO;

class DirectConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "directconf";

    DirectConfig();

    // The attributes of a topic's name and text in the language: "twName"/"twTxt" in "cn_t",
    // "enName"/"enTxt" in "en", "deName"/"geTxt" in "de", "esName"/"esTxt" in "es", and
    // "name"/"txt" in every other language.
    struct Attributes {
        const char* name;
        const char* txt;
    };
    static Attributes attributesFor(const std::string& language);

    std::vector<std::shared_ptr<DirectVO>> vec;

private:
    void load() override;
};

} // namespace vexar
