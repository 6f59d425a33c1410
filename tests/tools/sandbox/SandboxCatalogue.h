// A small catalogue of the sandbox's tests over message classes that are compiled today, written
// into a folder of its own: ids 100 to 107, 102 without a class and 103 with one compiled nowhere.
#pragma once

#include "sandbox/MessageCatalogue.h"
#include "support/TempFolder.h"

#include <cstdint>

namespace sandboxtest {

constexpr std::uint16_t FALL_ITEM = 100;
constexpr std::uint16_t SERVER_TIME = 101;
constexpr std::uint16_t NO_BODY = 102;
constexpr std::uint16_t NOT_COMPILED = 103;
constexpr std::uint16_t SHOP_INFO = 104;
constexpr std::uint16_t ORGANISM = 105;
constexpr std::uint16_t ROLES = 106;

struct SandboxCatalogue {
    SandboxCatalogue();

    testsupport::TempFolder folder;
    vexar::sandbox::MessageCatalogue catalogue;
};

} // namespace sandboxtest
