/*
 * Keeps the tapped object and its name in step by changing the object only in setTarget. Because
 * init replaces just the type and the data, a reused record holds its old target until clear or
 * setTarget runs.
 */
#include "common/ClickVO.h"

#include "platform/display/DisplayObject.h"

namespace vexar {

ClickVO::ClickVO(std::string type, std::any data, std::shared_ptr<platform::DisplayObject> target) {
    setTarget(std::move(target));
    init(std::move(type), std::move(data));
}

ClickVO& ClickVO::init(std::string type, std::any data) {
    this->type = std::move(type);
    this->data = std::move(data);
    return *this;
}

void ClickVO::clear() {
    type.clear();
    data.reset();
    setTarget(nullptr);
}

void ClickVO::setTarget(std::shared_ptr<platform::DisplayObject> target) {
    m_target = std::move(target);
    targetName = m_target ? m_target->name() : std::string();
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing.
std::shared_ptr<ClickVO> ClickVO::of(const std::any& signalValue) {
    const auto* click = std::any_cast<std::shared_ptr<ClickVO>>(&signalValue);
    return click ? *click : nullptr;
}

} // namespace vexar
