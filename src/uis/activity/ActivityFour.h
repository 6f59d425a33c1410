// The tower panel (slot 6 of the activity window): the tower resets left of the resets a day
// over the tower's picture, and the button into the tower. Before the tower state has come the
// count stays empty, and the button only asks for the state.
#pragma once

#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextField;
}

namespace vexar {

class ClimbFloorDataVO;
class IconProxy;

class ActivityFour : public BaseWnd, public FilledActivityPanel<std::shared_ptr<ClimbFloorDataVO>> {
public:
    static constexpr ClickKind<> CLICK_BATTLE{"click_battle"};

    ActivityFour();

    void destroyPanel() override;
    // The count as "left/a day"; empty for no tower state.
    void setData(const std::shared_ptr<ClimbFloorDataVO>& tower);

    // The picture's location in a language ("cn_s", "cn_t", "en", "de", "es").
    static std::string picturePath(const std::string& language);
    std::string count() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // The slot's record: the tower state, null until its first answer.
    void fill(const Data& tower) override;

    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<IconProxy> m_picture;
};

} // namespace vexar
