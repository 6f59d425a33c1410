/*
 * Reads the lists of tables, models, mediators and event bindings into rows and checks them
 * against the facts of the client: its sources, its local events and its message ids. readLists
 * sends the first three through readBeanList and the last through readBindings, and all of them
 * add to the one fault vector of the outcome. Most faults do not drop their row, so the rows are
 * fit for use only when that vector is empty. readCatalogue and readEventNames work apart from the
 * lists, turning the text of the catalogue and of a header into names to look events up by.
 */
#include "registrygen/RegistryData.h"

#include "registrygen/MessageIdData.h"

#include <regex>
#include <sstream>
#include <stdexcept>

namespace vexar::registrygen {
namespace {

// Words a BODY column may hold instead of a class. "none" has to agree with the catalogue, while
// "unregistered" is accepted whatever body the catalogue gives.
constexpr const char* NO_BODY = "none";
constexpr const char* UNREGISTERED = "unregistered";
constexpr const char* PB_HEADER_END = ".pb.h";

// number starts at 1 and counts blank and comment lines too, so that faults point at the right
// line of the file. Rows from rowsOf have at least one column.
struct Line {
    int number = 0;
    std::vector<std::string> columns;
};

// The rows of a list: every line that is neither blank nor a comment, split at white space.
std::vector<Line> rowsOf(const std::string& text) {
    std::vector<Line> rows;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        Line row{number, {}};
        for (std::string word; words >> word;) {
            row.columns.push_back(word);
        }
        // The test for no columns comes first, as front() needs one; a word read by >> is not
        // empty, so its first character exists.
        if (!row.columns.empty() && row.columns.front().front() != '#') {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool isIdentifier(const std::string& text) {
    static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    return std::regex_match(text, identifier);
}

// Collects the faults of one list, each under "file:line: ".
class Faults {
public:
    Faults(std::string file, std::vector<std::string>& all) : m_file(std::move(file)), m_all(all) {}

    void add(int line, const std::string& what) {
        m_all.push_back(m_file + ":" + std::to_string(line) + ": " + what);
    }

private:
    std::string m_file;
    // Shared by the lists of one run and owned by the caller, so it must outlive this object.
    std::vector<std::string>& m_all;
};

// Notes the first line of each name; a second one is a fault.
class FirstLines {
public:
    explicit FirstLines(std::string what) : m_what(std::move(what)) {}

    void note(const std::string& name, int line, Faults& faults) {
        const auto [first, isNew] = m_lines.emplace(name, line);
        if (!isNew) {
            faults.add(line, name + " is " + m_what + " twice (first on line " +
                                 std::to_string(first->second) + ")");
        }
    }

private:
    // Completes the fault's sentence, as "listed" does in "ShopModel is listed twice".
    std::string m_what;
    std::map<std::string, int> m_lines;
};

// Checks the headers a list names against the sources.
class Sources {
public:
    explicit Sources(const ClientFacts& facts) : m_facts(facts) {}

    // A built class's header must be there and define the class.
    void checkClassHeader(const std::string& header, const std::string& className, int line,
                          Faults& faults) const {
        const auto text = m_facts.sourceFile(header);
        if (!header.ends_with(".h") || !text) {
            faults.add(line, "the header " + header + " of " + className + " does not exist");
            return;
        }
        // The pattern has to reach the opening brace without meeting a semicolon: "class Shop
        // final : public Model {" counts as a definition, the forward declaration "class Shop;"
        // does not. The word boundary keeps ShopList from passing for Shop.
        const std::regex definition("\\b(class|struct)\\s+" + className + "\\b(\\s+final)?\\s*(:[^;{]*)?\\{");
        if (!std::regex_search(*text, definition)) {
            faults.add(line, header + " defines no class " + className);
        }
    }

    // A maker's header must be there and name the maker.
    void checkMakerHeader(const std::string& header, const std::string& maker, int line,
                          Faults& faults) const {
        const auto text = m_facts.sourceFile(header);
        if (!text) {
            // The name must be followed by an opening bracket, with or without space between, so a
            // mere mention of the maker is not enough.
            faults.add(line, "the header " + header + " of " + maker + " does not exist");
        } else if (!std::regex_search(*text, std::regex("\\b" + maker + "\\s*\\("))) {
            faults.add(line, header + " declares no " + maker);
        }
    }

    // A message class's header is generated from the .proto beside it, which must define it.
    void checkMessageHeader(const std::string& header, const std::string& className, int line,
                            Faults& faults) const {
        // Has to return before the cut below, which takes the length of the ending off the name
        // and so relies on its being there.
        if (!header.ends_with(PB_HEADER_END)) {
            faults.add(line, "the header " + header + " of " + className +
                                 " is no generated message header (.pb.h)");
            return;
        }
        // "pb/Guild.pb.h" loses its last five characters and becomes "pb/Guild.proto". The .proto
        // is looked up because the header itself is made from it and need not be among the
        // sources.
        const std::string proto =
            header.substr(0, header.size() - std::string(PB_HEADER_END).size()) + ".proto";
        const auto text = m_facts.sourceFile(proto);
        if (!text) {
            faults.add(line, "the header " + header + " of " + className + " has no " + proto);
        } else if (!std::regex_search(*text, std::regex("\\bmessage\\s+" + className + "\\s*\\{"))) {
            faults.add(line, proto + " defines no message " + className);
        }
    }

private:
    const ClientFacts& m_facts;
};

// Both bounds are included. For bindings this is only the outer limit of 3 to 5 columns; which
// count a row needs depends on its event and body and is checked later.
bool columnsFit(const Line& row, std::size_t least, std::size_t most, const std::string& form,
                Faults& faults) {
    if (row.columns.size() < least || row.columns.size() > most) {
        faults.add(row.number,
                   "a row is " + form + ", not " + std::to_string(row.columns.size()) + " columns");
        return false;
    }
    return true;
}

void checkClassName(const std::string& name, int line, Faults& faults) {
    if (!isIdentifier(name)) {
        faults.add(line, name + " is no class name");
    }
}

// A built mediator names the view group of its window: "uis" or "views", or one of their
// packages ("uis.guild").
void checkViewGroup(const BeanListRow& row, Faults& faults) {
    // One package of letters may follow: "uis" and "views.shop" match, "uis.guild.bank" and
    // "uis.guild2" do not.
    static const std::regex group("(uis|views)(\\.[A-Za-z]+)?");
    // A row that is not built may leave the group out, but one that it does give is checked all
    // the same.
    if (row.built() && row.viewGroup.empty()) {
        faults.add(row.line, row.className + " is built, so its row names the view group of " + row.window);
    } else if (!row.viewGroup.empty() && !std::regex_match(row.viewGroup, group)) {
        faults.add(row.line, row.viewGroup + " is no view group (uis, views or one of their packages)");
    }
}

// Reads one of the three class lists, the flags telling which columns it has. At most one flag may
// be set, because the window and the maker forms give different meanings to the same columns.
std::vector<BeanListRow> readBeanList(const ListText& list, bool withWindow, bool withMaker,
                                      const Sources& sources, std::vector<std::string>& all) {
    Faults faults(list.name, all);
    FirstLines classes("listed");
    FirstLines windows("served");
    const std::string form = withWindow ? "CLASS WINDOW HEADER [VIEW_GROUP]"
                                        : (withMaker ? "CLASS HEADER [MAKER MAKER_HEADER]" : "CLASS HEADER");
    const std::size_t columns = withWindow ? 3 : 2;
    const std::size_t optional = withWindow ? 1 : (withMaker ? 2 : 0);
    std::vector<BeanListRow> rows;
    for (const Line& line : rowsOf(list.text)) {
        const std::size_t count = line.columns.size();
        // Optional columns come all together or not at all: a table has 2 columns, a model 2 or 4
        // but not 3, since a maker needs its header, and a mediator 3 or 4.
        if (count != columns && !(optional != 0 && count == columns + optional)) {
            faults.add(line.number, "a row is " + form + ", not " + std::to_string(count) + " columns");
            // Only a wrong number of columns leaves a row out, as its columns could not be told
            // apart. Faults found further down are added and the row is kept.
            continue;
        }
        BeanListRow row;
        row.line = line.number;
        row.className = line.columns[0];
        row.window = withWindow ? line.columns[1] : std::string();
        // The window pushes the header one column on: "ShopMediator ShopWindow ShopMediator.h uis"
        // has it third, "ShopModel ShopModel.h" second.
        row.header = line.columns[withWindow ? 2 : 1];
        if (withMaker && count == columns + optional) {
            row.maker = line.columns[2];
            row.makerHeader = line.columns[3];
        }
        if (withWindow && count == columns + optional) {
            row.viewGroup = line.columns[3];
        }
        checkClassName(row.className, row.line, faults);
        classes.note(row.className, row.line, faults);
        if (withWindow) {
            checkClassName(row.window, row.line, faults);
            windows.note(row.window, row.line, faults);
            checkViewGroup(row, faults);
        }
        // The sources are searched only for built rows; the names and repeats above are checked
        // for the others too.
        if (row.built()) {
            sources.checkClassHeader(row.header, row.className, row.line, faults);
            if (!row.maker.empty()) {
                sources.checkMakerHeader(row.makerHeader, row.maker, row.line, faults);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The event's kind; faults for a name the client does not have.
std::optional<BindingRow::EventKind> kindOf(const std::string& event, const ClientFacts& facts, int line,
                                            Faults& faults) {
    if (facts.localEvents.contains(event)) {
        return BindingRow::EventKind::Local;
    }
    if (event == "MSG_CONNECT" || event == "MSG_DISCONNECT") {
        return BindingRow::EventKind::Socket;
    }
    if (facts.messageIds.contains(event)) {
        return BindingRow::EventKind::Message;
    }
    faults.add(line, "there is no event " + event + " (of EnumEventType, of EnumProto or a socket event)");
    return std::nullopt;
}

// Reads how an incoming message is registered: its body, as the catalogue gives it.
void readBody(const Line& line, const CatalogueId& id, BindingRow& row, const Sources& sources,
              Faults& faults) {
    if (line.columns.size() < 4) {
        faults.add(row.line, row.event + " is a message the servers send: name its body class, " +
                                 std::string(NO_BODY) + " or " + UNREGISTERED);
        return;
    }
    const std::string& body = line.columns[3];
    // The catalogue's empty class is turned into the word the list uses, so one comparison covers
    // both cases: if the catalogue gives GuildInfo, then "none" is a fault, and if it gives no
    // class, any class name is.
    const std::string catalogued = id.bodyClass.empty() ? NO_BODY : id.bodyClass;
    if (body == UNREGISTERED) {
        row.body = BindingRow::Body::Unregistered;
    } else if (body != catalogued) {
        faults.add(row.line, row.event + " carries " + catalogued + ", not " + body);
        return;
    } else if (body == NO_BODY) {
        row.body = BindingRow::Body::None;
    } else {
        row.body = BindingRow::Body::Class;
        row.bodyClass = body;
    }
    const bool withHeader = row.body == BindingRow::Body::Class;
    // A class needs five columns, the last for its header; "none" and "unregistered" end the row
    // at four.
    if (line.columns.size() != (withHeader ? 5u : 4u)) {
        faults.add(row.line, withHeader
                                 ? "a message class is followed by its header, or " + std::string(NOT_BUILT)
                                 : body + " takes no header");
        return;
    }
    if (withHeader) {
        row.bodyHeader = line.columns[4];
        // The marker in place of a header is accepted as it stands, without a look at the sources.
        if (row.bodyHeader != NOT_BUILT) {
            sources.checkMessageHeader(row.bodyHeader, row.bodyClass, row.line, faults);
        }
    }
}

std::vector<BindingRow> readBindings(const ListText& list, const ClientFacts& facts, const Sources& sources,
                                     std::vector<std::string>& all) {
    Faults faults(list.name, all);
    FirstLines events("bound");
    std::vector<BindingRow> rows;
    for (const Line& line : rowsOf(list.text)) {
        if (!columnsFit(line, 3, 5, "EVENT COMMAND HEADER [BODY [BODY_HEADER]]", faults)) {
            continue;
        }
        BindingRow row;
        row.line = line.number;
        row.event = line.columns[0];
        row.command = line.columns[1];
        row.commandHeader = line.columns[2];
        // Noted before the event is looked up, so a repeated name is told even when no such event
        // exists.
        events.note(row.event, row.line, faults);
        const auto kind = kindOf(row.event, facts, row.line, faults);
        if (!kind) {
            // Without a kind the row cannot be completed, so unlike most faulty rows it is left
            // out.
            continue;
        }
        row.eventKind = *kind;
        const auto id = facts.messageIds.find(row.event);
        // The number is set for messages of either direction; only the incoming ones go on to
        // readBody.
        if (id != facts.messageIds.end()) {
            row.number = id->second.number;
        }
        if (id != facts.messageIds.end() && id->second.incoming) {
            // A request, a local event or a socket event has just the first three columns, so a
            // fourth is a fault.
            readBody(line, id->second, row, sources, faults);
        } else if (line.columns.size() > 3) {
            faults.add(row.line, row.event + " is no message the servers send, so it has no body");
        }
        // Such a row is there only to register its message. Both command columns must therefore
        // hold the marker and the body must be a class or "none"; with "unregistered" the row
        // would do nothing.
        if (row.command == NOT_BUILT) {
            const bool registers = row.body == BindingRow::Body::Class || row.body == BindingRow::Body::None;
            if (row.commandHeader != NOT_BUILT || !registers) {
                faults.add(row.line, "a row without a command is a registered message with " +
                                         std::string(NOT_BUILT) + " for the command's header");
            }
        } else {
            checkClassName(row.command, row.line, faults);
            // A command may be named while its header is marked as not built; then only the form
            // of its name is checked.
            if (row.commandHeader != NOT_BUILT) {
                sources.checkClassHeader(row.commandHeader, row.command, row.line, faults);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

ReadOutcome readLists(const ListText& tables, const ListText& models, const ListText& mediators,
                      const ListText& bindings, const ClientFacts& facts) {
    ReadOutcome outcome;
    const Sources sources(facts);
    // No list's reading depends on another's; the order of these calls only sets the order of the
    // faults.
    outcome.lists.tables = readBeanList(tables, false, false, sources, outcome.faults);
    outcome.lists.models = readBeanList(models, false, true, sources, outcome.faults);
    outcome.lists.mediators = readBeanList(mediators, true, false, sources, outcome.faults);
    outcome.lists.bindings = readBindings(bindings, facts, sources, outcome.faults);
    return outcome;
}

std::map<std::string, CatalogueId> readCatalogue(const std::string& json) {
    std::vector<std::string> faults;
    // The file name given here serves only to label faults; the text has been read by the caller.
    const auto rows = readCatalogueIds({"messages.json", json}, faults);
    if (!faults.empty()) {
        // Unlike the lists, which gather their faults, the catalogue stops with an exception that
        // tells only the first one.
        throw std::runtime_error(faults.front());
    }
    std::map<std::string, CatalogueId> ids;
    for (const auto& [constant, row] : rows) {
        ids.emplace(constant, CatalogueId{row.number, row.incoming, row.bodyClass});
    }
    return ids;
}

std::set<std::string> readEventNames(const std::string& header) {
    std::set<std::string> names;
    // The back reference asks for a constant whose text repeats its name: SHOP_OPEN{"SHOP_OPEN"};
    // is taken, SHOP_OPEN{"shopOpen"}; is passed over without a fault. Since [^;]* cannot cross a
    // semicolon, a match stays within one declaration.
    static const std::regex constant("static constexpr [^;]*\\b([A-Z][A-Z0-9_]*)\\{\"\\1\"\\};");
    for (auto match = std::sregex_iterator(header.begin(), header.end(), constant);
         match != std::sregex_iterator(); ++match) {
        names.insert((*match)[1].str());
    }
    return names;
}

} // namespace vexar::registrygen
