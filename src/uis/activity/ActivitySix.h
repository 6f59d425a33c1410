// The daily battles panel (slot 5 of the activity window): the player's gold and silver and the
// pictures of the two kinds of daily battle, one of them dimmed by the game weekday (the second
// kind on Monday, Wednesday and Friday, the first on Tuesday, Thursday and Saturday, neither on
// Sunday). Dimmed pictures still take taps; the dimming is the moment's when the panel is filled.
#pragma once

#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class TextField;
class WallClock;
} // namespace platform

namespace vexar {

class IconProxy;

class ActivitySix : public BaseWnd, public FilledActivityPanel<ActivityDailyBattleData> {
public:
    static constexpr ClickKind<> CLICK_REN{"CLICK_REN"};
    static constexpr ClickKind<> CLICK_QIANG{"CLICK_QIANG"};
    static constexpr double DIMMED = 0.5;

    // The device's zone is the clock's; the system's when null.
    explicit ActivitySix(std::shared_ptr<const platform::WallClock> clock = nullptr);

    void destroyPanel() override;

    // The pictures' location of a kind's picture ("img_activity_temp28" or "..29") in a language.
    static std::string picturePath(const std::string& picture, const std::string& language);
    const std::shared_ptr<platform::Button>& renButton() const { return m_btnRen; }
    const std::shared_ptr<platform::Button>& qiangButton() const { return m_btnQiang; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fill(const Data& slot) override;

    std::shared_ptr<platform::Button> pictureButton(const std::shared_ptr<platform::DisplayObjectContainer>& frame,
                                                    const std::string& name, const std::string& picture);

    std::shared_ptr<const platform::WallClock> m_clock;
    std::shared_ptr<platform::Button> m_btnRen;
    std::shared_ptr<platform::Button> m_btnQiang;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::vector<std::shared_ptr<IconProxy>> m_pictures;
};

} // namespace vexar
