/*
 * Chooses one of SelfModel's two book lists by the flag, then appends the message's ids to it in
 * the order they came.
 */
#include "commands/service/cs/vexar/AddMSInBookCMD.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/vexar.pb.h"

#include <string>
#include <vector>

namespace vexar {

void AddMSInBookCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void AddMSInBookCMD::execute(const protocol::Channel2U_AddOrganInItem& addition) {
    std::vector<std::int32_t>* list = nullptr;
    if (addition.nflag() == SEEN) {
        list = &m_selfModel->arrSeeMS;
    } else if (addition.nflag() == OWNED) {
        list = &m_selfModel->arrOwnedMS;
    } else {
        platform::logWarning("AddMSInBookCMD: no book list " + std::to_string(addition.nflag()) + "; nothing added");
        return;
    }
    // Does not look for ids already present: a list of 3, 7 that receives 7, 9 becomes 3, 7, 7, 9.
    list->insert(list->end(), addition.vorganid().begin(), addition.vorganid().end());
}

} // namespace vexar
