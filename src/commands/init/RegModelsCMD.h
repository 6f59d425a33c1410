// The start-up step that adds the models, run once on INIT_MODELS, after the tables. The list
// is ordered so that every model finds the models and tables it injects; the models that
// choose something at start-up (the platform kit, the server list) do it while they are added.
// rows() is generated from registry/models.txt, where each feature marks its models built.
#pragma once

#include "commands/init/BeanListCMD.h"

#include <span>

namespace vexar {

class RegModelsCMD : public BeanListCMD {
public:
    static std::span<const BeanRow> rows();

protected:
    std::span<const BeanRow> list() const override { return rows(); }
};

} // namespace vexar
