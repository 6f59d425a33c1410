// vexar_registrygen SOURCE_DIR OUTPUT_DIR [LISTS_DIR]: reads the start-up lists of
// SOURCE_DIR/commands/init/registry/ (or of LISTS_DIR), checks them against the protocol
// catalogue, the client's event names and the sources, and writes the registry code into
// OUTPUT_DIR. A list with a fault
// writes nothing; every fault is printed, and the exit status is 1.
#include "registrygen/GeneratorMain.h"
#include "registrygen/RegistryData.h"
#include "registrygen/RegistrySources.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace vexar::registrygen;

std::string required(const fs::path& path) {
    auto text = readFile(path);
    if (!text) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return *text;
}

ListText list(const fs::path& folder, const std::string& name) {
    return {name, required(folder / name)};
}

bool write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

int run(const GeneratorPaths& paths) {
    const auto& [sources, output, folder] = paths;
    ClientFacts facts;
    facts.messageIds = readCatalogue(required(sources / "protocol" / "messages.json"));
    facts.localEvents = readEventNames(required(sources / "enums" / "EnumEventType.h"));
    facts.sourceFile = [&paths](const std::string& path) { return readFile(paths.sources / path); };
    const auto outcome = readLists(list(folder, "tables.txt"), list(folder, "models.txt"),
                                   list(folder, "mediators.txt"), list(folder, "bindings.txt"), facts);
    if (!outcome.faults.empty()) {
        for (const auto& fault : outcome.faults) {
            std::cerr << (folder / fault).string() << '\n';
        }
        std::cerr << "vexar_registrygen: " << outcome.faults.size() << " faults in the start-up lists\n";
        return 1;
    }
    fs::create_directories(output);
    for (const auto& [name, text] : generateSources(outcome.lists)) {
        if (!write(output / name, text)) {
            std::cerr << "vexar_registrygen: cannot write " << (output / name).string() << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return generatorMain("vexar_registrygen", fs::path("commands") / "init" / "registry", argc, argv, run);
}
