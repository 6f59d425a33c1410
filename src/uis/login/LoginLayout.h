// The layout library of the login, server selection and character creation windows, loaded with
// the resource group "logingroup".
#pragma once

namespace vexar {

inline constexpr const char* LOGIN_LAYOUT = "loginlayout";

} // namespace vexar
