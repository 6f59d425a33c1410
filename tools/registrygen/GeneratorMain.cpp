/*
 * Holds the frame both generators run in and their file access. generatorMain turns the arguments
 * into paths and passes on the status run returns, while exceptions such as requiredFile's end
 * there as status 1.
 */
#include "registrygen/GeneratorMain.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace vexar::registrygen {

int generatorMain(const char* name, const std::filesystem::path& listsBelowSources, int argc, char** argv,
                  const std::function<int(const GeneratorPaths&)>& run) {
    // argc counts the program's name, so 3 means no LISTS_DIR and 4 means one was given.
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << name << " SOURCE_DIR OUTPUT_DIR [LISTS_DIR]\n";
        return 2;
    }
    try {
        const std::filesystem::path sources = argv[1];
        return run({sources, argv[2], argc == 4 ? std::filesystem::path(argv[3]) : sources / listsBelowSources});
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string requiredFile(const std::filesystem::path& path) {
    auto text = readFile(path);
    if (!text) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(*text);
}

bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    // A file that cannot be read gives an empty optional, which equals no string, so a missing
    // output is written even when its text is empty.
    if (readFile(path) == text) {
        return true;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace vexar::registrygen
