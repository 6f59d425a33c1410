// The lists of src/commands/init/registry/ against the full start-up lists: every row, built or
// not, in the given order, and the registrations of exactly the messages the list registers.
#include "commands/init/StartUpLists.h"
#include "registrygen/RegistryData.h"
#include "support/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace vexar::registrygen {
namespace {

// Reads the bytes as they are, white space and line ends included. A file that cannot be opened
// gives no value, which keeps it apart from an empty one.
std::optional<std::string> fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::filesystem::path sources() {
    return testsupport::sourcePath("src");
}

// A list that cannot be read counts as empty, so it shows up as missing rows in the comparisons
// below. The bare name goes along because the faults begin with it, as in "tables.txt:1:".
ListText list(const std::string& name) {
    return {name, fileText(sources() / "commands/init/registry" / name).value_or("")};
}

// Reads the real lists once, on the first call, and keeps the result for the run. The tests share
// it as const, so none can change what another sees. If the reading throws, the static stays unset
// and the next call tries again.
const ReadOutcome& clientLists() {
    static const ReadOutcome outcome = [] {
        ClientFacts facts;
        facts.messageIds = readCatalogue(fileText(sources() / "protocol/messages.json").value_or("{}"));
        facts.localEvents = readEventNames(fileText(sources() / "enums/EnumEventType.h").value_or(""));
        // The lists give their headers relative to src, and a missing file stays without a value,
        // so that readLists can report it.
        facts.sourceFile = [](const std::string& path) { return fileText(sources() / path); };
        return readLists(list("tables.txt"), list("models.txt"), list("mediators.txt"), list("bindings.txt"),
                         facts);
    }();
    return outcome;
}

// The range constructor builds each string directly, so it also serves elements that become a
// string only explicitly, such as string_view.
template <typename Full> std::vector<std::string> textsOf(const Full& full) {
    return std::vector<std::string>(full.begin(), full.end());
}

std::vector<std::string> classesOf(const std::vector<BeanListRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(row.className);
    }
    return names;
}

// Adds one failure for each fault, so all of them are shown in one run.
TEST(StartUpListFiles, TheClientsListsHaveNoFault) {
    for (const auto& fault : clientLists().faults) {
        ADD_FAILURE() << fault;
    }
}

TEST(StartUpListFiles, TablesModelsAndMediatorsAreEveryRowOfTheFullListsInOrder) {
    const auto& lists = clientLists().lists;
    EXPECT_EQ(classesOf(lists.tables), textsOf(startuplists::kTables));
    EXPECT_EQ(classesOf(lists.models), textsOf(startuplists::kModels));
    std::vector<std::string> pairs;
    for (const auto& row : lists.mediators) {
        // Mediator and window are joined into one text, so a right mediator with the wrong window
        // fails as well.
        pairs.push_back(row.className + " " + row.window);
    }
    std::vector<std::string> full;
    for (const auto& row : startuplists::kMediators) {
        full.push_back(std::string(row.mediator) + " " + std::string(row.window));
    }
    EXPECT_EQ(pairs, full);
}

TEST(StartUpListFiles, TheBindingsAreEveryRowOfTheFullListInOrder) {
    std::vector<std::string> bindings;
    for (const auto& row : clientLists().lists.bindings) {
        // Rows without a command bind nothing and are left out here. The test of the registrations
        // below does not look at the command and still sees them.
        if (row.command != NOT_BUILT) {
            bindings.push_back(row.event + " " + row.command);
        }
    }
    std::vector<std::string> full;
    for (const auto& row : startuplists::kBindings) {
        full.push_back(std::string(row.constant) + " " + std::string(row.command));
    }
    EXPECT_EQ(bindings, full);
}

TEST(StartUpListFiles, TheMessageRowsRegisterExactlyTheListedMessagesWithTheirClasses) {
    std::vector<std::string> registered;
    for (const auto& row : clientLists().lists.bindings) {
        // Asks for the kind of body and not for registered(), which is false while a row's class
        // is not built. The full list has those messages too.
        if (row.body == BindingRow::Body::Class || row.body == BindingRow::Body::None) {
            registered.push_back(std::to_string(row.number) + " " + row.event + " " + row.bodyClass);
        }
    }
    // The bindings have an order of their own, so the rows are sorted by number before the
    // comparison. stoul stops at the space after the digits; comparing the texts themselves would
    // put 10000 before 4183.
    std::sort(registered.begin(), registered.end(), [](const std::string& left, const std::string& right) {
        return std::stoul(left) < std::stoul(right);
    });
    std::vector<std::string> full;
    for (const auto& row : startuplists::kRegistrations) {
        full.push_back(std::string(row.id) + " " + std::string(row.constant) + " " +
                       std::string(row.bodyClass));
    }
    EXPECT_EQ(registered, full);
}

} // namespace
} // namespace vexar::registrygen
