/*
 * Lays down a tree that a sandbox can start from, then lets a test replace or remove single files
 * before it calls settings(). The write helpers share one temporary folder and differ only in the
 * subfolder they prefix, content or generated. settings() points a sandbox at both subfolders, and
 * inflated() turns packed answers back into text for comparison.
 */
#include "SandboxContent.h"

#include "platform/loader/Zlib.h"
#include "support/ContentFiles.h"
#include "support/ZlibXmlBuilder.h"

namespace sandboxtest {

SandboxContent::SandboxContent() {
    // A url starting with generated:/ names a file of the packed folder, the others name files
    // below content/. Each file named here is written further down.
    writeLoaderConfig(R"(
  <group name="compgroup"><binary name="client" url="lib/vxrClient.swf"/></group>
  <group name="commongroup">
    <binary name="serverconfig" url="generated:/servers/serverconfig.bin"/>
    <binary name="commonlayout" url="layouts/common.json" estimatedBytes="7"/>
    <atlas name="commonui" url="generated:/layouts/common.xatf"/>
  </group>)");
    writeContent("lib/vxrClient.swf", "client library");
    writeContent("layouts/common.json", "{\"symbols\": {}}");
    writeGenerated("layouts/common.xatf", {'V', 'X', 'A', 'T', 'L', 'A', 'S', '1'});
    // The addresses are not loopback ones, so a test can tell a rewritten server list from this
    // source.
    writeGenerated("servers/serverconfig.bin", testsupport::ZlibXmlBuilder::compress(R"(<servers summer="1">
  <zone id="1" name="Old" opentime="100"><addr ip="10.0.0.1" port="7001"/></zone>
  <zone id="2" name="New"><addr ip="10.0.0.2" port="7002"/><addr ip="10.0.0.3" port="7003"/></zone>
</servers>)"));
    // The placeholder is filled in when served: with the version from settings() the body becomes
    // 2016061302,2016061301,0.
    writeContent("sandbox/version.txt", "$RESOURCE_VERSION,2016061301,0\n");
    writeContent("sandbox/resources.txt", "# extra files\n\n  res/wait.png  \n");
    writeContent("res/wait.png", "wait picture");
    std::filesystem::create_directories(content() / "sandbox" / "login");
    std::filesystem::create_directories(content() / "sandbox" / "game");
}

void SandboxContent::writeContent(const std::filesystem::path& relative, std::string_view text) const {
    m_folder.write(std::filesystem::path("content") / relative, text);
}

void SandboxContent::writeGenerated(const std::filesystem::path& relative,
                                    const std::vector<std::uint8_t>& bytes) const {
    m_folder.write(std::filesystem::path("generated") / relative, bytes);
}

// Removing a file that does not exist is no error; remove() just returns false.
void SandboxContent::removeContent(const std::filesystem::path& relative) const {
    std::filesystem::remove(content() / relative);
}

void SandboxContent::writeLoaderConfig(std::string_view groups) const {
    writeContent("config/LoaderConfig_and_eur.xml", "<loaders>" + std::string(groups) + "\n</loaders>\n");
}

void SandboxContent::writeScript(const std::string& server, const std::string& file,
                                 std::string_view text) const {
    writeContent(std::filesystem::path("sandbox") / server / file, text);
}

vexar::sandbox::SandboxSettings SandboxContent::settings() const {
    vexar::sandbox::SandboxSettings settings;
    settings.contentFolder = content();
    settings.generatedFolder = generated();
    settings.catalogue = testsupport::sourcePath("src/protocol/messages.json");
    settings.resourceVersion = "2016061302";
    return settings;
}

// The reason for a failure is dropped, so a caller searching the result for some text fails on a
// broken stream too.
std::string inflated(const std::vector<std::uint8_t>& packed) {
    std::string error;
    const auto bytes = platform::Zlib::inflate(packed, error);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace sandboxtest
