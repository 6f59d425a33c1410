#include "login/kits/KitSettings.h"

namespace vexar {

std::string KitSettings::accountServiceHost = "https://account.example.com";
std::string KitSettings::ljPayNotifyUrl = "https://pay.example.com/pay";
std::string KitSettings::appName = "Vexar";

} // namespace vexar
