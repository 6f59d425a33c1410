/*
 * Loads the "en" texts, with the sample content folder as root.
 */
#include "support/EnglishTexts.h"

#include "global/GlobalString.h"
#include "support/ContentFiles.h"

namespace testsupport {

void loadEnglishTextsOnce() {
    vexar::GlobalString::load("en", contentPath());
}

} // namespace testsupport
