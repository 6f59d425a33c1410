// The table files of one table test; resource paths come back with a version query, so a test
// sees which fields went through getUrl.
#pragma once

#include "support/client/PackedTableSource.h"

#include <string>
#include <string_view>

namespace configtest {

class FixtureTableSource : public testsupport::PackedTableSource {
public:
    static constexpr std::string_view VERSION_QUERY = "?ver=test";

    FixtureTableSource() : PackedTableSource(std::string(VERSION_QUERY)) {}
};

} // namespace configtest
