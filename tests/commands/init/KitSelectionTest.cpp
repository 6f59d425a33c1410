/*
 * Checks a table of platform keys against the service kit each one selects, including keys that
 * select none.
 */
#include "commands/init/KitSelection.h"

#include <gtest/gtest.h>

namespace {

using vexar::KitSelection;

TEST(KitSelection, TheKitIsChosenByTheExactPlatformKey) {
    // An empty kit name means that no kit matches. The match is on the exact spelling: "and_eur"
    // gives "RivmoService", but "AND_EUR" gives nothing, and neither does the empty key.
    const struct {
        const char* key;
        const char* kit;
    } cases[] = {
        {"nuvel", "NuvelService"},
        {"and_t", "NuvelService"},
        {"and_mycard", "NuvelService"},
        {"pp", "PPService"},
        {"tbp", "TBPService"},
        {"bd91", "BD91Service"},
        {"ky", "KYService"},
        {"uc", "OGService"},
        {"youku", "OGService"},
        {"baidu", "BaiduService"},
        {"ios", "NuvelIOSService"},
        {"ios_t", "NuvelIOSService"},
        {"ljios", "LJService"},
        {"and_eur", "RivmoService"},
        {"and_euroff", "RivmoService"},
        {"ios_en", "RivmoIOSService"},
        {"ios_eur", "RivmoIOSService"},
        {"tolque", ""},
        {"AND_EUR", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KitSelection::kitFor(c.key), c.kit) << c.key;
    }
}
} // namespace
