// One row of the titles list: the arena layout's item skin (its selected skin while selected)
// under the title's name, white, yellow while selected.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>

namespace platform {
class DisplayObject;
class LayoutLibrary;
class TextField;
} // namespace platform

namespace vexar {

class TitleVO;

class TitleItemRenderer : public RecordItemRenderer<TitleVO> {
public:
    static constexpr double ROW_WIDTH = 260;
    static constexpr double ROW_HEIGHT = 60;

    explicit TitleItemRenderer(platform::LayoutLibrary& arenaLayout);

    double rowHeight() const override { return ROW_HEIGHT; }

protected:
    void commitData() override;
    void commitSelection() override;

private:
    std::shared_ptr<platform::DisplayObject> m_skin;
    std::shared_ptr<platform::DisplayObject> m_selectedSkin;
    std::shared_ptr<platform::TextField> m_label;
};

} // namespace vexar
