// The server's resource list held against the local one: what each line of the server's list
// asks of the update, in the list's order. It changes nothing itself; the update acts on the
// answers (records, deletes, downloads).
#pragma once

#include "launcher/FileList.h"

#include <span>
#include <string>
#include <vector>

namespace vexar {

class ServerListComparison {
public:
    enum class Verdict {
        // The file leaves the storage folder (absolute, or climbing out of it).
        Refused,
        // The line lacks its digest or its size.
        Incomplete,
        // A mech texture, loaded on demand from the content server: recorded, never downloaded.
        MechTexture,
        // The file is downloaded; isNew when the local list does not name it yet.
        Download,
    };

    struct Line {
        Verdict verdict;
        std::string path;
        std::string md5;
        std::string sizeText;
        bool isNew = false;
    };

    // The lines that ask for something, in order; blank lines, files already at their listed
    // digest and paths that contain one of keptNames (never replaced) give none. A path the list
    // names again is compared with what its earlier line recorded.
    static std::vector<Line> compare(const std::vector<std::string>& serverLines, const FileList& local,
                                     std::span<const std::string> keptNames);
};

} // namespace vexar
