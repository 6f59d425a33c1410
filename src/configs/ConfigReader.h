// The base of the configuration-table readers (the beans ending in Config): each reads its
// tables once, in its post-construction call, and answers lookups for the rest of the process.
// It takes the packed files from the TableSource bean and frees each as soon as it is read.
//
// A missing table leaves the reader empty and logs a warning; a damaged one (no zlib stream, a
// truncated one, no XML) is logged as an error naming the loader and leaves the reader empty
// as well. Start-up goes on either way, so one bad file costs its own table, not the client.
// Damaged rows cost only themselves, and each table tells once, when loading ends, which rows
// it dropped (a keyed row without its id) and where a number held text (read as 0), whether
// the reader scans it or walks its parsed document.
#pragma once

#include "configs/IdMap.h"
#include "platform/container/Bean.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The tables' documents; the readers include <pugixml.hpp> (through TableRow.h) where they read.
namespace pugi {
class xml_document;
class xml_node;
}

namespace vexar {

class TableRow;
class TableSource;

class ConfigReader : public platform::Bean {
public:
    void inject(platform::Injector& injector) final;
    // Loads the tables; a second call changes nothing.
    void postConstruct() final;

    // The attribute that holds a localised text in the current language (GlobalConfig::
    // g_language): for the base "name", "twName" for "cn_t", "enName" for "en", "geName" for
    // "de", "esName" for "es", and "name" itself for every other language.
    static std::string localisedAttribute(std::string_view base);

protected:
    // readerName names the reader in the log ("VexarConfig").
    explicit ConfigReader(std::string readerName);

    // The other tables a reader uses while it loads, which are therefore registered before it.
    virtual void injectTables(platform::Injector&) {}
    virtual void load() = 0;

    // Reads the table in one scan and calls visit with its root element, whose children are the
    // table's rows; false, without a call, when the table is missing or damaged. The loader is
    // released either way, and the row lives only during the call.
    bool readTable(std::string_view loader, const std::function<void(const TableRow& root)>& visit);
    // The same for the rows named rowName below the root, one call each, in document order; the
    // visit is inlined into the walk over the rows (a reader includes TableRow.h where it reads).
    template <typename Visit> bool readRows(std::string_view loader, const char* rowName, Visit&& visit) {
        return readTable(loader, [&](const auto& root) { root.forEachChild(rowName, visit); });
    }
    // The same for a table keyed by a number attribute of its rows: a row whose id is missing,
    // empty or not a number is dropped, and the table tells which.
    template <typename Visit>
    bool readKeyedRows(std::string_view loader, const char* rowName, const char* idName, Visit&& visit) {
        return readTable(loader, [&](const auto& root) {
            root.forEachChild(rowName, [&](const auto& row) {
                if (keepsKeyedRow(row, idName)) {
                    visit(row);
                }
            });
        });
    }
    // The same for a table keyed by a text attribute: a row whose key is missing or empty is
    // dropped, and the table tells which.
    template <typename Visit>
    bool readTextKeyedRows(std::string_view loader, const char* rowName, const char* idName, Visit&& visit) {
        return readTable(loader, [&](const auto& root) {
            root.forEachChild(rowName, [&](const auto& row) {
                if (keepsTextKeyedRow(row, idName)) {
                    visit(row);
                }
            });
        });
    }
    // The parsed document of a table, for a reader that walks a document tree; null as with
    // readTable. Slower than a scan: it builds a node for every element and attribute.
    std::shared_ptr<const pugi::xml_document> openTable(std::string_view loader);
    // A node of the document opened last as a row that, with the rows below it, tells this
    // table of text in its numbers as a scanned row does.
    TableRow parsedRow(pugi::xml_node node) const;
    // Whether a row holds its number id, for a reader of a parsed document that drops the row
    // when it does not: the table tells which, as with readKeyedRows.
    bool keepsKeyedRow(const TableRow& row, const char* idName);
    // The inflated bytes of a file, or nothing as with openTable: for the word list, the one
    // table that is no XML.
    std::optional<std::vector<std::uint8_t>> openText(std::string_view loader);

    std::string getUrl(std::string path) const;
    // A resource path from its parts, allocated once.
    static std::string joined(std::initializer_list<std::string_view> parts);

    // In store-review mode the Chinese builds show a generic word and the id instead of a
    // franchise name: the traditional word in "cn_t", the simplified one in every build but
    // "en", "de" and "es". Nothing outside store-review mode and in those three builds.
    static std::optional<std::string> reviewName(std::string_view traditional, std::string_view simplified,
                                                 std::int64_t id);

    // Calls visit with each piece of a list written with a separator, from the first or from the
    // last; an empty text is one empty piece.
    template <typename Visit> static void forEachPiece(std::string_view text, char separator, Visit&& visit) {
        std::size_t start = 0;
        while (true) {
            const std::size_t cut = text.find(separator, start);
            visit(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
            if (cut == std::string_view::npos) {
                return;
            }
            start = cut + 1;
        }
    }
    template <typename Visit>
    static void forEachPieceBackwards(std::string_view text, char separator, Visit&& visit) {
        std::size_t end = text.size();
        while (true) {
            const std::size_t cut = end == 0 ? std::string_view::npos : text.rfind(separator, end - 1);
            const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
            visit(text.substr(start, end - start));
            if (cut == std::string_view::npos) {
                return;
            }
            end = cut;
        }
    }
    static std::size_t pieceCount(std::string_view text, char separator);

    // The record filed under the key, or null.
    template <typename Dict, typename Key>
    static typename Dict::mapped_type lookup(const Dict& dict, const Key& key) {
        const auto found = dict.find(key);
        return found == dict.end() ? nullptr : found->second;
    }
    template <typename Key, typename Value>
    static Value lookup(const IdMap<Key, Value>& dict, std::type_identity_t<Key> key) {
        const Value* found = dict.find(key);
        return found == nullptr ? nullptr : *found;
    }

    // Files a row's record under its key. A key filed before is replaced, so the later row wins;
    // the repeat is reported once per table, with the first key repeated, when loading ends.
    template <typename Dict, typename Key, typename Value> void fileRow(Dict& dict, const Key& key, Value&& value) {
        if (holds(dict, key)) {
            noteRepeatedKey(keyText(key), "the later row wins");
        }
        dict[key] = std::forward<Value>(value);
    }
    // For a reader that keeps every row in table order and finds one by id from the first: a
    // repeated id is reported the same way, both rows staying.
    void noteRepeatedListedId(std::int64_t id) {
        noteRepeatedKey(std::to_string(id), "both rows stay, the first is found by id");
    }
    // The same for a reader that also lists its records in table order: the later row takes the
    // earlier one's place in the list, so the list holds each key once, as the lookup does.
    template <typename Dict, typename List, typename Key, typename Record>
    void fileListedRow(Dict& dict, List& list, const Key& key, const Record& record) {
        if (const auto earlier = lookup(dict, key)) {
            std::replace(list.begin(), list.end(), earlier, record);
        } else {
            list.push_back(record);
        }
        fileRow(dict, key, record);
    }

private:
    template <typename Key, typename Value>
    static bool holds(const IdMap<Key, Value>& dict, std::type_identity_t<Key> key) {
        return dict.find(key) != nullptr;
    }
    template <typename Dict> static bool holds(const Dict& dict, const typename Dict::key_type& key) {
        return dict.contains(key);
    }
    template <typename Key> static std::string keyText(const Key& key) {
        if constexpr (std::is_integral_v<Key>) {
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }
    void noteRepeatedKey(std::string key, std::string_view outcome);
    void reportRepeatedKeys() const;
    // Whether a row keyed by a text holds its key; noted as dropped when it does not.
    bool keepsTextKeyedRow(const TableRow& row, const char* idName);
    void noteDroppedRow(const TableRow& row, std::string why);
    void noteTextInNumber(const TableRow& row, const char* attribute, const char* text);
    void reportDamagedRows() const;

    // The keys a table repeats: the first of them and how many rows repeated a key.
    struct RepeatedKeys {
        std::string loader;
        std::string first;
        std::string outcome;
        std::size_t rows = 0;
    };
    // The rows of a table that were dropped or held text in a number: the first few described,
    // and how many there were.
    struct DamagedRows {
        std::string loader;
        std::vector<std::string> dropped;
        std::size_t droppedCount = 0;
        std::vector<std::string> textInNumber;
        std::size_t textInNumberCount = 0;
    };
    DamagedRows& damagedRowsOfCurrentTable();
    // How many damaged rows of each kind a table's warning describes.
    static constexpr std::size_t DESCRIBED_ROWS = 3;

    // The packed bytes of the loader, or null after logging why there are none.
    const std::vector<std::uint8_t>* packedContent(std::string_view loader) const;
    void reportDamaged(std::string_view loader, std::string_view reason) const;

    std::string m_readerName;
    std::shared_ptr<TableSource> m_source;
    bool m_loaded = false;
    // The table being read, to which repeated keys belong.
    std::string m_currentLoader;
    std::vector<RepeatedKeys> m_repeatedKeys;
    std::vector<DamagedRows> m_damagedRows;
    // Given to every row of this reader's tables, scanned or parsed.
    std::function<void(const TableRow& row, const char* attribute, const char* text)> m_textInNumber;
};

} // namespace vexar
