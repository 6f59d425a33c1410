// The server selection: the first screen after the login resources have loaded. It shows the
// zone to start in on a bar that opens the list of open zones (a zone is a game server), the
// version, and the start button. Picking a zone of the list changes only the window's own
// choice; SelectServerWndMediator makes it the login model's zone when the player starts.
// Opened by ShowSelServeCMD, built anew each time and disposed when a start succeeds.
#pragma once

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"

#include <memory>
#include <vector>

namespace platform {
class List;
}

namespace vexar {

class ZoneVO;

class SelectServerWnd : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_START{"CLICK_START"};
    static constexpr ClickKind<> CLICK_LIST{"CLICK_LIST"};
    // Where the current-server bar stands with the list open and closed.
    static constexpr double BAR_Y_OPEN = 111;
    static constexpr double BAR_Y_CLOSED = 473;
    static constexpr double ROW_GAP = 30;
    static constexpr std::int32_t LIST_BUTTON_WIDTH = 441;
    static constexpr std::int32_t LIST_BUTTON_HEIGHT = 55;

    SelectServerWnd();

    // Shows the zone on the bar (none shows an empty bar), the zones in the list in the model's
    // order, and the version.
    void setData(std::shared_ptr<ZoneVO> zone, const std::vector<std::shared_ptr<ZoneVO>>& zones);
    // Makes the zone the window's choice and shows its name on the bar.
    void setCurrZone(std::shared_ptr<ZoneVO> zone);
    // Opens the list when it is closed, closes it when it is open.
    void showServerList();
    // The window's choice; null when no zone was given.
    const std::shared_ptr<ZoneVO>& currZone() const { return m_currZone; }

    // Empties the list before the window goes.
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    static std::string layoutSymbol();
    static std::string versionText();
    void buildList();
    void setListOpen(bool open);
    void onListChange();

    std::shared_ptr<platform::DisplayObject> m_currServer;
    std::shared_ptr<platform::TextField> m_txtServer;
    std::shared_ptr<platform::TextField> m_txtVer;
    std::shared_ptr<platform::DisplayObject> m_listBg;
    std::shared_ptr<platform::Button> m_btnList;
    std::shared_ptr<platform::Button> m_btnStart;
    std::shared_ptr<platform::List> m_list;
    std::shared_ptr<ZoneVO> m_currZone;
};

} // namespace vexar
