#include "launcher/LoaderConfig.h"

#include "global/ILauncher.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string_view>

namespace vexar {
namespace {

pugi::xml_attribute attributeOf(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute found = element.attribute(name);
    return found ? found : element.append_attribute(name);
}

} // namespace

std::string LoaderConfig::pathFor(const std::string& platformKey) {
    static constexpr std::string_view sharedAndroid[] = {"baidu", "xiaomi", "uc", "qihu", "youku"};
    const bool shared = std::find(std::begin(sharedAndroid), std::end(sharedAndroid), platformKey) !=
                        std::end(sharedAndroid);
    return "config/LoaderConfig_" + (shared ? std::string("and") : platformKey) + ".bin";
}

std::vector<CodeLibrary> LoaderConfig::rewrite(pugi::xml_document& document, const ILauncher& launcher,
                                               bool clientAdopted) {
    std::vector<CodeLibrary> libraries;
    for (pugi::xml_node group : document.document_element().children()) {
        if (group.type() != pugi::node_element) {
            continue;
        }
        const bool codeGroup = std::string_view(group.attribute("name").value()) == CODE_LIBRARY_GROUP;
        std::int64_t groupBytes = 0;
        for (pugi::xml_node loader : group.children()) {
            if (loader.type() != pugi::node_element) {
                continue;
            }
            const std::string path = loader.attribute("url").value();
            const std::int32_t size = launcher.getSize(path);
            attributeOf(loader, "url").set_value(launcher.getUrl(path).c_str());
            attributeOf(loader, "estimatedBytes").set_value(size);
            const bool isClient = path.find(CLIENT_LIBRARY) != std::string::npos;
            if (codeGroup && path.find(".swf") != std::string::npos && !(clientAdopted && isClient)) {
                libraries.push_back({loader.attribute("name").value(), path});
            }
            groupBytes += size;
        }
        attributeOf(group, "estimatedBytes").set_value(static_cast<long long>(groupBytes));
    }
    return libraries;
}

} // namespace vexar
