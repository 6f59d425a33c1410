/*
 * Takes a packed configuration table from its bytes to the rows a derived reader files, and
 * gathers notes about bad rows on the way. Injection supplies the source, post-construction runs
 * load() once, and load() comes back through readTable, openTable or openText, which fetch the
 * bytes, inflate them and release the loader. These reads set m_currentLoader first, and it
 * decides which table a repeated key or damaged row is counted under, so a reader must finish one
 * table before it starts the next. The gathered notes are logged after load() returns.
 */
#include "configs/ConfigReader.h"

#include "configs/TableRow.h"
#include "configs/TableScanner.h"
#include "configs/TableSource.h"
#include "global/GlobalConfig.h"
#include "platform/container/Injector.h"
#include "platform/loader/Zlib.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

namespace vexar {
namespace {

// An empty result means that the unprefixed attribute is used. The views point at string literals,
// so they stay valid after the return.
std::string_view languagePrefix(const std::string& language) {
    if (language == "cn_t") {
        return "tw";
    }
    if (language == "en") {
        return "en";
    }
    if (language == "de") {
        return "ge";
    }
    if (language == "es") {
        return "es";
    }
    return {};
}

bool isWesternBuild(const std::string& language) {
    return language == "en" || language == "de" || language == "es";
}

std::string quoted(std::string_view loader) {
    return "table \"" + std::string(loader) + "\"";
}

// The document is parsed where the text was inflated and points into it, so the two go together.
struct ParsedTable {
    // Members are destroyed in reverse order, so the document goes before the text it points into.
    std::vector<std::uint8_t> text;
    pugi::xml_document document;
};

} // namespace

// The callback captures this, and rows receive a pointer to the member that holds it, so neither
// may be used once the reader is gone.
ConfigReader::ConfigReader(std::string readerName)
    : m_readerName(std::move(readerName)),
      m_textInNumber([this](const TableRow& row, const char* attribute, const char* text) {
          noteTextInNumber(row, attribute, text);
      }) {}

// The source comes first; a derived reader adds its own tables through injectTables, because this
// method is final.
void ConfigReader::inject(platform::Injector& injector) {
    injector.inject(m_source);
    injectTables(injector);
}

void ConfigReader::postConstruct() {
    if (m_loaded) {
        return;
    }
    // Set before load(), so a table that failed to load is not tried again by a later call.
    m_loaded = true;
    load();
    reportRepeatedKeys();
    reportDamagedRows();
}

// Only the newest entry is compared with the current loader. The ids 4, 4, 4, 9, 9 leave one entry
// with first "4" and rows 3, since the first appearance of an id is not a repeat.
void ConfigReader::noteRepeatedKey(std::string key, std::string_view outcome) {
    if (m_repeatedKeys.empty() || m_repeatedKeys.back().loader != m_currentLoader) {
        m_repeatedKeys.push_back({m_currentLoader, std::move(key), std::string(outcome), 0});
    }
    ++m_repeatedKeys.back().rows;
}

void ConfigReader::reportRepeatedKeys() const {
    for (const RepeatedKeys& repeated : m_repeatedKeys) {
        std::string message = m_readerName + ": " + quoted(std::string_view(repeated.loader)) + " repeats the id " + repeated.first;
        if (repeated.rows > 1) {
            message += " (" + std::to_string(repeated.rows) + " rows repeat an id)";
        }
        platform::logWarning(message + "; " + repeated.outcome);
    }
}

// The reference points into a vector and holds only until the next table adds its entry, so
// callers use it at once and don't store it.
ConfigReader::DamagedRows& ConfigReader::damagedRowsOfCurrentTable() {
    if (m_damagedRows.empty() || m_damagedRows.back().loader != m_currentLoader) {
        m_damagedRows.push_back({m_currentLoader, {}, 0, {}, 0});
    }
    return m_damagedRows.back();
}

bool ConfigReader::keepsKeyedRow(const TableRow& row, const char* idName) {
    const AttributeName id(idName);
    if (row.holdsNumber(id)) {
        return true;
    }
    const std::string_view text = row.text(id);
    // A missing and an empty id read the same here, as "without"; any other unreadable id is
    // quoted so that it can be found in the table.
    noteDroppedRow(row, text.empty() ? " without " + std::string(idName)
                                     : " whose " + std::string(idName) + " \"" + std::string(text) +
                                           "\" is no number");
    return false;
}

bool ConfigReader::keepsTextKeyedRow(const TableRow& row, const char* idName) {
    if (row.holdsText(AttributeName(idName))) {
        return true;
    }
    noteDroppedRow(row, " without " + std::string(idName));
    return false;
}

void ConfigReader::noteDroppedRow(const TableRow& row, std::string why) {
    DamagedRows& damaged = damagedRowsOfCurrentTable();
    // The description is built only for the first DESCRIBED_ROWS rows, while the count goes on,
    // which keeps the log line short for a badly broken table.
    if (damaged.dropped.size() < DESCRIBED_ROWS) {
        damaged.dropped.push_back(row.opening() + why);
    }
    ++damaged.droppedCount;
}

void ConfigReader::noteTextInNumber(const TableRow& row, const char* attribute, const char* text) {
    DamagedRows& damaged = damagedRowsOfCurrentTable();
    if (damaged.textInNumber.size() < DESCRIBED_ROWS) {
        damaged.textInNumber.push_back(row.opening() + " " + attribute + "=\"" + text + "\"");
    }
    ++damaged.textInNumberCount;
}

void ConfigReader::reportDamagedRows() const {
    const auto listed = [](const std::vector<std::string>& described, std::size_t count) {
        std::string list;
        for (const std::string& row : described) {
            list += (list.empty() ? "" : ", ") + row;
        }
        // With 5 rows counted and 3 described, the list ends in "and 2 more".
        if (count > described.size()) {
            list += " and " + std::to_string(count - described.size()) + " more";
        }
        return list;
    };
    const auto rows = [](std::size_t count) {
        return std::to_string(count) + (count == 1 ? " row" : " rows");
    };
    // An entry is created only when a row is noted, so at least one of the two counts is above
    // zero and the message has a clause.
    for (const DamagedRows& damaged : m_damagedRows) {
        std::string message = m_readerName + ": " + quoted(std::string_view(damaged.loader));
        if (damaged.droppedCount > 0) {
            message += " dropped " + rows(damaged.droppedCount) + " without a readable id (" +
                       listed(damaged.dropped, damaged.droppedCount) + ")";
        }
        if (damaged.textInNumberCount > 0) {
            message += std::string(damaged.droppedCount > 0 ? ";" : "") +
                       " holds text where a number belongs in " + rows(damaged.textInNumberCount) +
                       ", read as 0 (" + listed(damaged.textInNumber, damaged.textInNumberCount) + ")";
        }
        platform::logWarning(message);
    }
}

std::string ConfigReader::localisedAttribute(std::string_view base) {
    const std::string_view prefix = languagePrefix(GlobalConfig::g_language);
    // An empty base is returned as it is, because front() must not be called on an empty view.
    if (prefix.empty() || base.empty()) {
        return std::string(base);
    }
    std::string name(prefix);
    // toupper is undefined for negative values, hence the cast to unsigned char. For "name" in
    // "de" the parts are "ge", "N" and "ame".
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(base.front())));
    name += base.substr(1);
    return name;
}

// The bytes stay with the source, so the pointer must be used before the loader is released.
const std::vector<std::uint8_t>* ConfigReader::packedContent(std::string_view loader) const {
    const std::vector<std::uint8_t>* bytes = m_source->content(loader);
    if (bytes == nullptr) {
        platform::logWarning(quoted(loader) + " is not loaded; " + m_readerName + " stays without it");
        return nullptr;
    }
    if (bytes->empty()) {
        platform::logWarning(quoted(loader) + " has no content; " + m_readerName + " stays without it");
        return nullptr;
    }
    return bytes;
}

void ConfigReader::reportDamaged(std::string_view loader, std::string_view reason) const {
    platform::logError(quoted(loader) + " is damaged (" + std::string(reason) + "); " + m_readerName +
                       " stays without it");
}

std::optional<std::vector<std::uint8_t>> ConfigReader::openText(std::string_view loader) {
    m_currentLoader = loader;
    std::optional<std::vector<std::uint8_t>> text;
    if (const std::vector<std::uint8_t>* bytes = packedContent(loader)) {
        std::string error;
        text = platform::Zlib::inflate(*bytes, error);
        if (!text) {
            reportDamaged(loader, error);
        }
    }
    // Release comes after inflating, which reads the source's bytes, and also runs when inflating
    // failed; the inflated text is a separate buffer.
    m_source->release(loader);
    return text;
}

bool ConfigReader::readTable(std::string_view loader, const std::function<void(const TableRow& root)>& visit) {
    m_currentLoader = loader;
    std::optional<platform::Zlib::Inflated> text;
    if (const std::vector<std::uint8_t>* bytes = packedContent(loader)) {
        std::string error;
        text = platform::Zlib::inflateOnce(*bytes, error);
        if (!text) {
            reportDamaged(loader, error);
        }
    }
    m_source->release(loader);
    if (!text) {
        return false;
    }
    // The scanner works on the inflated buffer, which is declared earlier and so outlives both it
    // and the visit.
    TableScanner table;
    if (!table.scan({reinterpret_cast<char*>(text->bytes.get()), text->size})) {
        reportDamaged(loader, "not XML: " + table.reason() + " at byte " + std::to_string(table.offset()));
        return false;
    }
    // The root row carries the callback through which text in a number is noted for this table.
    visit(TableRow(table, TableScanner::ROOT, &m_textInNumber));
    return true;
}

std::shared_ptr<const pugi::xml_document> ConfigReader::openTable(std::string_view loader) {
    std::optional<std::vector<std::uint8_t>> text = openText(loader);
    if (!text) {
        return nullptr;
    }
    auto table = std::make_shared<ParsedTable>();
    // The text moves to its final place before parsing, since pugixml parses in place, changes the
    // buffer and keeps pointers into it.
    table->text = std::move(*text);
    const pugi::xml_parse_result result = table->document.load_buffer_inplace(
        table->text.data(), table->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        reportDamaged(loader, std::string("not XML: ") + result.description() + " at byte " +
                                  std::to_string(result.offset));
        return nullptr;
    }
    // An aliasing pointer: callers see the document, but the count belongs to the ParsedTable, so
    // the text lives as long as a caller holds the document.
    return std::shared_ptr<const pugi::xml_document>(table, &table->document);
}

TableRow ConfigReader::parsedRow(pugi::xml_node node) const {
    return TableRow(node, &m_textInNumber);
}

std::string ConfigReader::getUrl(std::string path) const {
    return m_source->getUrl(std::move(path));
}

// The parts are views, so temporaries passed in the call last long enough. "res/equip/equip", "12"
// and ".png" give 15 + 2 + 4 = 21 characters.
std::string ConfigReader::joined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) {
        size += part.size();
    }
    // Sized once and filled by copies: no capacity check per part.
    std::string text(size, '\0');
    char* at = text.data();
    for (const std::string_view part : parts) {
        at = std::copy(part.begin(), part.end(), at);
    }
    return text;
}

// Returning nothing lets a caller fall back to the table's own name with value_or.
std::optional<std::string> ConfigReader::reviewName(std::string_view traditional, std::string_view simplified,
                                                    std::int64_t id) {
    const std::string& language = GlobalConfig::g_language;
    if (!GlobalConfig::g_bForAudit || isWesternBuild(language)) {
        return std::nullopt;
    }
    return std::string(language == "cn_t" ? traditional : simplified) + std::to_string(id);
}

// Counts pieces as forEachPiece visits them, empty ones included: "a|b|" gives 3 and an empty text
// gives 1.
std::size_t ConfigReader::pieceCount(std::string_view text, char separator) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

} // namespace vexar
