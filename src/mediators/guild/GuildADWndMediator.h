// The declaration dialog's behaviour: a text the word filter refuses shows "Includes illegal
// characters" and stays; any other (empty or unchanged too) is sent and the dialog hides at once.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildAdWnd.h"

#include <memory>
#include <string>

namespace vexar {

class GuildModel;
class WordFilterConfig;

class GuildADWndMediator : public WndMediator<GuildAdWnd> {
public:
    GuildADWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void send(const std::string& declaration);

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<WordFilterConfig> m_wordFilter;
};

} // namespace vexar
