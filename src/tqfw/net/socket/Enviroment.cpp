/*
 * Hands out one shared, read-only instance, built at the first call.
 */
#include "tqfw/net/socket/Enviroment.h"

namespace vexar {

const Enviroment& Enviroment::getInstance() {
    static const Enviroment instance;
    return instance;
}

} // namespace vexar
