// The values the sandbox puts into its files as it serves them: "$NAME" in a reply script or in
// the version file stands for a value of this start (a port, the resource version, the time),
// "$REQUEST.field" in a reply for a field of the request it answers. Names are letters, digits,
// "_" and "."; a name nobody knows is left as it stands, so the file's own parser reports it.
//
// A whole number may be reckoned with: "$REQUEST.ntalentid+1", "$REQUEST.ncount*6", operands
// whole numbers or placeholders, joined by "+", "-" and "*" with no blank between, taken left to
// right. A connection's tallies ("$TALLY.name", 0 until set) keep numbers from one reply to the
// next: "$TALLY.name=EXPR", "$TALLY.name+=EXPR" and "$TALLY.name-=EXPR" change the tally and stand
// for its new value; EXPR is the rest of the reckoning ("$TALLY.energy-=$REQUEST.ncount*6").
// A reckoning that does not come to a whole number (an unknown name, a text, an overflow) is left
// as it stands, and the tally is not changed. "$KEYS.name" stands for the list, in protobuf text
// format ("[71, 102]", "[]"), of the keys of the tallies "name@..." that are not 0: the ids a
// connection has marked ("$TALLY.claimed@REQUEST.ngiftid=1"), for a repeated field.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vexar::sandbox {

class Placeholders final {
public:
    Placeholders() = delete;

    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;
    // One connection's tallies, by name (without "TALLY.").
    using Tallies = std::map<std::string, std::int64_t, std::less<>>;
    // A tally whose name begins so ("$TALLY.kept_warawarded") outlives its connection: each new
    // connection of a server starts with the kept tallies as the connections before it left them,
    // so a claim stays claimed at the next login.
    static constexpr std::string_view KEPT_PREFIX = "kept_";

    // Without tallies, "$TALLY." names are left to the lookup.
    static std::string expand(std::string_view text, const Lookup& lookup, Tallies* tallies = nullptr);
};

} // namespace vexar::sandbox
