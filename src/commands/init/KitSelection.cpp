/*
 * Resolves an edition's key in two stages: a table turns the key into a kit name, and a chain of
 * comparisons turns the name into a kit built over the platform model's own models. The name is
 * the only link between the two, so a new kit needs both a row and a branch. A key without a row
 * ends as a null service.
 */
#include "commands/init/KitSelection.h"

#include "configs/PayConfig.h"
#include "login/NuvelIOSService.h"
#include "login/RivmoIOSService.h"
#include "login/RivmoService.h"
#include "login/kits/BD91Service.h"
#include "login/kits/BaiduService.h"
#include "login/kits/KYService.h"
#include "login/kits/LJService.h"
#include "login/kits/NuvelService.h"
#include "login/kits/OGService.h"
#include "login/kits/PPService.h"
#include "login/kits/TBPService.h"
#include "models/PlatformModel.h"
#include "models/vo/ChargeVO.h"

#include <array>
#include <initializer_list>

namespace vexar {
namespace {

// Neither member owns its text, and keys only refers to an array; the rows are therefore written
// in place as static data, which keeps that array alive.
struct KitRow {
    std::initializer_list<std::string_view> keys;
    std::string_view kit;
};

// The size is part of the type: a twelfth row does not compile until the 11 is raised in both
// places. No key stands in two rows, so the order of rows does not affect the result.
const std::array<KitRow, 11>& kitRows() {
    static const std::array<KitRow, 11> rows = {{
        {{"nuvel", "and_t", "and_mycard"}, "NuvelService"},
        {{"pp"}, "PPService"},
        {{"tbp"}, "TBPService"},
        {{"bd91"}, "BD91Service"},
        {{"ky"}, "KYService"},
        {{"uc", "qihu", "xiaomi", "youku"}, "OGService"},
        {{"baidu"}, "BaiduService"},
        {{"ios", "ios_t"}, "NuvelIOSService"},
        {{"lj", "ljios"}, "LJService"},
        {{"and_en", "and_enoff", "and_eur", "and_euroff"}, "RivmoService"},
        {{"ios_en", "ios_eur"}, "RivmoIOSService"},
    }};
    return rows;
}

// The price of a pay item in whole units of the edition's currency, as the top-up table gives it.
NuvelIOSService::PriceLookup pricesOf(std::shared_ptr<PayConfig> payConfig) {
    // Without a table the lookup itself is empty, and calling an empty std::function throws, so
    // its holder must test it first.
    if (!payConfig) {
        return {};
    }
    // The lambda takes over the shared pointer, so the table lives as long as the kit keeps the
    // lookup.
    return [payConfig = std::move(payConfig)](std::int32_t payItem) -> std::optional<double> {
        const auto product = payConfig->getChargeByID(payItem);
        // An unknown pay item gives nullopt, which stays distinct from a price of 0.
        return product ? std::optional<double>(product->price()) : std::nullopt;
    };
}

} // namespace

// Compares whole strings, row by row. For "ios_en" the eighth row's "ios" does not match, and the
// search ends at the eleventh row with "RivmoIOSService". The returned view refers to a literal,
// so it stays valid after the call.
std::string_view KitSelection::kitFor(std::string_view platformKey) {
    for (const auto& row : kitRows()) {
        for (const auto key : row.keys) {
            if (key == platformKey) {
                return row.kit;
            }
        }
    }
    return {};
}

// The caller owns the kit returned. The model must already have its own models injected, since
// they are passed straight to the kit's constructor.
std::unique_ptr<IPlatformService> KitSelection::selectService(const std::string& platformKey,
                                                              PlatformModel& model) {
    const auto kit = kitFor(platformKey);
    if (kit == "NuvelService") {
        return std::make_unique<NuvelService>(model.loginModel());
    }
    if (kit == "PPService") {
        return std::make_unique<PPService>(model.loginModel());
    }
    if (kit == "TBPService") {
        return std::make_unique<TBPService>(model.loginModel());
    }
    if (kit == "BD91Service") {
        return std::make_unique<BD91Service>(model.loginModel());
    }
    if (kit == "KYService") {
        return std::make_unique<KYService>(model.loginModel());
    }
    if (kit == "OGService") {
        return std::make_unique<OGService>(model.loginModel(), model.selfModel());
    }
    if (kit == "BaiduService") {
        return std::make_unique<BaiduService>(model.loginModel(), model.selfModel());
    }
    if (kit == "LJService") {
        return std::make_unique<LJService>(model.loginModel(), model.selfModel());
    }
    // The two Rivmo kits take the self model first, the reverse of the other kits that take both.
    if (kit == "RivmoService") {
        return std::make_unique<RivmoService>(model.selfModel(), model.loginModel());
    }
    if (kit == "RivmoIOSService") {
        return std::make_unique<RivmoIOSService>(model.selfModel(), model.loginModel());
    }
    if (kit == "NuvelIOSService") {
        return std::make_unique<NuvelIOSService>(pricesOf(model.payConfig()), model.loginModel(),
                                                 model.socketServ());
    }
    // Reached for a key without a row, and equally for a row whose kit name has no branch above.
    return nullptr;
}

// Passes the function, not a kit, so nothing is selected until the platform model calls it.
std::shared_ptr<PlatformModel> makePlatformModel() {
    return std::make_shared<PlatformModel>(KitSelection::selectService);
}

} // namespace vexar
