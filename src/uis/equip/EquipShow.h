// The card of one piece in the equipment firm: kind, main attribute and its value, level, extra
// attributes, initial value, growth, quality and icon. It takes no touches; the firm makes a new
// card for each piece it shows.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class EquipVO;
class IconProxy;

class EquipShow : public BaseWnd {
public:
    EquipShow();

    void setData(const EquipVO& piece);

private:
    std::shared_ptr<platform::Sprite> m_card;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::MovieClip> m_qualityBg;
    std::shared_ptr<IconProxy> m_icon;
};

} // namespace vexar
