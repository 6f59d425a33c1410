// The base of the evolution chamber's smelting and reset panes: the pane's frame from the pilot
// layout and the chamber data it was last given.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

struct EvolutionChamberData;

class ChamberPane : public BaseWnd {
public:
    // Keeps the record.
    void setData(const std::shared_ptr<EvolutionChamberData>& data);
    // The record last given, or null.
    const std::shared_ptr<EvolutionChamberData>& chamberData() const { return m_data; }
    const std::shared_ptr<platform::Sprite>& frame() const { return m_frame; }

protected:
    // The frame symbol, without its language suffix ("spr_smelt_frame").
    explicit ChamberPane(const char* frame);

    // Writes the text into the frame's text field of that name; a missing one is logged.
    void write(const char* name, const std::string& text) const;

private:
    std::shared_ptr<EvolutionChamberData> m_data;
    std::shared_ptr<platform::Sprite> m_frame;
};

} // namespace vexar
