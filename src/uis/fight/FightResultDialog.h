// The frame that the victory and the defeat windows share: the dialog clip of the fight layout
// on its background picture, the left, right and middle buttons, and the panels of the fight
// kinds (campaign, arena or mine, world boss), all hidden until a result picks what it shows.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/LayoutParts.h"

#include <memory>
#include <string>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class FightResultDialog : public BaseWnd {
public:
    static constexpr const char* FIGHT_LAYOUT = "fightlayout";

protected:
    // A labelled number on a panel, such as the silver gained, with the x where it rests.
    struct ValueLine {
        std::shared_ptr<platform::Sprite> line;
        std::shared_ptr<platform::TextField> number;
        double homeX = 0;
    };

    // Builds the dialog from the layout's clip symbol; the window name marks missing parts in
    // the log.
    FightResultDialog(const std::string& clipSymbol, const std::string& windowName);

    // Hides every panel and button and plays the clip from its start.
    void restart();
    ValueLine addLine(const std::shared_ptr<platform::Sprite>& panel, const std::string& symbol,
                      const std::string& name, double y) const;
    static void show(const std::shared_ptr<platform::DisplayObject>& part, bool shown);
    static void write(const ValueLine& value, const std::string& text);

    const LayoutParts& parts() const { return m_parts; }

    std::shared_ptr<platform::MovieClip> m_clip;
    std::shared_ptr<platform::Sprite> m_transcript;
    std::shared_ptr<platform::Sprite> m_arena;
    std::shared_ptr<platform::Sprite> m_boss;
    std::shared_ptr<platform::Button> m_btnLeft;
    std::shared_ptr<platform::Button> m_btnRight;
    std::shared_ptr<platform::Button> m_btnMiddle;

private:
    void addButtons(platform::Sprite& background);

    LayoutParts m_parts;
};

} // namespace vexar
