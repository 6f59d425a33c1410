#include "TableTest.h"

#include "global/GlobalConfig.h"

namespace configtest {

void TableTest::setLanguage(std::string language) {
    vexar::GlobalConfig::g_language = std::move(language);
}

void TableTest::setReview(bool review) {
    vexar::GlobalConfig::g_bForAudit = review;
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
