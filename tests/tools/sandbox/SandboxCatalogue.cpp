/*
 * Writes eight message ids to a temporary catalogue.json and reads them back through
 * MessageCatalogue::load, so the tests work on a catalogue that went through the loader.
 */
#include "SandboxCatalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace sandboxtest {

SandboxCatalogue::SandboxCatalogue() {
    folder.write("catalogue.json", R"({"ids": {
        "100": {"class": "msgFallItem"}, "101": {"class": "Channel2U_ServerTime"}, "102": {},
        "103": {"class": "NotCompiledAnywhere"}, "104": {"class": "msgHonorShopInfo"},
        "105": {"class": "msgOrganism"}, "106": {"class": "LS2U_Roles"}, "107": {"class": "U2LS_Login"}}})");
    std::string error;
    const auto loaded = vexar::sandbox::MessageCatalogue::load(folder.path() / "catalogue.json", error);
    EXPECT_TRUE(loaded) << error;
    // A failed expectation does not leave the constructor, so an empty result must be kept from
    // being dereferenced here.
    if (loaded) {
        catalogue = *loaded;
    }
}

} // namespace sandboxtest
