// What the two generators of the build (vexar_registrygen, vexar_idgen) share: the command line
// NAME SOURCE_DIR OUTPUT_DIR [LISTS_DIR], with the lists below SOURCE_DIR unless given, reading a
// file whole and writing one only when its text changes.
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
// The text of a file the generator cannot do without; throws when it cannot be read.
std::string requiredFile(const std::filesystem::path& path);
// Writes the text, with the folders above it, unless the file holds it already, so that what
// includes or compiles an unchanged output is not built again. False when it cannot be written.
bool writeIfChanged(const std::filesystem::path& path, const std::string& text);

} // namespace vexar::registrygen
