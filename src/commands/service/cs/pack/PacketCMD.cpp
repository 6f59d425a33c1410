/*
 * Fills the bag model from pages that arrive one by one. A flag shared by all instances tells
 * whether the next page opens a load: the opening page clears the bag, and the closing page sorts
 * it and sets the flag again. A load of a single page does both in one call.
 */
#include "commands/service/cs/pack/PacketCMD.h"

#include "commands/service/cs/pack/BagRecord.h"
#include "configs/ItemConfig.h"
#include "configs/ShopConfig.h"
#include "global/NewLoginHooks.h"
#include "models/PackModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Injector.h"
#include "protocol/pack.pb.h"

namespace vexar {
namespace {

// Returns a reference so that execute can change the flag in place. The login hook is registered
// once, on the first call; until then the flag has its starting value, true.
bool& s_bFirst() {
    static bool first = true;
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("PacketCMD", [] { first = true; });
    return first;
}

} // namespace

bool PacketCMD::startsNewLoad() {
    return s_bFirst();
}

void PacketCMD::inject(platform::Injector& injector) {
    injector.inject(m_packModel);
    injector.inject(m_itemConf);
    injector.inject(m_shopConf);
}

void PacketCMD::execute(const protocol::Channel2U_Packet& page) {
    bool& first = s_bFirst();
    // Clearing has to come before the stacks are added, and the flag must drop at once, or the
    // second page would wipe the first.
    if (first) {
        m_packModel->clearPack();
        first = false;
    }
    m_packModel->packMaxCount = page.nmaxcount();
    m_packModel->packExtraCount = page.nextracount();
    for (const protocol::msgItem& stack : page.vitem()) {
        auto record = bagRecord(*m_itemConf, stack);
        // bagRecord leaves the id unset when the item table has no row, which is how such stacks
        // are told apart here.
        if (record->id > 0) {
            m_packModel->addItem(record);
        }
        // Each stack of the goods overwrites the row's count; stacks of one id are not added up.
        if (const auto shop = m_shopConf->getShopByID(stack.nitemid())) {
            shop->count = stack.ncount();
        }
    }
    if (page.bfinished() > 0) {
        m_packModel->addItem(nullptr, true);
        first = true;
    }
}

} // namespace vexar
