#include "configs/TableRow.h"

#include "platform/num/Number.h"

namespace vexar {

pugi::xml_object_range<pugi::xml_named_node_iterator> TableRow::rows(const pugi::xml_document& document,
                                                                      const char* rowName) {
    return document.document_element().children(rowName);
}

pugi::xml_attribute TableRow::find(const char* name) const {
    return m_node.attribute(name, m_hint);
}

std::string_view TableRow::text(const char* name) const {
    return find(name).value();
}

std::int32_t TableRow::int32(const char* name) const {
    return platform::num::toInt32(real(name));
}

std::uint32_t TableRow::uint32(const char* name) const {
    return platform::num::toUint32(real(name));
}

double TableRow::real(const char* name) const {
    return platform::num::toNumber(text(name));
}

} // namespace vexar
