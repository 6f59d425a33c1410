// vexar_idgen SOURCE_DIR OUTPUT_DIR [LISTS_DIR]: reads the protocol catalogue
// SOURCE_DIR/protocol/messages.json and the lists of message ids by subsystem
// (SOURCE_DIR/services/ids/*.txt, or those of LISTS_DIR), and writes a header of ids per list
// (OUTPUT_DIR/ids/<Group>Ids.h) and the table of every id (OUTPUT_DIR/EnumProto.cpp). A file
// whose text is unchanged is left as it is, so that only the includers of a changed list
// recompile. A catalogue or list with a fault writes nothing; every fault is printed, and the
// exit status is 1.
#include "registrygen/GeneratorMain.h"
#include "registrygen/MessageIdSources.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vexar::registrygen;

ListText listText(const fs::path& path) {
    return {path.string(), requiredFile(path)};
}

std::vector<ListText> listsIn(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            paths.push_back(entry.path());
        }
    }
    std::ranges::sort(paths);
    std::vector<ListText> lists;
    for (const auto& path : paths) {
        lists.push_back(listText(path));
    }
    return lists;
}

// A header of a group whose list is gone would still be found by an include that names it.
void removeStaleHeaders(const fs::path& output, const std::map<std::string, std::string>& sources) {
    if (!fs::is_directory(output / "ids")) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(output / "ids")) {
        const auto name = "ids/" + entry.path().filename().string();
        if (!sources.contains(name)) {
            fs::remove(entry.path());
        }
    }
}

int run(const GeneratorPaths& paths) {
    const auto& [sources, output, folder] = paths;
    const auto outcome = readMessageIds(listText(sources / "protocol" / "messages.json"), listsIn(folder));
    if (!outcome.faults.empty()) {
        for (const auto& fault : outcome.faults) {
            std::cerr << fault << '\n';
        }
        std::cerr << "vexar_idgen: " << outcome.faults.size() << " faults in the message ids\n";
        return 1;
    }
    const auto generated = generateMessageIdSources(outcome.groups);
    removeStaleHeaders(output, generated);
    for (const auto& [name, text] : generated) {
        if (!writeIfChanged(output / name, text)) {
            std::cerr << "vexar_idgen: cannot write " << (output / name).string() << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return generatorMain("vexar_idgen", fs::path("services") / "ids", argc, argv, run);
}
