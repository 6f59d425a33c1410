// A small content tree for the sandbox's tests: content/ and the packed content side by side in
// one temporary folder, with a loader configuration naming a code library, a layout, an atlas
// and the server list, a listed extra file, the version template and a folder of reply scripts
// per server. Tests change or add files before they build from it.
#pragma once

#include "sandbox/SandboxSettings.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sandboxtest {

class SandboxContent {
public:
    SandboxContent();

    std::filesystem::path content() const { return m_folder.path() / "content"; }
    std::filesystem::path generated() const { return m_folder.path() / "generated"; }

    // A file below content/ or below the packed content.
    void writeContent(const std::filesystem::path& relative, std::string_view text) const;
    void writeGenerated(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const;
    void removeContent(const std::filesystem::path& relative) const;
    void writeLoaderConfig(std::string_view groups) const;
    void writeScript(const std::string& server, const std::string& file, std::string_view text) const;

    // This tree, the real catalogue and free ports.
    vexar::sandbox::SandboxSettings settings() const;

private:
    testsupport::TempFolder m_folder;
};

// The text of a zlib stream; empty when it is not one.
std::string inflated(const std::vector<std::uint8_t>& packed);

} // namespace sandboxtest
