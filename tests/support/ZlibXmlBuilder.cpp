/*
 * Builds a document with pugixml, writes it as indented UTF-8 text and packs that text into one
 * zlib stream.
 */
#include "support/ZlibXmlBuilder.h"

#include <sstream>
#include <stdexcept>
#include <zlib.h>

namespace testsupport {

ZlibXmlBuilder::ZlibXmlBuilder(const std::string& rootName) {
    m_document.append_child(rootName.c_str());
}

// Needs no builder, since a node handle refers into its document; the document must outlive the
// handles.
pugi::xml_node ZlibXmlBuilder::add(pugi::xml_node parent, const std::string& name,
                                   const Attributes& attributes) {
    pugi::xml_node element = parent.append_child(name.c_str());
    for (const auto& [key, value] : attributes) {
        element.append_attribute(key.c_str()).set_value(value.c_str());
    }
    return element;
}

std::string ZlibXmlBuilder::xmlText() const {
    std::ostringstream out;
    m_document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::vector<std::uint8_t> ZlibXmlBuilder::compress(std::string_view bytes) {
    // compressBound gives the largest size the result can reach. compress2 reads size as the room
    // available and overwrites it with the length written, to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    const int result = compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                                 static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    if (result != Z_OK) {
        throw std::runtime_error("zlib compress failed");
    }
    out.resize(size);
    return out;
}

} // namespace testsupport
