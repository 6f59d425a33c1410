/*
 * Overwrites the owned and seen lists of the self model with the two lists of the message. An
 * empty list in the message therefore empties the one held.
 */
#include "commands/service/cs/vexar/MSBookCMD.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "protocol/vexar.pb.h"

namespace vexar {

void MSBookCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void MSBookCMD::execute(const protocol::Channel2U_OrganismBook& book) {
    m_selfModel->arrOwnedMS.assign(book.vownorganism().begin(), book.vownorganism().end());
    m_selfModel->arrSeeMS.assign(book.vseeorganism().begin(), book.vseeorganism().end());
}

} // namespace vexar
