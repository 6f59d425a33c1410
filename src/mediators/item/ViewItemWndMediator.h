// What the item preview's buttons do; both first close the preview, which stays cached. The
// middle button then acts by the opening's action: Get leads to where the item is obtained (the
// arena for the arena item, else the evolution chamber's smelting tab, each behind its level);
// Exchange asks to exchange for the thing and raises the exchange request on OK; Close does
// nothing more.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/item/ViewItemWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;

class ViewItemWndMediator : public WndMediator<ViewItemWnd> {
public:
    // The item the arena gives out; its Get leads to the arena.
    static constexpr std::int32_t ARENA_ITEM = 3511;
    static constexpr std::int32_t ARENA_LEVEL = 12;
    static constexpr std::int32_t EVOLUTION_LEVEL = 7;
    // The evolution chamber's smelting tab.
    static constexpr std::int32_t SMELT_TAB = 1;

    ViewItemWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void act(const ViewItemParam& request);
    void leadToSource(const ItemBaseVO& item);
    void confirmExchange(const ViewItemParam& request);
    std::int32_t playerLevel() const;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
