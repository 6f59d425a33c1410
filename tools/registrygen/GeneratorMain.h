// What the two generators of the build (vexar_registrygen, vexar_idgen) share: the command line
// NAME SOURCE_DIR OUTPUT_DIR [LISTS_DIR], with the lists below SOURCE_DIR unless given, and
// reading a file whole.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vexar::registrygen {

struct GeneratorPaths {
    std::filesystem::path sources;
    std::filesystem::path output;
    std::filesystem::path lists;
};

// Runs run with the paths of the command line; a wrong command line prints the usage (status 2),
// and an exception is printed as a fault of the tool named (status 1).
int generatorMain(const char* name, const std::filesystem::path& listsBelowSources, int argc, char** argv,
                  const std::function<int(const GeneratorPaths&)>& run);

// The text of a file; none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace vexar::registrygen
