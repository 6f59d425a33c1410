// The result of an automatic strengthening run: a clipped, scrolling list of its steps, one row
// per step with its number, the shown levels and main attribute values before and after, the
// levels it gained and its silver. Its close and confirm buttons both raise CLICK_CLOSE. Cached
// as "ViewAutoStrongWnd"; ShowViewAutoStrongCMD fills and opens it.
#pragma once

#include "models/vo/AutoStrongVO.h"
#include "uis/common/BaseWnd.h"

#include <memory>
#include <vector>

namespace platform {
class ScrollContainer;
class Sprite;
} // namespace platform

namespace vexar {

class ViewAutoStrongWnd : public BaseWnd {
public:
    static constexpr double ROW_GAP = 7;

    ViewAutoStrongWnd();

    // Replaces the rows with one per step, in step order.
    void setData(const std::vector<AutoStrongVO>& steps);
    // The rows shown, in order.
    std::vector<std::shared_ptr<platform::Sprite>> rows() const;
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::Sprite> makeRow(const AutoStrongVO& step) const;

    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::ScrollContainer> m_list;
};

} // namespace vexar
