/*
 * Parses the loaded bytes into the loader's own document and reports failure as text; an empty
 * result means success.
 */
#include "platform/loader/XmlLoader.h"

namespace platform {

XmlLoader::XmlLoader(std::shared_ptr<LoaderContext> context, std::string name, std::string url,
                     std::int64_t estimatedBytes)
    : FileLoader(std::move(context), LoaderKind::Xml, std::move(name), std::move(url), estimatedBytes) {}

std::string XmlLoader::decode() {
    const auto& data = bytes();
    // The parser works on its own copy, so the document does not depend on the bytes staying.
    const auto result =
        m_document.load_buffer(data.data(), data.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        return std::string("not XML: ") + result.description() + " at byte " + std::to_string(result.offset);
    }
    if (!m_document.document_element()) {
        return "not XML: no root element";
    }
    return {};
}

} // namespace platform
