/*
 * Fills the kind part of an extra attribute from its table row, leaving param untouched.
 */
#include "models/vo/ExAttrVO.h"

namespace vexar {

ExAttrVO::ExAttrVO(const ExAttrBaseVO* kind) {
    clone(kind);
}

void ExAttrVO::clone(const ExAttrBaseVO* kind) {
    if (kind != nullptr) {
        ExAttrBaseVO::operator=(*kind);
    }
}

} // namespace vexar
