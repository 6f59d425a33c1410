// Fills the client's text table with the English texts of content/strings, once per test program
// (the table stays fixed for the rest of a run, as in the client).
#pragma once

namespace testsupport {

void loadEnglishTextsOnce();

} // namespace testsupport
