// What the activity panels that page their rows share (sign-in, level gifts, top-up rewards): the
// arrows beside the list, shown only toward a page there is, and the current page, taken from the
// panel's own pool of pages (PooledPanelPage) and given back to it when the panel goes. The panel
// is filled with its Record (FilledActivityPanel).
#pragma once

#include "platform/display/DisplayObject.h"
#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseSwipePanel.h"
#include "uis/common/LayoutParts.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace vexar {

template <typename Page, typename Record>
class PagedActivityPanel : public BaseSwipePanel, public FilledActivityPanel<Record> {
public:
    std::int32_t currentPage() const { return _currPage; }
    std::int32_t pageCount() const { return _maxPage; }
    const std::shared_ptr<Page>& page() const { return m_page; }

    void destroyPanel() override {
        destroy();
        Page::dispose(*m_pool);
        m_page.reset();
    }

protected:
    // The list area is w x h at (x0, y0), pageNum rows a page.
    PagedActivityPanel(SlotRecordKind kind, std::int32_t pageNum, double w, double h, double x0, double y0)
        : BaseSwipePanel(pageNum, w, h, x0, y0), FilledActivityPanel<Record>(kind) {}

    // Finds the arrows ("imgPrev", "imgNext") among the panel's parts.
    void findArrows(const LayoutParts& parts) {
        m_imgPrev = parts.find<platform::DisplayObject>("imgPrev");
        m_imgNext = parts.find<platform::DisplayObject>("imgNext");
    }

    void showArrows() {
        if (m_imgPrev) {
            m_imgPrev->setVisible(_currPage != 0);
        }
        if (m_imgNext) {
            m_imgNext->setVisible(_currPage < _maxPage - 1);
        }
    }

    // Makes a pooled page (or a new one built from the arguments) the current page.
    template <typename... Args> const std::shared_ptr<Page>& takePage(Args&&... args) {
        m_page = Page::take(m_pool, std::forward<Args>(args)...);
        return m_page;
    }

private:
    std::shared_ptr<platform::DisplayObject> m_imgPrev;
    std::shared_ptr<platform::DisplayObject> m_imgNext;
    std::shared_ptr<Page> m_page;
    std::shared_ptr<typename Page::Pool> m_pool = std::make_shared<typename Page::Pool>();
};

} // namespace vexar
