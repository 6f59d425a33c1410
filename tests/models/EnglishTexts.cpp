/*
 * Loads the English texts into GlobalString from the test content folder.
 */
#include "models/EnglishTexts.h"

#include "global/GlobalString.h"
#include "support/ContentFiles.h"

namespace modeltest {

void loadEnglishTexts() {
    vexar::GlobalString::load("en", testsupport::contentPath());
}

} // namespace modeltest
