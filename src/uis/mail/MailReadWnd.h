// The reading window of one mail: its title, its body (colour markup, scrolling past 350 px), its
// rewards as icons with counts, and one button rebuilt per mail: "btnaward" (CLICK_AWARD with the
// mail) for a reward mail, "btnclose" (CLICK_CLOSE) for the others. Centred for each mail.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class Scale9Image;
class ScrollContainer;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class MailVO;

class MailReadWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::shared_ptr<MailVO>> CLICK_AWARD{"CLICK_AWARD"};
    static constexpr double WIDTH = 482;
    static constexpr double BODY_HEIGHT = 350;
    static constexpr double MIN_HEIGHT = 216;
    static constexpr double ICON_STEP = 54;

    MailReadWnd();

    void setData(const std::shared_ptr<MailVO>& mail);

    // The parts placed for the mail shown, for the layout checks.
    const platform::Scale9Image& background() const { return *m_background; }
    const platform::Scale9Image& panel() const { return *m_panel; }
    const platform::Sprite& rewards() const { return *m_rewards; }
    const std::shared_ptr<platform::Button>& button() const { return m_button; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fillRewards(const MailVO& mail);
    void placeButton(bool reward, double panelHeight);

    std::shared_ptr<MailVO> m_mail;
    std::shared_ptr<platform::Scale9Image> m_background;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::Scale9Image> m_panel;
    std::shared_ptr<platform::ScrollContainer> m_scroll;
    std::shared_ptr<platform::TextField> m_body;
    std::shared_ptr<platform::Sprite> m_rewards;
    std::shared_ptr<platform::Button> m_button;
};

} // namespace vexar
