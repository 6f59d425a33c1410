/*
 * Passes the configured entries and then the message's buy counts to the shop model.
 */
#include "commands/service/cs/honorshop/HonorShopInfoCMD.h"

#include "configs/HonorShopConfig.h"
#include "models/HonorShopModel.h"
#include "platform/container/Injector.h"
#include "protocol/honorshop.pb.h"

namespace vexar {

void HonorShopInfoCMD::inject(platform::Injector& injector) {
    injector.inject(m_honorShopConfig);
    injector.inject(m_honorShopModel);
}

void HonorShopInfoCMD::execute(const protocol::Channel2U_HonorShopInfo& list) {
    // The entries have to exist before the counts can be set on them, so init stays ahead of
    // initParam.
    m_honorShopModel->init(m_honorShopConfig->vec);
    m_honorShopModel->initParam(list.vshoprec());
}

} // namespace vexar
