// The casino ("casinoconf"): its first and last moment (root attributes "begintime" and
// "overtime", six numbers joined by "-" in the device's local time, as milliseconds; NaN when
// missing or unreadable, so the casino counts as closed) and the bets of the day by number.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>

namespace vexar {

class CasinoVO;

class CasinoConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "casinoconf";

    CasinoConfig();

    double startTime = std::numeric_limits<double>::quiet_NaN();
    double overTimer = std::numeric_limits<double>::quiet_NaN();
    std::map<std::int32_t, std::shared_ptr<CasinoVO>> dict;

    // Strictly between the first and the last moment, in whole seconds.
    bool openAt(double serverTime) const;

private:
    void load() override;
};

} // namespace vexar
