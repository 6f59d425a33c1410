// The frame the lottery's three dialogs share: the dialog background, a symbol of the lottery
// layout in the player's language and the close button, centred on the screen.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace vexar {

class LotteryDialogWnd : public BaseWnd {
public:
    static constexpr double WIDTH = 700;
    static constexpr double HEIGHT = 520;

protected:
    // The symbol without its language suffix ("spr_lottery_info").
    explicit LotteryDialogWnd(const std::string& symbol);

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }

private:
    std::shared_ptr<platform::Sprite> m_body;
};

} // namespace vexar
