/*
 * Sets up the tab frame around its background and one map tab, registered in the constructor; each
 * setData hands the model to the base and then navigates to the tab.
 */
#include "uis/mine/MineWnd.h"

#include "global/GlobalString.h"
#include "platform/display/Image.h"
#include "uis/common/MySwf.h"
#include "uis/mine/TabMainMine.h"

#include <string>

namespace vexar {
namespace {

std::shared_ptr<platform::DisplayObject> mineBackground() {
    auto background = BaseWnd::createSwf(TabMainMine::MINE_LAYOUT)->createImage("img_mine_bg");
    background->setTouchable(false);
    return background;
}

} // namespace

MineWnd::MineWnd() : RecordTabs(mineBackground()) {
    addTab(GlobalString::BTNNAME_MAIN_MINE, RecordTab::of<TabMainMine>());
}

void MineWnd::setData(const std::shared_ptr<MineModel>& model) {
    RecordTabs::setData(model);
    // getCurrTab is negative while no tab is selected, so -1 navigates to "0".
    navicatTo(std::to_string(getCurrTab() < 0 ? 0 : getCurrTab()));
}

std::shared_ptr<TabMainMine> MineWnd::mainTab() const {
    return _vecTabs.empty() ? nullptr : std::dynamic_pointer_cast<TabMainMine>(_vecTabs.front());
}

} // namespace vexar
