// The texts of a language as GlobalString reads them: the input is strings/en.json. Every text
// read is then filled as the windows fill them, with more values than most texts have
// placeholders, numbers and texts among them.
#include "global/GlobalString.h"
#include "support/FuzzInput.h"
#include "support/TempFolder.h"

#include <array>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::TempFolder contentFolder;
    contentFolder.write("strings/en.json", std::vector<std::uint8_t>(data, data + size));
    const auto table = vexar::GlobalString::readTable("en", contentFolder.path());
    const std::array<vexar::TextValue, 11> values = {"Commander", 12, 0.5,  -3, "$1", "",
                                                     1e21,        7,  "$$", 9,  10};
    for (const auto& text : table) {
        vexar::GlobalString::generateString(text, values);
    }
    return 0;
}
