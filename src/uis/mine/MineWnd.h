// The mine map: a return frame over the mine background with one tab, "Mining Plant", whose
// panel is the map itself (TabMainMine). The close button goes back to the city, the return
// button hides the window for reuse, which keeps its tab and page. Cached as "MineWnd";
// ShowMineCMD opens it and hands it the mine model.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"

#include <memory>

namespace vexar {

class MineModel;
class TabMainMine;

class MineWnd : public RecordTabs<WithReturnTabWnd, std::shared_ptr<MineModel>> {
public:
    MineWnd();

    // Keeps the model, selects the first tab when none is, then fills the tab.
    void setData(const std::shared_ptr<MineModel>& model) override;
    // The map tab, or null before the tabs are built.
    std::shared_ptr<TabMainMine> mainTab() const;
};

} // namespace vexar
