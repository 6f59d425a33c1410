/*
 * Turns one award into the preview event that fits its record type. The branch is picked at
 * compile time for each alternative of the variant, so adding an alternative means checking which
 * branch it lands in.
 */
#include "mediators/common/BattleAwardPreview.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/events/EventDispatcher.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"

#include <type_traits>
#include <variant>

namespace vexar {

void previewBattleAward(platform::EventDispatcher& dispatcher, const BattleAward& award) {
    const std::string& ok = GlobalString::BTNNAME_OK;
    std::visit(
        [&dispatcher, &ok](const auto& record) {
            using Record = typename std::decay_t<decltype(record)>::element_type;
            // An alternative can hold an empty pointer, and two of the branches below build a new
            // object from record.get(), so this test has to come first.
            if (!record) {
                return;
            }
            if constexpr (std::is_same_v<Record, ItemBaseVO> || std::is_same_v<Record, CrispVO>) {
                dispatcher.dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{record, ok});
            } else if constexpr (std::is_same_v<Record, VexarBaseVO>) {
                dispatcher.dispatch(EnumEventType::SHOW_VIEWMS, ViewMSParam{0, ok, std::make_shared<VexarVO>(record.get())});
            } else {
                // Whatever type is not named above ends here, so a new kind of award must either
                // build an EquipVO or get a branch of its own.
                dispatcher.dispatch(EnumEventType::SHOW_VIEWEQUIP,
                                    ViewEquipParam{std::make_shared<EquipVO>(record.get()), ok});
            }
        },
        award);
}

} // namespace vexar
