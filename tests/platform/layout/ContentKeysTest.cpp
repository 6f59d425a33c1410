/*
 * Reads the JSON content files and fails when one object in them names the same key twice. The
 * search hooks into the parser's callback, because the finished document no longer shows the
 * repetition. One test tries the search on small samples, so that the other, which walks the whole
 * content folder, can rely on an empty result.
 */
#include "support/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// The keys that an object of the JSON text names more than once. The client's JSON reader keeps
// the last of them without a word, so a repeated layout symbol or text hides the earlier one.
std::vector<std::string> repeatedKeys(const std::string& text) {
    // A stack with one set of names for each object still open. A key is compared with the
    // innermost set only, so {"a": {"x": 1}, "x": 2} is no repetition.
    std::vector<std::set<std::string>> openObjects;
    std::vector<std::string> repeated;
    [[maybe_unused]] const auto document =
        nlohmann::json::parse(text, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            using Event = nlohmann::json::parse_event_t;
            if (event == Event::object_start) {
                openObjects.emplace_back();
            } else if (event == Event::object_end) {
                // Back to the enclosing object, whose earlier keys still count for the keys that
                // follow.
                openObjects.pop_back();
            } else if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
                repeated.push_back(parsed.get<std::string>());
            }
            // Returning true keeps the value in the document. The result is not used, only the
            // events on the way to it.
            return true;
        });
    return repeated;
}

std::string readText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are in the file, without line end conversion.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ContentKeys, TheCheckFindsAKeyRepeatedInAnInnerObjectOnly) {
    EXPECT_EQ(repeatedKeys(R"({"a": {"x": 1, "x": 2}, "b": {"x": 3}})"), std::vector<std::string>{"x"});
    EXPECT_TRUE(repeatedKeys(R"({"a": {"x": 1}, "b": {"x": 3}, "x": [{"x": 1}, {"x": 2}]})").empty());
}

TEST(ContentKeys, NoContentFileNamesAKeyTwiceInOneObject) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::contentPath())) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        EXPECT_EQ(repeatedKeys(readText(entry.path())), std::vector<std::string>{}) << entry.path();
    }
    // A wrong or empty folder would pass the loop without checking anything, so a minimum number
    // of files is required.
    EXPECT_GT(files, 20u);
}

} // namespace
