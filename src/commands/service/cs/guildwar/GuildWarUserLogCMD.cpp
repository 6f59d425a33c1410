#include "commands/service/cs/guildwar/GuildWarUserLogCMD.h"

#include "models/GuildWarModel.h"
#include "platform/container/Injector.h"
#include "protocol/guildwarmap.pb.h"

#include <string>
#include <vector>

namespace vexar {

void GuildWarUserLogCMD::inject(platform::Injector& injector) { injector.inject(m_guildWarModel); }

// Split at every comma: a text without one is one value, an empty text one empty value.
void GuildWarUserLogCMD::execute(const protocol::Channel2U_GuildWarUserLog& push) {
    GuildWarModel::Parts parts;
    const std::string& text = push.strparam();
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    m_guildWarModel->addUserMsg(push.ntype(), parts);
}

} // namespace vexar
