// A whole number drawn with the digit clips of the common layout ("mc_num", frames 0 to 9)
// instead of a text field: tower floors, step numbers of the auto-strengthen list, the city
// hub's combat-power change, whose effect animates single digits through vecNum(). Digits stand
// gad() apart in a box that the alignment moves: "left" starts the number at the widget's origin,
// "right" ends it there, "center" centres it. The clips are made once per digit position and
// reused by every later value.
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "uis/common/BaseWnd.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class NumberGold : public BaseWnd {
public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* CENTER = "center";

    // A value of 0 or more is shown at once; -1 shows nothing.
    explicit NumberGold(std::int32_t value = -1, std::string align = LEFT);

    // Shows the value; a negative value shows no digits.
    void setData(std::int32_t value);

    std::int32_t gad() const { return _gad; }
    // Applies from the next setData.
    void setGad(std::int32_t gad) { _gad = gad; }
    // Every clip made so far, by digit position from the left.
    const std::vector<std::shared_ptr<platform::MovieClip>>& vecNum() const { return _vecNum; }
    const std::shared_ptr<platform::Sprite>& box() const { return _box; }

protected:
    // The clip of the digit at that position, made and kept on first use.
    virtual std::shared_ptr<platform::MovieClip> getNumMc(std::size_t position);
    std::shared_ptr<platform::MovieClip> numMc(std::size_t position, const char* symbol, bool loop);

    // The distance between the left edges of two neighbouring digits.
    std::int32_t _gad = 12;
    std::string _align;
    std::shared_ptr<platform::Sprite> _box;
    std::vector<std::shared_ptr<platform::MovieClip>> _vecNum;
    std::int32_t _value = -1;

private:
    void alignBox();
};

} // namespace vexar
