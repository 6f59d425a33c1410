#include "support/EnglishTexts.h"

#include "global/GlobalString.h"
#include "support/ContentFiles.h"

namespace testsupport {

void loadEnglishTextsOnce() {
    static const bool loaded = [] {
        vexar::GlobalString::load("en", contentPath());
        return true;
    }();
    (void)loaded;
}

} // namespace testsupport
