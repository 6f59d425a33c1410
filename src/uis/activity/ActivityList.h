// The activity window's row of slot buttons: one button per offered slot, six a page, and the
// two paging buttons "btnprev" and "btnnext". A press on a slot button raises onSelect with the
// slot's record.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vexar {

class ActivityVO;
class MySwf;

class ActivityList : public BaseWnd {
public:
    static constexpr std::int32_t PAGE_SIZE = 6;

    explicit ActivityList(MySwf& layout);

    // Lays the row out again from the offered slots, on its first page.
    void setData(std::vector<std::shared_ptr<ActivityVO>> shown);
    std::int32_t page() const { return m_page; }
    std::int32_t pageCount() const;

    std::function<void(const std::shared_ptr<ActivityVO>&)> onSelect;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage();
    void clearButtons();

    MySwf& m_layout;
    std::vector<std::shared_ptr<ActivityVO>> m_shown;
    std::vector<std::shared_ptr<platform::Button>> m_buttons;
    std::int32_t m_page = 0;
};

} // namespace vexar
