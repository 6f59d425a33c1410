// Opens the talent list on SHOW_ALLTALENT: the cached window, full screen over the hidden windows
// below it, filled with a new record of the talent books the bag holds now and the mode, pilot
// and talent asked for.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowAllTalentParam.h"

#include <memory>

namespace vexar {

class PackModel;
class TQViewManager;

class ShowAllTalentCMD : public platform::TypedCommand<ShowAllTalentParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowAllTalentParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<PackModel> m_packModel;
};

} // namespace vexar
