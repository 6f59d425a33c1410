/*
 * Writes an entry as the line that FileList::readLocalLines takes apart again.
 */
#include "launcher/FileInfo.h"

namespace vexar {

std::string FileInfo::toString() const {
    return path + "," + md5 + "," + std::to_string(size) + "," + (bStorageDir ? "1" : "0");
}

} // namespace vexar
