// The player's own relation to one guild, from the server's membership push; GuildModel holds
// the one that makes the player a member. NOTE: its presence is all the client reads so far; the
// guild adds the guild's id, the role, contribution and honour.
#pragma once

namespace vexar {

class UserGuildVO {};

} // namespace vexar
