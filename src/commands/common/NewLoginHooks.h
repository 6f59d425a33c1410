// The one place where class-wide state that must not outlive a login (the parts of a pushed list
// collected until its last part arrives, pages kept between requests) registers how to clear
// itself. Quitting to the login screen runs every hook, so nothing of one login reaches the next.
//
//     static std::vector<msgMember>& parts() {
//         static std::vector<msgMember> collected;
//         [[maybe_unused]] static const bool hooked =
//             NewLoginHooks::add("GuildMemberListCMD", [] { collected.clear(); });
//         return collected;
//     }
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vexar {

class NewLoginHooks final {
public:
    NewLoginHooks() = delete;

    // Files the hook under its owner's name; a later hook of the same owner replaces it, so an
    // owner may register on every use. Returns true, for registering in a static's initialiser.
    static bool add(const std::string& owner, std::function<void()> clear);
    // False when the owner had no hook.
    static bool remove(const std::string& owner);
    static std::size_t count();

    // Runs every hook in the order the owners first registered. A hook that throws is logged
    // and the others still run; a hook may add or remove hooks, which takes effect from the next
    // run on.
    static void runAll();
};

} // namespace vexar
