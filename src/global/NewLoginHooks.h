// The one list of what must not outlive a login, and the order it is forgotten in. Quitting to
// the zone list runs it (QuitGameCMD), a new client runs it, and so does each test's fresh
// session, so nothing of one login reaches the next. What must be reset registers here where it
// lives, in one of two ways:
//
// A model or table holds its hook for as long as it lives, declared beside its other members
// (last, so that it goes first):
//
//     NewLoginHooks::Held m_newLogin = NewLoginHooks::hold(NewLoginHooks::Turn::Mines, "MineModel",
//                                                          [this] { quitGame(); });
//
// Class-wide state (the parts of a pushed list collected until its last part arrives, pages kept
// between requests) registers from its static's initialiser, for the rest of the process:
//
//     static std::vector<msgMember>& parts() {
//         static std::vector<msgMember> collected;
//         [[maybe_unused]] static const bool hooked =
//             NewLoginHooks::add("GuildMemberListCMD", [] { collected.clear(); });
//         return collected;
//     }
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vexar {

class NewLoginHooks final {
public:
    // The turns run in this order; within a turn, hooks run in the order their owners first
    // registered.
    enum class Turn : std::uint8_t {
        // The first-visit flag and the smelting sources.
        Player,
        // The stages, the last fight and the daily battles.
        Campaign,
        Guild,
        WorldBoss,
        Mines,
        // Pinging stops and the pending store receipts go.
        Ping,
        // The chat lists.
        Chat,
        Mail,
        GuildWar,
        // Every other record of the account.
        Account,
        // Class-wide state: lists half received, pages kept.
        Received,
    };

    // A hook held by its owner: it runs while the Held lives and is taken out when it goes, also
    // in the middle of a run. Neither copied nor moved, since its hook names its owner's object.
    class Held final {
    public:
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();

    private:
        friend class NewLoginHooks;
        explicit Held(std::uint64_t id) : m_id(id) {}

        std::uint64_t m_id;
    };

    NewLoginHooks() = delete;

    // Files the hook under its owner's name, in the last turn; a later hook of the same owner
    // replaces it, so an owner may register on every use. Returns true, for registering in a
    // static's initialiser.
    static bool add(const std::string& owner, std::function<void()> clear);
    // Registers the hook in its turn while the returned Held lives. Several objects of one class
    // each hold their own.
    [[nodiscard]] static Held hold(Turn turn, const std::string& owner, std::function<void()> clear);
    // Takes out the hook added under the owner's name; false when there was none.
    static bool remove(const std::string& owner);
    static std::size_t count();

    // Runs every hook, turn by turn. A hook that throws is logged and the others still run. A hook
    // may add or remove hooks, which takes effect from the next run on, except that a Held that
    // goes during the run takes its hook with it at once.
    static void runAll();
};

} // namespace vexar
