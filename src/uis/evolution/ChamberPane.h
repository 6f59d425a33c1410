// The base of the evolution chamber's smelting, reset and charge panes: the pane's frame from the
// pilot layout and the chamber data it was last given.
#pragma once

#include "uis/common/BaseWnd.h"

#include <any>
#include <memory>

namespace vexar {

struct EvolutionChamberData;

class ChamberPane : public BaseWnd {
public:
    // Keeps the record (an EvolutionChamberData; anything else is ignored).
    void setData(const std::any& data);
    // The record last given, or null.
    const std::shared_ptr<EvolutionChamberData>& chamberData() const { return m_data; }

protected:
    // The frame symbol, without its language suffix ("spr_smelt_frame").
    explicit ChamberPane(const char* frame);

private:
    std::shared_ptr<EvolutionChamberData> m_data;
};

} // namespace vexar
