/*
 * Turns the catalogue's text and the lists' texts into message rows grouped by list, gathering
 * faults as text along the way. CatalogueReader makes rows by constant from the JSON; ListReader
 * then looks each list row up in that map and adds the data columns. One ListReader has to read
 * all the lists before checkAllListed runs, as its memory of listed constants finds both repeats
 * across lists and ids in no list. A fault in the catalogue ends the work before the lists; list
 * faults are gathered to the end, so groups may be incomplete unless faults is empty.
 */
#include "registrygen/MessageIdData.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace vexar::registrygen {
namespace {

using Json = nlohmann::json;

// The name of the header over every group (MessageIdSources).
constexpr const char* ALL_GROUPS = "All";

// The standard names a request's data may use; MessageIdSources includes their headers.
const std::set<std::string>& standardNames() {
    static const std::set<std::string> names = {"std::int32_t", "std::uint32_t", "std::int64_t", "std::uint64_t",
                                                "std::shared_ptr",  "std::string",   "std::vector"};
    return names;
}

// The whole text has to match, so an empty text, "2nd" or "Guild.Info" is refused.
bool isIdentifier(const std::string& text) {
    static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    return std::regex_match(text, identifier);
}

// An id's text: decimal, without sign or leading zero, from 1 to 65535.
bool isIdNumber(const std::string& text) {
    // At most five digits get through, so stoul cannot overflow; the comparison then refuses the
    // rest, such as 70000.
    static const std::regex decimal("[1-9][0-9]{0,4}");
    return std::regex_match(text, decimal) && std::stoul(text) <= 0xffffu;
}

// The ids' keys in the order written, duplicates kept: a JSON object keeps only the last of two
// equal keys, so they are noted while parsing.
struct CatalogueText {
    Json ids;
    std::vector<std::string> keys;
};

// Throws a Json::exception for broken JSON, and also when the top level is no object, since
// value() works on objects only. A missing "ids" gives an empty object, which read refuses.
CatalogueText parseCatalogue(const std::string& text) {
    CatalogueText parsed;
    std::string section;
    // A key's depth is 1 at the top level and 2 one object further in. Keys at depth 2 occur under
    // every top-level object, so the last top-level key is remembered to pick those under "ids".
    // With "7" written twice there, keys holds it twice while ids has one entry.
    const auto noteKeys = [&](int depth, Json::parse_event_t event, Json& value) {
        if (event == Json::parse_event_t::key && depth == 1) {
            section = value.get<std::string>();
        } else if (event == Json::parse_event_t::key && depth == 2 && section == "ids") {
            parsed.keys.push_back(value.get<std::string>());
        }
        // True keeps the parsed value; false would drop it from the result.
        return true;
    };
    parsed.ids = Json::parse(text, noteKeys).value("ids", Json::object());
    return parsed;
}

// Good for one read, which moves the collected rows out. The fault vector belongs to the caller
// and must outlive the reader.
class CatalogueReader {
public:
    CatalogueReader(std::string file, std::vector<std::string>& faults)
        : m_file(std::move(file)), m_faults(faults) {}

    // Unreadable text or missing ids give an empty map, but a refused entry leaves out only
    // itself. Whether the result is whole therefore shows in the faults, not in the map.
    std::map<std::string, MessageIdRow> read(const std::string& text) {
        CatalogueText catalogue;
        try {
            catalogue = parseCatalogue(text);
        } catch (const Json::exception& error) {
            fault(std::string("not readable JSON: ") + error.what());
            return {};
        }
        if (!catalogue.ids.is_object() || catalogue.ids.empty()) {
            fault("no \"ids\" object");
            return {};
        }
        std::set<std::string> seen;
        for (const auto& key : catalogue.keys) {
            if (!seen.insert(key).second) {
                fault("id " + key + " is given twice");
            }
        }
        // The entries come in the order of the keys' text, "10" before "2", which is also the
        // order of their faults.
        for (const auto& [key, entry] : catalogue.ids.items()) {
            readId(key, entry);
        }
        return std::move(m_byConstant);
    }

private:
    void fault(const std::string& what) { m_faults.push_back(m_file + ": " + what); }

    // Adds one row to m_byConstant, or a fault and no row. The order of the checks matters: stoul
    // relies on the key's form, and the get calls on the types of the fields.
    void readId(const std::string& key, const Json& entry) {
        if (!isIdNumber(key)) {
            fault("id \"" + key + "\" is no decimal number from 1 to 65535 without leading zero");
            return;
        }
        const std::string where = "id " + key;
        if (!entry.is_object()) {
            fault(where + " is no object");
            return;
        }
        // Every missing field is told, not only the first.
        const bool hasConstant = hasString(entry, "constant", where);
        const bool hasDirection = hasString(entry, "direction", where);
        // hasSocket stands first so that it runs in any case; behind the two flags, || could skip
        // it and its fault would go untold.
        if (!hasSocket(entry, where) || !hasConstant || !hasDirection) {
            return;
        }
        MessageIdRow row;
        row.number = static_cast<std::uint16_t>(std::stoul(key));
        row.constant = entry["constant"].get<std::string>();
        const auto direction = entry["direction"].get<std::string>();
        // "game server to client" is incoming and "client to game server" is a request. A
        // direction that fits neither form is refused rather than taken for a request.
        row.incoming = direction.ends_with(" to client");
        if (!row.incoming && !direction.starts_with("client to ")) {
            fault(where + " goes \"" + direction + "\", neither to nor from the client");
            return;
        }
        // Taken from the socket alone, so an incoming message on socket 0 has it set too.
        row.toLoginServer = entry["socket"].get<int>() == 0;
        // The class may be left out, which leaves bodyClass empty for a message without a body; a
        // class that is present but null or no identifier is a fault.
        if (entry.contains("class")) {
            if (!entry["class"].is_string() || !isIdentifier(entry["class"].get<std::string>())) {
                fault(where + " has a class that is no class name");
                return;
            }
            row.bodyClass = entry["class"].get<std::string>();
        }
        if (!isIdentifier(row.constant)) {
            fault(where + " has the constant \"" + row.constant + "\", which is no name");
            return;
        }
        // emplace keeps the row that came first, so known is the earlier id and the fault can name
        // both numbers.
        const auto [known, added] = m_byConstant.emplace(row.constant, row);
        if (!added) {
            fault("ids " + std::to_string(known->second.number) + " and " + key + " are both named " +
                  row.constant);
        }
    }

    bool hasString(const Json& entry, const char* field, const std::string& where) {
        // contains has to come first: operator[] on a const Json may only be asked for a key that
        // exists.
        if (entry.contains(field) && entry[field].is_string()) {
            return true;
        }
        fault(where + " has no " + field);
        return false;
    }

    bool hasSocket(const Json& entry, const std::string& where) {
        // The type is tested before the conversion, so 1.0 and "1" are refused like a missing
        // socket.
        if (entry.contains("socket") && entry["socket"].is_number_integer() &&
            (entry["socket"].get<int>() == 0 || entry["socket"].get<int>() == 1)) {
            return true;
        }
        fault(where + " has no socket 0 (login server) or 1 (game server)");
        return false;
    }

    std::string m_file;
    std::vector<std::string>& m_faults;
    std::map<std::string, MessageIdRow> m_byConstant;
};

struct Listed {
    std::string group;
    // As "file:line", quoted in the fault when the same constant turns up again.
    std::string where;
};

// Holds references to the catalogue's rows and the fault vector, which must both outlive it.
// m_listed grows over all calls of read.
class ListReader {
public:
    ListReader(const std::map<std::string, MessageIdRow>& catalogue, std::vector<std::string>& faults)
        : m_catalogue(catalogue), m_faults(faults) {}

    // A badly named list is a fault, yet its rows are still read: their faults are told in the
    // same run and their ids count as listed.
    MessageIdGroup read(const ListText& list) {
        MessageIdGroup group{std::filesystem::path(list.name).stem().string(), {}};
        if (!isIdentifier(group.name)) {
            m_faults.push_back(list.name + ": a list is named by its group, a name: Group.txt");
        } else if (group.name == ALL_GROUPS) {
            m_faults.push_back(list.name + ": " + ALL_GROUPS +
                               "Ids.h is the header over every group; name the list otherwise");
        }
        std::istringstream lines(list.text);
        std::string line;
        // Blank and comment lines are counted too, so the number in a fault is that of the line in
        // the file.
        for (int number = 1; std::getline(lines, line); ++number) {
            std::istringstream words(line);
            std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
            if (columns.empty() || columns.front().front() == '#') {
                continue;
            }
            const std::string where = list.name + ":" + std::to_string(number);
            if (auto row = readRow(columns, where, group.name)) {
                group.ids.push_back(std::move(*row));
            }
        }
        // The order of the rows in the list does not matter to the group.
        std::ranges::sort(group.ids, {}, &MessageIdRow::number);
        return group;
    }

    // Every id of the catalogue that no list names.
    void checkAllListed(const std::string& catalogueName) {
        std::vector<const MessageIdRow*> missing;
        for (const auto& [constant, row] : m_catalogue) {
            if (!m_listed.contains(constant)) {
                missing.push_back(&row);
            }
        }
        // The map goes by constant, so the rows are sorted again to tell the faults by number.
        std::ranges::sort(missing, {}, &MessageIdRow::number);
        for (const auto* row : missing) {
            m_faults.push_back(catalogueName + ": id " + std::to_string(row->number) + " (" + row->constant +
                               ") is in no list");
        }
    }

private:
    std::optional<MessageIdRow> readRow(const std::vector<std::string>& columns, const std::string& where,
                                        const std::string& group) {
        // Columns are split at white space, so the data type must be written without any:
        // "std::vector<Foo>" is one column, while a space inside it would make a fourth and the
        // row would be refused.
        if (columns.size() != 1 && columns.size() != 3) {
            fault(where, "a row is CONSTANT, or CONSTANT DATA DECLARATION");
            return std::nullopt;
        }
        const auto known = m_catalogue.find(columns[0]);
        if (known == m_catalogue.end()) {
            fault(where, columns[0] + " is no id of the catalogue");
            return std::nullopt;
        }
        // Noted before the data columns are checked: a row refused for its data still counts as
        // listed, so checkAllListed does not tell the same id a second time.
        const auto [first, added] = m_listed.emplace(columns[0], Listed{group, where});
        if (!added) {
            fault(where, columns[0] + " is listed already at " + first->second.where);
            return std::nullopt;
        }
        MessageIdRow row = known->second;
        if (columns.size() == 3 && !readData(row, columns[1], columns[2], where)) {
            return std::nullopt;
        }
        return row;
    }

    // Fills data, declaration and declared from the last two columns. On false the row may be half
    // filled, and readRow drops it.
    bool readData(MessageIdRow& row, const std::string& data, const std::string& declaration,
                  const std::string& where) {
        if (row.incoming) {
            fault(where, row.constant + " is a message the client receives; only a request carries data");
            return false;
        }
        if (!usesKnownStandardNames(data, where)) {
            return false;
        }
        row.data = data;
        if (declaration == "-") {
            row.declaration = DataDeclaration::Standard;
            return true;
        }
        if (declaration.ends_with(".h")) {
            row.declaration = DataDeclaration::Header;
            row.declared = declaration;
            return true;
        }
        if (declaration != "struct" && declaration != "class") {
            fault(where, "declare " + data + " as struct, class, its header (.h) or - for a standard type");
            return false;
        }
        row.declaration = declaration == "struct" ? DataDeclaration::Struct : DataDeclaration::Class;
        // "std::shared_ptr<GuildInfo>" with "class" gives GuildInfo to declare. A lone
        // "std::string" gives nothing, and "Pair<Foo,Bar>" gives three names, so both are refused.
        row.declared = ownName(data);
        if (row.declared.empty()) {
            fault(where, data + " names no one type of the client to declare as " + declaration);
            return false;
        }
        return true;
    }

    bool usesKnownStandardNames(const std::string& data, const std::string& where) {
        static const std::regex standard("std::[A-Za-z_0-9]+");
        // Looks at every std:: name within the type, not only the outermost:
        // "std::vector<std::int32_t>" passes, "std::vector<std::byte>" is refused for its inner
        // name.
        for (auto match = std::sregex_iterator(data.begin(), data.end(), standard); match != std::sregex_iterator();
             ++match) {
            if (!standardNames().contains(match->str())) {
                fault(where, data + " uses " + match->str() + ", whose header the generator does not know");
                return false;
            }
        }
        return true;
    }

    // The one name of data that is not the standard library's; empty for none or several.
    static std::string ownName(const std::string& data) {
        // The optional prefix is matched together with the name, so "std::vector" is one match
        // with group 1 set and is passed over; without it "std" and "vector" would count as names
        // of their own.
        static const std::regex name("(std::)?[A-Za-z_][A-Za-z0-9_]*");
        std::vector<std::string> own;
        for (auto match = std::sregex_iterator(data.begin(), data.end(), name); match != std::sregex_iterator();
             ++match) {
            if (!(*match)[1].matched) {
                own.push_back(match->str());
            }
        }
        return own.size() == 1 ? own.front() : std::string();
    }

    void fault(const std::string& where, const std::string& what) { m_faults.push_back(where + ": " + what); }

    const std::map<std::string, MessageIdRow>& m_catalogue;
    std::vector<std::string>& m_faults;
    std::map<std::string, Listed> m_listed;
};

} // namespace

// readCatalogue uses this as well, so a change to the catalogue's rules also reaches the registry
// lists.
std::map<std::string, MessageIdRow> readCatalogueIds(const ListText& catalogue,
                                                     std::vector<std::string>& faults) {
    return CatalogueReader(catalogue.name, faults).read(catalogue.text);
}

MessageIdOutcome readMessageIds(const ListText& catalogue, const std::vector<ListText>& lists) {
    MessageIdOutcome outcome;
    const auto ids = readCatalogueIds(catalogue, outcome.faults);
    // Stops here because an id refused above is absent from ids, and each list row naming it would
    // be told as unknown on top of the real fault.
    if (!outcome.faults.empty()) {
        return outcome;
    }
    ListReader reader(ids, outcome.faults);
    for (const auto& list : lists) {
        outcome.groups.push_back(reader.read(list));
    }
    reader.checkAllListed(catalogue.name);
    // Only the groups are sorted; the faults stay in the order in which the lists were given.
    std::ranges::sort(outcome.groups, {}, &MessageIdGroup::name);
    return outcome;
}

} // namespace vexar::registrygen
