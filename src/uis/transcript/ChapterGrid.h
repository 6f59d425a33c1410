// The chapter boxes of one family on its path clip: each box with its chapter's title and state
// badge, the path drawn up to the last chapter begun, the chapters that cannot be entered yet
// deaf to touches, and the shared guide arrow in the box of the chapter to play next. Knows
// which kind each chapter button leads to.
#pragma once

#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "uis/transcript/GoChapterVO.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vexar {

class BattleChapterVO;
class BattleFamilyVO;
class MySwf;

class ChapterGrid : public platform::Sprite {
public:
    // The path clip of each family, by family index.
    static constexpr std::array<const char*, 4> PATH_SYMBOLS = {"mc_family_halden", "mc_family_halden_d",
                                                                "mc_family_ostrel", "mc_family_corvan"};
    // The arrow is placed from this level on.
    static constexpr std::int32_t ARROW_LEVEL = 4;
    // Above this level a fill first takes the arrow off wherever the guide left it.
    static constexpr std::int32_t ARROW_KEEP_LEVEL = 5;

    ChapterGrid(MySwf& layout, std::shared_ptr<platform::MovieClip> arrow, std::function<void(platform::Button&)> onTap);

    // Rebuilds the path of the family for a player of that level; previous is the family before
    // it, if any.
    void setData(const BattleFamilyVO& family, const BattleFamilyVO* previous, std::int32_t level);
    // The stage map a chapter button leads to; none for a name that is no chapter button of the
    // last fill, or a chapter that cannot be entered.
    std::optional<GoChapterVO> choice(std::string_view buttonName) const;
    // The path clip of the last fill, or null.
    const std::shared_ptr<platform::MovieClip>& path() const { return m_path; }

    // Takes the arrow off the screen when it stands in this grid's path.
    void releaseArrow();
    void dispose() override;

    // The kind a chapter's box shows, and that touching it opens: its state, or the next kind
    // when every stage of this one has three stars and the player has the next one's level.
    static std::int32_t kindOf(BattleChapterVO& chapter, std::int32_t level);

private:
    void fillChapter(std::size_t index, BattleChapterVO& chapter, bool reachable, std::int32_t level);
    void placeArrow(platform::Sprite& box, std::int32_t level);
    void showPathProgress(const BattleFamilyVO& family);

    MySwf& m_layout;
    std::shared_ptr<platform::MovieClip> m_arrow;
    std::function<void(platform::Button&)> m_onTap;
    std::shared_ptr<platform::MovieClip> m_path;
    // The choice of each chapter button of the last fill, by index; none where it is deaf.
    std::vector<std::optional<GoChapterVO>> m_choices;
};

} // namespace vexar
