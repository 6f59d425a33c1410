// The English user-interface texts for the model and push tests; read again only when another
// language was loaded since.
#pragma once

namespace modeltest {

void loadEnglishTexts();

} // namespace modeltest
