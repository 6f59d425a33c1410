// A row of the talent upgrade window's list: one copy of the book with its icon, name,
// description and level in Roman numerals, highlighted while it is chosen as a material.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class LayoutLibrary;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
struct TalentUpgradeEntry;

namespace talent {

class TalentListItemRenderer : public RecordItemRenderer<TalentUpgradeEntry> {
public:
    static constexpr double ROW_HEIGHT = 90;

    explicit TalentListItemRenderer(platform::LayoutLibrary& layout);
    double rowHeight() const override { return ROW_HEIGHT; }

    // The level written in Roman numerals (I to X); empty outside 1 to 10.
    static std::string romanLevel(std::int32_t level);

protected:
    void commitData() override;

private:
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::DisplayObject> m_selectBg;
};

} // namespace talent
} // namespace vexar
