/*
 * Turns list files into entries and back: unpackLines inflates a packed list and cuts it into
 * lines, readLocalLines makes entries of them through put, and pack writes the table out in the
 * same form. The entries stand in a vector in order of arrival, and an index maps each path to its
 * position there. Entries are replaced in place and not removed, so the positions stay valid.
 */
#include "launcher/FileList.h"

#include "launcher/ResourcePath.h"
#include "platform/loader/Zlib.h"
#include "platform/num/Number.h"

#include <zlib.h>

namespace vexar {
namespace {

// Gives at least one part, even for empty text, so callers may use the first and last part
// unchecked. Empty parts are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

} // namespace

std::optional<std::vector<std::string>> FileList::unpackLines(std::span<const std::uint8_t> packed,
                                                              std::string& error) {
    const auto text = platform::Zlib::inflate(packed, error, MAX_TEXT_BYTES);
    if (!text) {
        return std::nullopt;
    }
    return splitLines(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
}

std::vector<std::string> FileList::splitLines(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    auto lines = split(text, "\r\n");
    // Only one empty line goes: "a\r\n\r\n" still gives "a" and "".
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::vector<std::string> FileList::splitFields(std::string_view line) {
    return split(line, ",");
}

std::int32_t FileList::readCount(std::string_view text) {
    return platform::num::toInt32(platform::num::toNumber(text));
}

const FileInfo* FileList::find(const std::string& path) const {
    const auto found = m_index.find(path);
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

FileInfo* FileList::find(const std::string& path) {
    const auto found = m_index.find(path);
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

// The returned reference, like a pointer from find, holds only until another path is added, since
// the vector may then move its entries.
FileInfo& FileList::put(FileInfo info) {
    if (FileInfo* existing = find(info.path)) {
        *existing = std::move(info);
        return *existing;
    }
    // The index entry comes first: the size before push_back is the new position, and info.path is
    // still unmoved.
    m_index.emplace(info.path, m_entries.size());
    m_entries.push_back(std::move(info));
    return m_entries.back();
}

std::vector<std::uint8_t> FileList::pack() const {
    std::string text;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        text += (i == 0 ? "" : "\r\n") + m_entries[i].toString();
    }
    // compress2 needs the room up front and then sets size to the bytes really written, hence the
    // resize below.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {};
    }
    packed.resize(size);
    return packed;
}

std::vector<std::string> FileList::readLocalLines(const std::vector<std::string>& lines) {
    std::vector<std::string> refusedPaths;
    for (const auto& line : lines) {
        const auto fields = splitFields(line);
        FileInfo info;
        info.path = ResourcePath::withSlashes(fields[0]);
        if (info.path.empty()) {
            continue;
        }
        // Only a check: the entry keeps the path with its slashes turned, not the normalised form.
        if (!ResourcePath::normalise(info.path)) {
            refusedPaths.push_back(info.path);
            continue;
        }
        // Short lines are filled up: "a.bin" alone gives an empty digest, size 0 and no storage
        // copy.
        info.md5 = fields.size() > 1 ? fields[1] : std::string();
        info.size = fields.size() > 2 ? readCount(fields[2]) : 0;
        info.bStorageDir = fields.size() > 3 && fields[3] == "1";
        put(std::move(info));
    }
    return refusedPaths;
}

} // namespace vexar
