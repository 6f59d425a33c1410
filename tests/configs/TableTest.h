// The fixture of the table tests: a container holding the fixture source as the TableSource,
// to which a test adds its readers in registration order, each loading as it is added. A test
// sets the language and the store-review flag it needs; it starts with the session's "cn_s" and
// store review off.
#pragma once

#include "FixtureTableSource.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace configtest {

class TableTest : public ::testing::Test {
protected:
    // The table file of the loader, as readable text.
    void table(const std::string& loader, std::string_view text) { m_source->put(loader, text); }
    void setLanguage(std::string language);
    void setReview(bool review);

    // Adds a new reader of class T to the container, which loads it.
    template <typename T> std::shared_ptr<T> add() {
        auto reader = std::make_shared<T>();
        container().addBean(platform::BeanAddition::of(reader));
        return reader;
    }

    // Adds the readers that a shop's or a gift's goods are looked up in, in their registration
    // order: items, skills, advancements, mechs, fragments, pilots, extra attributes, equipment.
    void addGoodsReaders();
    // Adds the readers that a stage's robots and awards are looked up in, in their registration
    // order: extra attributes, equipment, items, skills, advancements, mechs, fragments.
    void addStageReaders();

    platform::Container& container();
    // A new container and an empty source, for the next case of a table of cases.
    void reset();
    FixtureTableSource& source() { return *m_source; }

    // The resource path with the fixture's version query, as the readers store it.
    static std::string url(std::string_view path) {
        return std::string(path) + std::string(FixtureTableSource::VERSION_QUERY);
    }

private:
    std::shared_ptr<FixtureTableSource> m_source = std::make_shared<FixtureTableSource>();
    // Declared before the container, which listens on it.
    platform::EventDispatcher m_root;
    std::unique_ptr<platform::Container> m_container;
};

} // namespace configtest
