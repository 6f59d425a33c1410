// The values the sandbox puts into its files as it serves them: "$NAME" in a reply script or in
// the version file stands for a value of this start (a port, the resource version, the time),
// "$REQUEST.field" in a reply for a field of the request it answers. Names are letters, digits,
// "_" and "."; a name nobody knows is left as it stands, so the file's own parser reports it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexar::sandbox {

class Placeholders final {
public:
    Placeholders() = delete;

    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    static std::string expand(std::string_view text, const Lookup& lookup);
};

} // namespace vexar::sandbox
