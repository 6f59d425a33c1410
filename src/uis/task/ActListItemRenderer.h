// One row of the new-server activity list ("spr_newserver_item" of "viplayout"): the activity's
// name, and the "select" mark while the activity is the window's selected one. The whole row is
// its touch area.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>

namespace platform {
class DisplayObject;
class LayoutLibrary;
class TextField;
} // namespace platform

namespace vexar {

class NewServerActVO;

class ActListItemRenderer : public RecordItemRenderer<NewServerActVO> {
public:
    explicit ActListItemRenderer(platform::LayoutLibrary& vipLayout);


protected:
    void commitData() override;

private:
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::DisplayObject> m_select;
};

} // namespace vexar
