// The daily sign-in panel (slot 1 of the activity window): the days signed, the calendar's days
// five a page with a taken mark on every day before the one to take, and swipes between pages.
// A press on a day raises CLICK_DAY with its row.
#pragma once

#include "uis/activity/ActivityTwoItemes.h"
#include "uis/activity/PagedActivityPanel.h"

#include <memory>
#include <vector>

namespace platform {
class Image;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class PlayerVO;
class SignItemVO;

class ActivityTwo : public PagedActivityPanel<ActivityTwoItemes, ActivitySignInData> {
public:
    static constexpr ClickKind<std::shared_ptr<SignItemVO>> CLICK_DAY{"CLICK_DAY"};
    static constexpr std::int32_t DAYS_A_PAGE = 5;
    // From this day on the note under the calendar shows.
    static constexpr std::int32_t INFO_FROM_DAY = 30;

    ActivityTwo();

    // Rewrites the days signed and the marks of the page on show from the player record.
    void update();

    // Raised by the pages with the pressed day.
    void raiseDay(const std::shared_ptr<SignItemVO>& day);

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;

private:
    void fill(const Data& slot) override;

    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtDayCount;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<PlayerVO> m_player;
    std::vector<std::shared_ptr<SignItemVO>> m_rows;
};

} // namespace vexar
