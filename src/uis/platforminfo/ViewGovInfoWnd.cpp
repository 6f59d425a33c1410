/*
 * Shows the one frame of an information clip that belongs to the running platform's key, and wires
 * its close button to the window's click listener.
 */
#include "uis/platforminfo/ViewGovInfoWnd.h"

#include "global/GlobalConfig.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>

namespace vexar {
namespace {

struct PlatformPage {
    std::string_view platform;
    int frame;
};

// The size must match the rows: a larger one would add entries with an empty key and frame 0.
constexpr std::array<PlatformPage, 10> PAGES{{
    {"nuvel", 0},
    {"and_en", 0},
    {"pp", 2},
    {"tbp", 2},
    {"bd91", 2},
    {"ky", 2},
    {"ios", 3},
    {"and_t", 4},
    {"and_mycard", 4},
    {"ios_t", 4},
}};
constexpr int OTHER_PLATFORMS_FRAME = 1;

} // namespace

ViewGovInfoWnd::ViewGovInfoWnd() {
    setPosition(X, Y);
    m_page = s_commSwf().createMovieClip(getResName("mc_gov_info"));
    m_page->setTouchable(true);
    m_page->gotoAndStop(frameFor(GlobalConfig::g_Platform));
    addQuiackChild(m_page);
    SwfHelper::getInstance().configBtnHandler(m_page, "btnclose", clickListener());
}

// Needs an exact match: "tbp" gives 2, an unlisted key gives 1.
int ViewGovInfoWnd::frameFor(std::string_view platformKey) {
    for (const PlatformPage& page : PAGES) {
        if (page.platform == platformKey) {
            return page.frame;
        }
    }
    return OTHER_PLATFORMS_FRAME;
}

} // namespace vexar
