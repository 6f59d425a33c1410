// The platform information page ("Official Message"): the drawn page of the edition's operator
// or publisher, one frame of the common layout's clip "mc_gov_info" chosen by the platform key
// when the window is built. Its close button raises CLICK_CLOSE.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string_view>

namespace platform {
class MovieClip;
}

namespace vexar {

class ViewGovInfoWnd : public BaseWnd {
public:
    static constexpr double X = 230;
    static constexpr double Y = 170;

    ViewGovInfoWnd();

    // The frame of the clip, from 0, that shows the page of the platform key.
    static int frameFor(std::string_view platformKey);

    const std::shared_ptr<platform::MovieClip>& page() const { return m_page; }

private:
    std::shared_ptr<platform::MovieClip> m_page;
};

} // namespace vexar
