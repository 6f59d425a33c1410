// A tab frame (Base, such as WithReturnTabWnd) whose window shows one record of type Record and
// hands it to its panels. A tab added as a RecordTab takes the record through its panel class's
// setData(const Record&), so a window and a panel that disagree on the record do not compile.
// setData keeps the record; each tab shown gets it, and a plain tab (a TabClass), whose panel
// takes no record, is logged and left as it is.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/log/Log.h"
#include "uis/common/TabClass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexar {

template <typename Base, typename Record> class RecordTabs : public Base {
public:
    using Feed = std::function<void(platform::DisplayObject& panel, const Record& record)>;

    using Base::Base;

    // A tab class with the way its panels take the record.
    struct RecordTab {
        TabClass tabClass;
        Feed feed;

        template <typename Panel> static RecordTab of() {
            static_assert(requires(Panel & panel, const Record& record) { panel.setData(record); },
                          "the tab's panel takes another record than its window shows");
            return {TabClass::of<Panel>(), [](platform::DisplayObject& panel, const Record& record) {
                        static_cast<Panel&>(panel).setData(record);
                    }};
        }
    };

    void addTab(const std::string& caption, RecordTab tab) {
        m_feeds.push_back(std::move(tab.feed));
        Base::addTab(caption, std::move(tab.tabClass));
    }
    // A plain tab class: its panel takes no record.
    void addTab(const std::string& caption, TabClass tabClass) override {
        m_feeds.emplace_back();
        Base::addTab(caption, std::move(tabClass));
    }
    void addTabAt(const std::string& caption, TabClass tabClass, std::int32_t index) override {
        const auto place = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(m_feeds.size()));
        m_feeds.emplace(m_feeds.begin() + place);
        Base::addTabAt(caption, std::move(tabClass), index);
    }

    // Shows the tab, then hands it the record when one is kept.
    void navicatTo(const std::string& tabId) override {
        const auto shown = this->showTab(tabId);
        if (shown && m_record) {
            passRecord(*shown, *m_record);
        }
    }
    // Only keeps the record for the tabs shown from now on.
    virtual void setData(const Record& record) { m_record = record; }
    // The record kept, or null before the first setData.
    const Record* record() const { return m_record ? &*m_record : nullptr; }

protected:
    // Gives the panel of that tab the record through its class's setData.
    void passRecord(std::size_t index, const Record& record) const {
        if (index >= m_feeds.size() || index >= this->_vecTabs.size() || !this->_vecTabs[index]) {
            return;
        }
        if (!m_feeds[index]) {
            platform::logWarning("navicatTo: the panel of tab " + std::to_string(index) + " takes no data");
            return;
        }
        m_feeds[index](*this->_vecTabs[index], record);
    }

private:
    // In tab order, one for each tab added.
    std::vector<Feed> m_feeds;
    std::optional<Record> m_record;
};

} // namespace vexar
