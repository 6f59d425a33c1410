#include "uis/evolution/ChamberPane.h"

#include "uis/common/MySwf.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"

namespace vexar {

ChamberPane::ChamberPane(const char* frame) {
    _swf = createSwf(EvolutionChamberWnd::PILOT_LAYOUT);
    addChild(_swf->createSprite(getResName(frame)));
}

void ChamberPane::setData(const std::any& data) {
    if (const auto* record = std::any_cast<std::shared_ptr<EvolutionChamberData>>(&data)) {
        m_data = *record;
    }
}

} // namespace vexar
