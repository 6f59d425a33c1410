// The operator's notices as the mail box takes them (notify_<language>.bin): the file inflated
// and parsed by the client's reader of packed documents, then the notices that each kind of
// reader sees, for every device class, a zone a notice lists and one it does not, the lowest and
// a high VIP level and player level. The input is the file (see packedForm).
#include "global/GlobalFunction.h"
#include "models/NoticeFile.h"
#include "support/FuzzInput.h"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes = vexarfuzz::packedForm({data, size});
    const auto document = vexar::GlobalFunction::getXMLFromByteArray(&bytes);
    if (!document) {
        return 0;
    }
    for (const char* device : {"ios", "and", "andex"}) {
        for (const std::int32_t zone : {0, 1, 5}) {
            for (const std::int32_t level : {0, 99}) {
                vexar::NoticeFile::visibleNotices(*document, {device, zone, level / 6, level});
            }
        }
    }
    return 0;
}
