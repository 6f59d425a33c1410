// Builds XML documents for tests and packs them the way the content server ships them: one
// zlib stream (RFC 1950) of UTF-8 text. Loader configurations, tables and resource lists are
// all made this way. compress() packs any text, so a test can also ship damaged documents.
#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

class ZlibXmlBuilder {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    explicit ZlibXmlBuilder(const std::string& rootName);

    pugi::xml_node root() { return m_document.document_element(); }
    // Appends an element with the attributes in the given order and returns it.
    static pugi::xml_node add(pugi::xml_node parent, const std::string& name,
                              const Attributes& attributes = {});

    std::string xmlText() const;
    std::vector<std::uint8_t> compressed() const { return compress(xmlText()); }

    static std::vector<std::uint8_t> compress(std::string_view bytes);

private:
    pugi::xml_document m_document;
};

} // namespace testsupport
