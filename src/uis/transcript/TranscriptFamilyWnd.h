// The campaign's entry for players of level 4 and above: the four families side by side, each
// with its picture and star count and a button to choose it, or dimmed with the name of the
// family to pass first while it is locked. Choosing raises SELECT with the family index; the
// close and the return button both raise CLICK_CLOSE. Cached as "TranscriptFamilyWnd".
#pragma once

#include "models/BattleModel.h"
#include "uis/transcript/TranscriptFrameWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class TextField;
}

namespace vexar {

class TranscriptFamilyWnd : public TranscriptFrameWnd {
public:
    static constexpr ClickKind<std::int32_t> SELECT{"select"};

    TranscriptFamilyWnd();

    void setData(const BattleModel::FamilyList& families);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // The parts of one family in the layout, and its choose button.
    struct FamilyItem {
        std::shared_ptr<platform::DisplayObject> picture;
        std::shared_ptr<platform::DisplayObject> fake;
        std::shared_ptr<platform::DisplayObject> lock;
        std::shared_ptr<platform::TextField> lockText;
        std::shared_ptr<platform::DisplayObject> stars;
        std::shared_ptr<platform::TextField> currStar;
        std::shared_ptr<platform::TextField> totalStar;
        std::shared_ptr<platform::Button> select;
    };

    void buildItem(std::size_t index);
    static void fillItem(FamilyItem& item, const BattleFamilyVO& family, const BattleFamilyVO* previous);

    std::array<FamilyItem, 4> m_items;
};

} // namespace vexar
