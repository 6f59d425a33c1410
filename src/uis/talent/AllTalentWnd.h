// The talent list: the talent books of the bag, four to a page, paged by swiping, each with a
// button captioned by the list's mode ("Learn" or "Change"). Picking a book writes its id into
// the list's record and raises CLICK with CLICK_CHANGE and the record, in either mode. The page
// is kept between openings, cut back when the list has become shorter. Cached as "AllTalentWnd";
// ShowAllTalentCMD opens and fills it.
#pragma once

#include "uis/common/ShowAllTalentParam.h"
#include "uis/common/WithReturnSwipWnd.h"

#include <memory>

namespace vexar {

class AllTalentWnd : public WithReturnSwipWnd {
public:
    static constexpr std::size_t CARD_COUNT = 4;
    // A book was picked: the record with its id.
    static constexpr ClickKind<std::shared_ptr<AllTalentData>> CLICK_CHANGE{"CLICK_CHANGE"};

    AllTalentWnd();

    // Shows the current page of the record's books; the mode is the swipe pane's append mode.
    void setData(const std::shared_ptr<AllTalentData>& record, std::int32_t mode = 0);
    const std::shared_ptr<AllTalentData>& data() const { return m_record; }
    std::int32_t currentPage() const { return _currPage; }

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<AllTalentData> m_record;
};

} // namespace vexar
