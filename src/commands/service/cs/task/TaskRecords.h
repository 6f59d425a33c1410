// The task of a reported record: its table row with the reported state and progress. Shared by
// the task messages' commands; a record whose id the table lacks is logged and gives null.
#pragma once

#include <memory>
#include <string_view>

namespace protocol {
class msgTask;
}

namespace vexar {

class TaskConfig;
class TaskVO;

std::shared_ptr<TaskVO> taskOfRecord(const TaskConfig& table, const protocol::msgTask& record,
                                     std::string_view reporter);

} // namespace vexar
