/*
 * Checks the rows that the start-up commands register against the reference lists in
 * StartUpLists.h. The registered tables, models, mediators, bindings and registrations may be a
 * subset of their list, but each one must be found there, and the positions found must rise
 * strictly. Type names are shortened by className before they are compared, because the lists hold
 * names without the leading namespace. Two further tests look only at the reference lists, for
 * duplicates and for event names that match the client's own enums.
 */
#include "StartUpLists.h"
#include "commands/init/RegConfigsCMD.h"
#include "commands/init/RegControllersCMD.h"
#include "commands/init/RegMediatorsCMD.h"
#include "commands/init/RegModelsCMD.h"
#include "commands/init/RegProtosCMD.h"
#include "enums/EnumEventType.h"
#include "platform/container/TypeName.h"
#include "services/EnumProto.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using startuplists::kBindings;

// Only a leading "vexar::" is cut, so "vexar::a::B" becomes "a::B" and a name from elsewhere stays
// whole.
std::string className(std::type_index type) {
    std::string name = platform::readableTypeName(type);
    constexpr std::string_view prefix = "vexar::";
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

// Where each name stands in the full list; the names must all be there, each once, in order.
template <typename List> void expectInGivenOrder(const std::vector<std::string>& names, const List& full) {
    // Starting at -1 lets position 0 pass. Positions 0, 4, 2 fail at the third name, since 2 is
    // not greater than 4, and a repeated name fails because its position equals the previous one.
    std::ptrdiff_t previous = -1;
    for (const auto& name : names) {
        const auto found = std::find(full.begin(), full.end(), name);
        // A fatal assertion leaves only this helper, so the caller goes on with its next list.
        ASSERT_NE(found, full.end()) << name << " is not in the list";
        const auto position = found - full.begin();
        EXPECT_GT(position, previous) << name << " stands before a row that comes earlier in the list";
        previous = position;
    }
}

std::vector<std::string> rowNames(std::span<const vexar::BeanRow> rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(className(row.type));
    }
    return names;
}

std::vector<std::string_view> mediatorNames() {
    std::vector<std::string_view> names;
    for (const auto& row : startuplists::kMediators) {
        names.push_back(row.mediator);
    }
    return names;
}

TEST(StartUpRegistries, TablesModelsAndMediatorsPresentKeepTheGivenOrder) {
    {
        // The braces end each trace with its block, so a failure names just the list it came from.
        SCOPED_TRACE("tables");
        expectInGivenOrder(rowNames(vexar::RegConfigsCMD::rows()), startuplists::kTables);
    }
    {
        SCOPED_TRACE("models");
        expectInGivenOrder(rowNames(vexar::RegModelsCMD::rows()), startuplists::kModels);
    }
    {
        SCOPED_TRACE("mediators");
        expectInGivenOrder(rowNames(vexar::RegMediatorsCMD::rows()), mediatorNames());
    }
}

TEST(StartUpRegistries, BindingsPresentKeepTheGivenOrderAndTheirEventNames) {
    std::ptrdiff_t previous = -1;
    for (const auto& binding : vexar::RegControllersCMD::bindings()) {
        const std::string command = className(binding.commandClass);
        SCOPED_TRACE(command + " for " + binding.eventName);
        // Command and event are matched together, because a command may be bound to more than one
        // event and its name alone could find the wrong row.
        const auto found = std::find_if(kBindings.begin(), kBindings.end(), [&](const auto& row) {
            return row.command == command && row.event == binding.eventName;
        });
        ASSERT_NE(found, kBindings.end()) << "no such binding in the list";
        EXPECT_GT(found - kBindings.begin(), previous);
        previous = found - kBindings.begin();
        EXPECT_FALSE(binding.oneTime);
    }
}

TEST(StartUpRegistries, TheFullBindingListNamesEveryEventOnceWithTheClientsOwnNames) {
    std::set<std::string_view> events;
    std::set<std::string_view> commands;
    const auto& local = vexar::EnumEventType::all();
    for (const auto& row : kBindings) {
        SCOPED_TRACE(std::string(row.constant));
        EXPECT_TRUE(events.insert(row.event).second) << "bound twice";
        commands.insert(row.command);
        // The constant's form decides the check: equal to its event, it must be a local event;
        // with the prefix MSG_, the event is "0" or "1"; otherwise it must be an EnumProto name
        // whose value is the event.
        if (row.constant == row.event) {
            EXPECT_NE(std::find(local.begin(), local.end(), row.event), local.end()) << "no such local event";
        } else if (row.constant.starts_with("MSG_")) {
            EXPECT_TRUE(row.event == "0" || row.event == "1");
        } else {
            const auto ids = vexar::EnumProto::entries();
            const auto id = std::find_if(ids.begin(), ids.end(),
                                         [&](const auto& entry) { return entry.name == row.constant; });
            ASSERT_NE(id, ids.end()) << "no such message id";
            EXPECT_EQ(id->value, row.event);
        }
    }
    // The two receipt commands are bound twice each.
    EXPECT_EQ(commands.size(), 404u);
}

TEST(StartUpRegistries, RegistrationsPresentAreListedOnesInNumericOrderWithTheirClasses) {
    std::ptrdiff_t previous = -1;
    for (const auto& registration : vexar::RegProtosCMD::registrations()) {
        SCOPED_TRACE(registration.id);
        const auto found =
            std::find_if(startuplists::kRegistrations.begin(), startuplists::kRegistrations.end(),
                         [&](const auto& row) { return row.id == registration.id; });
        ASSERT_NE(found, startuplists::kRegistrations.end()) << "no such registration in the list";
        EXPECT_GT(found - startuplists::kRegistrations.begin(), previous);
        previous = found - startuplists::kRegistrations.begin();
        const auto* descriptor = registration.type.descriptor();
        // The descriptor's name carries no package. A registration without a descriptor compares
        // as an empty text, so it matches only a row with an empty bodyClass.
        EXPECT_EQ(descriptor ? descriptor->name() : std::string(), found->bodyClass);
    }
}

TEST(StartUpRegistries, TheMediatorListServesEachWindowOnce) {
    std::set<std::string_view> mediators;
    std::set<std::string_view> windows;
    for (const auto& row : startuplists::kMediators) {
        EXPECT_TRUE(mediators.insert(row.mediator).second) << row.mediator;
        EXPECT_TRUE(windows.insert(row.window).second) << row.window;
    }
}

} // namespace
