// The loading window: the common layout's "spr_loading", whose bar "progress" fills from the left
// while LoadGroupCMD loads a resource group. One for the whole run, cached under "LoadingWnd";
// the reset to login keeps it.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class LoadingWnd : public BaseWnd {
public:
    LoadingWnd();

    // Draws that fraction of the bar, from its left edge, at its full height. The fraction is
    // used as given.
    void setProgress(double fraction);

private:
    std::shared_ptr<platform::DisplayObject> m_bar;
    // The bar's whole size in its own coordinates, measured once.
    std::int32_t m_fullWidth = 0;
    std::int32_t m_fullHeight = 0;
};

} // namespace vexar
