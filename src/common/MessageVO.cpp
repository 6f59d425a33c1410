/*
 * Gives a pooled record its whole content in one init call and wipes it in clear. The two ends
 * differ: init puts default captions in place of empty ones, while clear leaves the captions
 * empty, so a cleared record needs init before it is shown.
 */
#include "common/MessageVO.h"

#include "global/GlobalString.h"

namespace vexar {

MessageVO& MessageVO::init(std::string message, bool bConfirm, Action okEvtType, std::any okParam,
                           Action cancelEvtType, std::any cancelParam, bool bForce, std::string okText,
                           std::string cancelText) {
    this->message = std::move(message);
    this->bConfirm = bConfirm;
    this->okEvtType = std::move(okEvtType);
    this->okParam = std::move(okParam);
    this->cancelEvtType = std::move(cancelEvtType);
    this->cancelParam = std::move(cancelParam);
    this->bForce = bForce;
    // Each caption falls back on its own, so a given cancel text stays when the OK text is empty.
    this->okText = okText.empty() ? GlobalString::BTNNAME_OK : std::move(okText);
    this->cancelText = cancelText.empty() ? GlobalString::BTNNAME_CANNEL : std::move(cancelText);
    return *this;
}

void MessageVO::clear() {
    message.clear();
    bConfirm = false;
    bForce = false;
    // Dropping the old action also destroys a stored callback together with whatever it captured.
    okEvtType = std::monostate{};
    okParam.reset();
    cancelEvtType = std::monostate{};
    cancelParam.reset();
    okText.clear();
    cancelText.clear();
}

} // namespace vexar
