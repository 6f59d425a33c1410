#include "uis/evolution/ChamberPane.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"

namespace vexar {

ChamberPane::ChamberPane(const char* frame) {
    _swf = createSwf(EvolutionChamberWnd::PILOT_LAYOUT);
    m_frame = _swf->createSprite(getResName(frame));
    addChild(m_frame);
}

void ChamberPane::setData(const std::shared_ptr<EvolutionChamberData>& data) {
    m_data = data;
}

std::shared_ptr<platform::TextField> ChamberPane::field(const char* name) const {
    const auto found = std::dynamic_pointer_cast<platform::TextField>(m_frame->getChildByName(name));
    if (!found) {
        platform::logWarning(std::string("ChamberPane: not found: ") + name);
    }
    return found;
}

void ChamberPane::write(const char* name, const std::string& text) const {
    if (const auto found = field(name)) {
        found->setText(text);
    }
}

} // namespace vexar
