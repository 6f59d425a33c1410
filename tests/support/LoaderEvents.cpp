/*
 * Subscribes to a loader's signals and turns each report into a line of text, all in one list, so
 * the order between different signals is kept. Progress values are also stored as numbers.
 */
#include "support/LoaderEvents.h"

#include "platform/loader/FileLoader.h"

#include <algorithm>
#include <sstream>

namespace testsupport {

LoaderEvents::LoaderEvents(platform::Loader& loader) {
    m_connections += loader.onProgress().add([this](double value) {
        // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000" and no longer
        // match the expected lines.
        std::ostringstream line;
        line << "progress " << value;
        m_lines.push_back(line.str());
        m_progress.push_back(value);
    });
    m_connections += loader.onComplete().add([this] { m_lines.push_back("complete"); });
    m_connections += loader.onFail().add(
        [this](const platform::LoadFailure& failure) { m_lines.push_back("fail " + failure.item->name()); });
    m_connections += loader.onUnload().add([this] { m_lines.push_back("unload"); });
    // Only a group reports on children; for any other loader the cast gives nullptr and these two
    // subscriptions are left out.
    if (auto* group = dynamic_cast<platform::LoaderGroup*>(&loader)) {
        m_connections +=
            group->onChildComplete().add([this](const std::shared_ptr<platform::FileLoader>& item) {
                m_lines.push_back("child " + item->name());
            });
        m_connections += group->onChildFail().add([this](const platform::LoadFailure& failure) {
            m_lines.push_back("child-fail " + failure.item->name());
        });
    }
}

std::size_t LoaderEvents::count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(m_lines.begin(), m_lines.end(), line));
}

void LoaderEvents::clear() {
    // The subscriptions stay, so recording goes on with the next report.
    m_lines.clear();
    m_progress.clear();
}

} // namespace testsupport
