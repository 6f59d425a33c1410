// The chapters of one family as a path of chapter boxes (ChapterGrid) over the family's
// background, with buttons to the previous and next family. Touching a chapter raises
// GO_CHAPTER with the kind its progress calls for; the return button takes the guide arrow off
// the screen and raises CLICK_RETURN, the close button CLICK_CLOSE. Cached as
// "TranscriptChapterWnd"; it keeps the shared guide arrow "mc_arrow" it was made with.
#pragma once

#include "models/BattleModel.h"
#include "uis/transcript/GoChapterVO.h"
#include "uis/transcript/TranscriptFrameWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class ChapterGrid;
class IconProxy;
class PlayerVO;

class TranscriptChapterWnd : public TranscriptFrameWnd {
public:
    static constexpr ClickKind<GoChapterVO> GO_CHAPTER{"GO_CHAPTER"};
    // The return frames' kind (WithReturnWnd::CLICK_RETURN).
    static constexpr ClickKind<> CLICK_RETURN{"CLICK_RETURN"};
    // The background of each family below "res/bg/", by family index.
    static constexpr std::array<const char*, 4> BACKGROUNDS = {"img_halden_bg.atf", "img_halden_d_bg.atf",
                                                               "img_ostrel_bg.atf", "img_corvan_bg.atf"};

    explicit TranscriptChapterWnd(std::shared_ptr<platform::MovieClip> arrow);

    // The record whose level the chapters are compared with.
    void setPlayervo(std::shared_ptr<PlayerVO> player);
    // Shows family index f of the list; an index outside 0 to 3 is logged and shows nothing new.
    void setData(const BattleModel::FamilyList& families, std::int32_t familyIndex);
    std::int32_t familyID() const { return m_familyID; }

    // Takes the shared arrow off the screen, wherever it stands.
    void takeArrowOff();
    // Takes the arrow off the screen first, so that the shared clip outlives the window.
    void dispose() override;

    const std::shared_ptr<ChapterGrid>& grid() const { return m_grid; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showFamily(std::int32_t familyIndex);
    void loadBackground(std::int32_t familyIndex);

    std::shared_ptr<platform::MovieClip> m_arrow;
    std::shared_ptr<PlayerVO> m_player;
    BattleModel::FamilyList m_families{};
    std::int32_t m_familyID = 0;
    std::shared_ptr<ChapterGrid> m_grid;
    std::shared_ptr<IconProxy> m_background;
    std::shared_ptr<platform::TextField> m_title;
    std::shared_ptr<platform::Button> m_prev;
    std::shared_ptr<platform::Button> m_next;
};

} // namespace vexar
