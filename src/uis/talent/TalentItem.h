// One card of the talent list: a talent book of the bag with its quality marks, icon, short name,
// level and description, and a button captioned by the list's mode ("btnchange1" .. "btnchange4");
// an empty place shows the empty-list picture instead.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class ItemVO;
class ShuQuality;

namespace talent {

class TalentItem {
public:
    // k counts from 1; the parts come from the page's grid, the button and the empty picture are
    // put on the page.
    TalentItem(const std::shared_ptr<platform::Sprite>& grid, platform::DisplayObjectContainer& page, int k,
               const std::string& caption, const std::function<void(platform::Button&)>& onTap);

    void setData(const ItemVO& item);
    // Shown: the card's parts; hidden: the empty picture.
    void setVisible(bool visible);

    // The short name a card shows: the first two characters in the Chinese editions, else the
    // name up to its first blank.
    static std::string shortName(const std::string& name, const std::string& language);
    // The quality marks' frame of a talent level: 0 for levels 1 and 2, up to 4 for 9 and 10.
    static int qualityFrame(int level);

private:
    std::shared_ptr<platform::DisplayObject> m_bg;
    std::shared_ptr<ShuQuality> m_quality;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::Button> m_btnChange;
    std::shared_ptr<platform::DisplayObject> m_sprEmpty;
};

} // namespace talent
} // namespace vexar
