/*
 * Sets the global language and audit flag, registers groups of readers in a fixed order, and
 * builds the container the first time it is asked for. Since a reader loads as it is added, its
 * tables have to be put into the source beforehand. After reset() the next container() call binds
 * the new, empty source, so tables put earlier are gone.
 */
#include "TableTest.h"

#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "global/GlobalConfig.h"

namespace configtest {

void TableTest::setLanguage(std::string language) {
    // A global that reset() leaves alone, so a language set for one case still holds in the next.
    vexar::GlobalConfig::g_language = std::move(language);
}

void TableTest::setReview(bool review) {
    vexar::GlobalConfig::g_bForAudit = review;
}

void TableTest::addGoodsReaders() {
    add<vexar::ItemConfig>();
    add<vexar::SkillConfig>();
    add<vexar::AdvanceidConfig>();
    add<vexar::AdvancePlanConfig>();
    add<vexar::VexarConfig>();
    add<vexar::CrispConfig>();
    add<vexar::PilotConfig>();
    add<vexar::ExAttrConfig>();
    add<vexar::EquipConfig>();
}

void TableTest::addStageReaders() {
    add<vexar::ExAttrConfig>();
    add<vexar::EquipConfig>();
    add<vexar::ItemConfig>();
    add<vexar::SkillConfig>();
    add<vexar::AdvanceidConfig>();
    add<vexar::AdvancePlanConfig>();
    add<vexar::VexarConfig>();
    add<vexar::CrispConfig>();
}

void TableTest::reset() {
    m_container.reset();
    m_source = std::make_shared<FixtureTableSource>();
}

platform::Container& TableTest::container() {
    if (!m_container) {
        m_container = std::make_unique<platform::Container>(
            m_root, platform::ViewGroups{},
            std::vector{platform::BeanAddition::as<vexar::TableSource>(m_source)});
    }
    return *m_container;
}

} // namespace configtest
