// A loader of an XML file (UTF-8 or with a byte-order mark); a file that is not well-formed
// XML fails the load with the parser's reason and position.
#pragma once

#include "platform/loader/FileLoader.h"

#include <pugixml.hpp>

namespace platform {

class XmlLoader final : public FileLoader {
public:
    XmlLoader(std::shared_ptr<LoaderContext> context, std::string name, std::string url,
              std::int64_t estimatedBytes);

    // Empty until completed.
    const pugi::xml_document& document() const { return m_document; }

protected:
    std::string decode() override;
    void dropDecoded() override { m_document.reset(); }

private:
    pugi::xml_document m_document;
};

} // namespace platform
