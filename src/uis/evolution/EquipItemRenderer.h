// A row of the smelting pane's list of free pieces: the piece's icon, name, level and quality
// mark, on a background whose second frame marks a piece chosen as a smelting source.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <functional>
#include <memory>

namespace platform {
class LayoutLibrary;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class EquipVO;
class IconProxy;

class EquipItemRenderer : public RecordItemRenderer<EquipVO> {
public:
    static constexpr double ROW_HEIGHT = 66;
    // The pieces' 100-pixel icons fit the row.
    static constexpr double ICON_SCALE = 0.58;
    using IsChosen = std::function<bool(const std::shared_ptr<EquipVO>&)>;

    EquipItemRenderer(platform::LayoutLibrary& layout, IsChosen isChosen);
    double rowHeight() const override { return ROW_HEIGHT; }

    // The "EquipIcon_" key of a piece: its kind and its id.
    static std::string iconKey(const EquipVO& piece);

protected:
    void commitData() override;

private:
    IsChosen m_isChosen;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_bg;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
};

} // namespace vexar
