// The server list ("serverconfig") as the login model reads it at start-up: the input is the
// packed file (see packedForm). The model is made twice, as a player's client and in store-review
// mode, and each time computes the zones it shows and picks the current one.
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "support/FuzzInput.h"
#include "support/TempFolder.h"
#include "support/client/LauncherStandIn.h"
#include "support/client/PackedTableSource.h"
#include "tqfw/util/Cookie.h"

#include <memory>

namespace {

struct Edition {
    testsupport::TempFolder storesFolder;
    std::shared_ptr<platform::ManualWallClock> wallClock = std::make_shared<platform::ManualWallClock>(1.5e9);
    testsupport::LauncherStandIn launcher;

    Edition() {
        vexar::Cookie::setup(std::make_shared<platform::StoreFolder>(storesFolder.path()), wallClock);
        vexar::GlobalConfig::g_Platform = "and_eur";
        vexar::GlobalConfig::g_Loader = &launcher;
    }
};

void readServerList(const vexarfuzz::Bytes& packed, const Edition& edition, bool review) {
    vexar::GlobalConfig::g_bForAudit = review;
    auto tables = std::make_shared<testsupport::PackedTableSource>();
    tables->putBytes(vexar::LoginModel::LOADER, packed);
    platform::EventDispatcher root;
    platform::Container container(root, platform::ViewGroups());
    container.addBean(platform::BeanAddition::as<vexar::TableSource>(tables));
    auto model = std::make_shared<vexar::LoginModel>(edition.wallClock);
    container.addBean(platform::BeanAddition::of(model));
    for (const auto& zone : model->getOpenedZones()) {
        model->getZone(zone->id);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: the process ends with it, and by the time the destructors of
    // statics ran, what the client keeps in statics of its own could be gone before it.
    static const auto& edition = *new Edition;
    const auto packed = vexarfuzz::packedForm({data, size});
    readServerList(packed, edition, false);
    readServerList(packed, edition, true);
    return 0;
}
