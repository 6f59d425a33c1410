// The level-gift panel (slot 2 of the activity window): the ladder of gifts four a page, each
// with its title, its picture button (a preview) and, while it is open, its claim button; a
// claimed gift shows its mark. A press raises CLICK_GIFT with the gift and whether it previews.
#pragma once

#include "uis/activity/ActivityThreeItemes.h"
#include "uis/activity/PagedActivityPanel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class LevelItemVO;
class PlayerVO;

class ActivityThree : public PagedActivityPanel<ActivityThreeItemes, ActivityLevelGiftData> {
public:
    struct Press {
        std::shared_ptr<LevelItemVO> data;
        // True for the picture button (a preview), false for the claim button.
        bool bshow = false;
    };
    static constexpr ClickKind<Press> CLICK_GIFT{"CLICK_GIFT"};
    static constexpr std::int32_t GIFTS_A_PAGE = 4;

    ActivityThree();

    // Replaces the claimed ids and redraws the page on show.
    void update(std::vector<std::int32_t> claimed);

    void raisePress(Press press);

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;

private:
    void fill(const Data& slot) override;

    std::shared_ptr<PlayerVO> m_player;
    std::vector<std::int32_t> m_claimed;
    std::vector<std::shared_ptr<LevelItemVO>> m_gifts;
};

} // namespace vexar
