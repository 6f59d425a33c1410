// The item preview: one item's or one mech fragment's icon, name and description, a close button
// and one middle button whose caption the opener gives. Both buttons raise their click; what the
// middle one does is the opening data's action, decided by ViewItemWndMediator. Cached as
// "ViewItemWnd" and filled anew at every opening.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ViewItemParam.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;

class ViewItemWnd : public BaseWnd {
public:
    static constexpr ClickKind<ViewItemParam> OK{"ok"};

    ViewItemWnd();

    // Shows the record with the caption (BTNNAME_OK when empty); a request without a record
    // changes nothing.
    void setData(const ViewItemParam& request);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showItem(const ItemBaseVO& item);
    void showFragment(const CrispVO& fragment);

    ViewItemParam m_data;
    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::Button> m_btn;
    std::shared_ptr<IconProxy> m_icon;
};

} // namespace vexar
