// Draws the sample content's placeholder art and sounds from a recipe file: one row per run of
// one kind, "KIND PATH WORDS...", the path below the content folder. A new kind of picture is a
// new function here and new rows in the recipe, not a new program.
//
//   vexar_artgen RECIPE CONTENT_FOLDER
//
// The art is checked in; run the build target vexar_art_content after changing a drawing or the
// recipe (content/art/recipes.txt).
#include "ArtKinds.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vexar::tools::ArtArguments;
using Draw = std::string (*)(const std::filesystem::path&, const ArtArguments&);

const std::map<std::string_view, Draw>& kinds() {
    static const std::map<std::string_view, Draw> table = {
        {"portrait", vexar::tools::drawPortraits},    {"mech", vexar::tools::drawMechs},
        {"talent", vexar::tools::drawTalentIcons},    {"skill", vexar::tools::drawSkillIcons},
        {"fragment", vexar::tools::drawFragmentIcons}, {"skipbutton", vexar::tools::drawSkipButton},
        {"dailybattle", vexar::tools::drawDailyBattles}, {"icon", vexar::tools::drawGlyphIcon},
        {"frame", vexar::tools::drawFrame},           {"tone", vexar::tools::encodeTone},
        {"backdrop", vexar::tools::drawBackdrop},     {"chapterbackdrop", vexar::tools::drawChapterBackdrop},
    };
    return table;
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

// "" when the row is drawn, else what went wrong.
std::string drawRow(const std::vector<std::string>& words, const std::filesystem::path& content) {
    if (words.size() < 2) {
        return "a row needs a kind and a path";
    }
    const auto kind = kinds().find(words[0]);
    if (kind == kinds().end()) {
        return "unknown kind \"" + words[0] + "\"";
    }
    const std::filesystem::path path = words[1];
    if (path.is_absolute() || path.lexically_normal().string().starts_with("..")) {
        return "the path must lie below the content folder: " + words[1];
    }
    const ArtArguments arguments(words.begin() + 2, words.end());
    return kind->second(content / path, arguments);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexar_artgen RECIPE CONTENT_FOLDER\n";
        return 2;
    }
    std::ifstream recipe(argv[1]);
    if (!recipe) {
        std::cerr << "vexar_artgen: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::string line;
    int number = 0;
    while (std::getline(recipe, line)) {
        ++number;
        const auto words = wordsOf(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        const std::string error = drawRow(words, argv[2]);
        if (!error.empty()) {
            std::cerr << "vexar_artgen: " << argv[1] << ":" << number << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
