// The English user-interface texts for the model and push tests, loaded once per process (the
// texts stay fixed once loaded).
#pragma once

namespace modeltest {

void loadEnglishTexts();

} // namespace modeltest
