/*
 * Gives an evolution chamber pane its frame sprite, its data and a way to write named text fields.
 */
#include "uis/evolution/ChamberPane.h"

#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"

namespace vexar {

ChamberPane::ChamberPane(const char* frame) {
    _swf = createSwf(EvolutionChamberWnd::PILOT_LAYOUT);
    m_frame = _swf->createSprite(getResName(frame));
    addChild(m_frame);
}

// Keeps the data without drawing it; nothing in the frame changes here.
void ChamberPane::setData(const std::shared_ptr<EvolutionChamberData>& data) {
    m_data = data;
}

void ChamberPane::write(const char* name, const std::string& text) const {
    // A field the frame lacks is skipped, so the text is dropped.
    if (const auto found = platform::child<platform::TextField>(m_frame, name, "ChamberPane")) {
        found->setText(text);
    }
}

} // namespace vexar
