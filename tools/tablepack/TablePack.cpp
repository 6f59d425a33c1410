/*
 * Compresses a table into one zlib stream in memory and throws if zlib reports an error.
 */
#include "tablepack/TablePack.h"

#include <stdexcept>
#include <zlib.h>

namespace vexar {

std::vector<std::uint8_t> TablePack::pack(std::string_view bytes) {
    // Starts as the worst-case length, so the buffer is large enough; compress2 overwrites it with
    // the real length, to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> packed(size);
    const int status = compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                                 static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    if (status != Z_OK) {
        throw std::runtime_error("zlib could not pack the table (status " + std::to_string(status) + ")");
    }
    packed.resize(size);
    return packed;
}

} // namespace vexar
