/*
 * Files fragment rows by id, linking each record to its mech while loading, so the mech table must
 * be ready before load() runs.
 */
#include "configs/CrispConfig.h"

#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "global/GlobalConfig.h"
#include "models/vo/CrispVO.h"
#include "platform/container/Injector.h"

namespace vexar {
namespace {

// Fragment ids follow the mech ids 6000 higher; store-review mode names a fragment by the rest.
constexpr std::uint32_t kFragmentIdBase = 6000;

} // namespace

CrispConfig::CrispConfig() : ConfigReader("CrispConfig") {}

void CrispConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
}

void CrispConfig::load() {
    // The attribute name is a string built at run time, so an owning type holds it for the whole
    // read.
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    readKeyedRows(LOADER, "crisp", "id", [&](const TableRow& row) {
        auto crisp = std::make_shared<CrispVO>();
        crisp->id = row.uint32("id");
        crisp->vexar = m_vexarConfig->getVexar(row.uint32("toVexarId"));
        // In store-review mode fragment 6012 becomes "碎片12", since 6012 % 6000 is 12. Unlike
        // reviewName, this applies in every language.
        crisp->name = GlobalConfig::g_bForAudit ? "碎片" + std::to_string(crisp->id % kFragmentIdBase)
                                                : std::string(row.text(nameAttribute));
        crisp->quality = row.int32("quality");
        crisp->needNum = row.int32("needNum");
        fileRow(m_dict, crisp->id, std::move(crisp));
    });
}

std::shared_ptr<CrispVO> CrispConfig::getCrispByID(std::uint32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
