/*
 * Takes both marks from one sprite of the common layout and drives them as a pair: they share a
 * frame, and the right one's x follows from the left one's.
 */
#include "uis/common/ShuQuality.h"

#include "platform/display/ChildLookup.h"
#include "uis/common/MySwf.h"

namespace vexar {

ShuQuality::ShuQuality(std::int32_t gap) : _gad(gap) {
    const auto marks = s_commSwf().createSprite("spr_shu_quality");
    _mcLeft = platform::child<platform::MovieClip>(marks, "mc_left", "ShuQuality");
    _mcRight = platform::child<platform::MovieClip>(marks, "mc_right", "ShuQuality");
    addQuiackChild(marks);
    setGad(gap);
    gotoAndStop(0);
}

void ShuQuality::gotoAndStop(std::int32_t frame) {
    for (const auto& clip : {_mcLeft, _mcRight}) {
        if (clip) {
            clip->gotoAndStop(frame);
        }
    }
}

void ShuQuality::setGad(std::int32_t gap) {
    _gad = gap;
    // A left mark at x 10 and a gap of 205 put the right one at 215; with either mark missing only
    // _gad changes.
    if (_mcLeft && _mcRight) {
        _mcRight->setX(_mcLeft->x() + gap);
    }
}

} // namespace vexar
