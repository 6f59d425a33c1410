// Puts the English texts of content/strings in the client's text table. The file is read again
// only when another language was loaded since (an edition's client run in the same program), so a
// test may call it at every start.
#pragma once

namespace testsupport {

void loadEnglishTextsOnce();

} // namespace testsupport
