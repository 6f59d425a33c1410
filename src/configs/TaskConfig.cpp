#include "configs/TaskConfig.h"

#include "configs/TableRow.h"
#include "enums/EnumTaskType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/TaskBaseVO.h"

#include <string>
#include <string_view>

namespace vexar {
namespace {

// The store-review mode names a main-storyline stage by a generic word and its number: the text
// up to its last "-", then "关卡" and the stage.
std::string reviewStageText(std::string_view desc, std::int32_t stage) {
    const std::size_t dash = desc.rfind('-');
    std::string text(dash == std::string_view::npos ? std::string_view() : desc.substr(0, dash + 1));
    text += "关卡";
    text += std::to_string(stage);
    return text;
}

} // namespace

TaskConfig::TaskConfig() : ConfigReader("TaskConfig") {}

void TaskConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const OwnedAttributeName descAttribute(localisedAttribute("desc"));
    readKeyedRows(LOADER, "task", "id", [&](const TableRow& row) {
        auto task = std::make_shared<TaskBaseVO>();
        task->id = row.int32("id");
        task->preid = row.int32("preid");
        task->dailyOrTotal = row.int32("dailyOrTotal");
        // A pair reads as 0 here, without a number read from it; it is split below, after the
        // description took 0.
        const bool pair = pieceCount(row.text("param1"), ',') == 2;
        task->param1 = pair ? 0 : row.int32("param1");
        task->name = std::string(row.text(nameAttribute));
        task->desc = GlobalFunction::stringWrapTransform(
            GlobalString::generateString(row.text(descAttribute), task->param1));
        task->level = row.int32("level");
        if (pair) {
            const std::string_view pieces = row.text("param1");
            const std::size_t comma = pieces.find(',');
            task->param1 = TableRow::toInt32(pieces.substr(0, comma));
            task->param2 = TableRow::toInt32(pieces.substr(comma + 1));
        }
        task->type = row.int32("type2");
        if (GlobalConfig::g_bForAudit && task->type > 200) {
            task->desc = reviewStageText(task->desc, task->param1);
        }
        task->addEnergy = row.int32("addEnergy");
        task->addExp = row.int32("addExp");
        task->addGold = row.int32("addGold");
        task->addSilver = row.int32("addSilver");
        task->url = getUrl(joined({"res/task/task", std::to_string(task->type), ".png"}));
        fileRow(dict, task->id, std::move(task));
    });
}

std::shared_ptr<TaskBaseVO> TaskConfig::getTaskByID(std::int32_t id) const { return lookup(dict, id); }

} // namespace vexar
