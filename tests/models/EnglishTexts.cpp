#include "models/EnglishTexts.h"

#include "global/GlobalString.h"
#include "support/ContentFiles.h"

namespace modeltest {

void loadEnglishTexts() {
    static const bool loaded = [] {
        vexar::GlobalString::load("en", testsupport::contentPath());
        return true;
    }();
    (void)loaded;
}

} // namespace modeltest
