#include "uis/common/ShuQuality.h"

#include "platform/log/Log.h"
#include "uis/common/MySwf.h"

namespace vexar {
namespace {

std::shared_ptr<platform::MovieClip> mark(const platform::Sprite& marks, const char* name) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(marks.getChildByName(name));
    if (!clip) {
        platform::logWarning(std::string("ShuQuality: not found: ") + name + " in spr_shu_quality");
    }
    return clip;
}

} // namespace

ShuQuality::ShuQuality(std::int32_t gap) : _gad(gap) {
    const auto marks = s_commSwf().createSprite("spr_shu_quality");
    _mcLeft = mark(*marks, "mc_left");
    _mcRight = mark(*marks, "mc_right");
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
    if (_mcLeft && _mcRight) {
        _mcRight->setX(_mcLeft->x() + gap);
    }
}

} // namespace vexar
