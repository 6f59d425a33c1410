#include "uis/honorshop/GoodsFace.h"

#include "global/GlobalVar.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/TextMarkup.h"
#include "uis/common/IconProxy.h"

#include <type_traits>

namespace vexar {
namespace {

GoodsFace faceOf(const VexarBaseVO& mech) {
    return {.name = mech.name,
            .quality = mech.quality,
            .url = mech.urlSmallIcon,
            .loaderName = IconProxy::vexarSmallIconName(mech)};
}

GoodsFace faceOf(const PilotBaseVO& pilot) {
    return {.name = pilot.name,
            .quality = pilot.pilotRank,
            .url = pilot.url,
            .loaderName = "Pilot" + std::to_string(pilot.id)};
}

GoodsFace faceOf(const EquipBaseVO& equip) {
    return {.name = equip.name,
            .quality = equip.quality,
            .url = equip.url,
            .loaderName = "Equip" + std::to_string(equip.id),
            .equipType = equip.type};
}

GoodsFace faceOf(const ItemBaseVO& item) {
    return {.name = item.name,
            .quality = item.quality,
            .url = item.url,
            .loaderName = "Item" + std::to_string(item.id)};
}

GoodsFace faceOf(const CrispVO& crisp) {
    GoodsFace face = crisp.vexar ? faceOf(*crisp.vexar) : GoodsFace{};
    face.name = crisp.name;
    face.quality = crisp.quality;
    face.crisp = true;
    return face;
}

} // namespace

GoodsFace GoodsFace::of(const HonorShopGoods& goods) {
    return std::visit(
        [](const auto& record) -> GoodsFace {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                return {};
            } else {
                return record ? faceOf(*record) : GoodsFace{};
            }
        },
        goods);
}

std::optional<std::int32_t> GoodsFace::qualityFrame() const {
    if (quality < 1 || quality > static_cast<std::int64_t>(GlobalVar::g_arrColor.size())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(quality - 1);
}

std::optional<std::uint32_t> GoodsFace::colour() const {
    const auto frame = qualityFrame();
    return frame ? std::optional(GlobalVar::g_arrColor[static_cast<std::size_t>(*frame)]) : std::nullopt;
}

std::string GoodsFace::colouredName() const {
    const std::string escaped = platform::escapeMarkup(name);
    const auto frame = qualityFrame();
    if (!frame) {
        return escaped;
    }
    return "<font color='" + std::string(GlobalVar::g_arrColorStr[static_cast<std::size_t>(*frame)]) + "'>" +
           escaped + "</font>";
}

} // namespace vexar
