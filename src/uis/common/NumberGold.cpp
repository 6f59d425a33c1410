/*
 * Turns a number into a row of stopped clips, one per decimal digit, inside a box that is then
 * shifted to align it. The clips outlive the value shown: setData empties the box, but _vecNum
 * keeps them for the next value.
 */
#include "uis/common/NumberGold.h"

#include "uis/common/MySwf.h"

namespace vexar {

NumberGold::NumberGold(std::int32_t value, std::string align)
    : _align(std::move(align)), _box(std::make_shared<platform::Sprite>()) {
    addQuiackChild(_box);
    // A virtual call made from here reaches this class's getNumMc, not an override, so a subclass
    // with other digits passes -1 and sets the value in its own constructor.
    if (value >= 0) {
        setData(value);
    }
}

void NumberGold::setData(std::int32_t value) {
    _box->removeChildren();
    _value = value;
    if (value >= 0) {
        const std::string digits = std::to_string(value);
        for (std::size_t position = 0; position < digits.size(); ++position) {
            const auto clip = getNumMc(position);
            clip->gotoAndStop(digits[position] - '0');
            clip->setPosition(static_cast<double>(_gad) * static_cast<double>(position), 0);
            _box->addQuiackChild(clip);
        }
    }
    // Comes last, since the shift uses the width of the digits just placed.
    alignBox();
}

void NumberGold::alignBox() {
    if (_align == RIGHT) {
        _box->setX(-_box->width());
    } else if (_align == CENTER) {
        _box->setX(-_box->width() / 2);
    } else {
        _box->setX(0);
    }
}

std::shared_ptr<platform::MovieClip> NumberGold::getNumMc(std::size_t position) {
    return numMc(position, "mc_num", true);
}

std::shared_ptr<platform::MovieClip> NumberGold::numMc(std::size_t position, const char* symbol, bool loop) {
    while (_vecNum.size() <= position) {
        auto clip = s_commSwf().createMovieClip(symbol);
        clip->setLoop(loop);
        _vecNum.push_back(std::move(clip));
    }
    return _vecNum[position];
}

} // namespace vexar
