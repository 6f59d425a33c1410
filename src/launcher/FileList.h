// The resource update's entry table (resource path to FileInfo, in the order the entries came)
// and the file form of resource lists: one zlib stream of UTF-8 text, one file a line, lines
// separated by "\r\n", fields by ",": path, digest, byte count and, in the local list, "1" when
// the file lies in the storage folder. Nothing read here is trusted: damaged streams give
// nothing, and any line gives an entry or none, never a crash.
#pragma once

#include "launcher/FileInfo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexar {

class FileList {
public:
    // A list file is a few hundred kilobytes; far larger inflated text is refused as damaged.
    static constexpr std::size_t MAX_TEXT_BYTES = 64u * 1024u * 1024u;

    // The lines of a packed list; nothing (the reason in error) when the bytes are not one
    // complete zlib stream.
    static std::optional<std::vector<std::string>> unpackLines(std::span<const std::uint8_t> packed,
                                                               std::string& error);
    // Split at "\r\n"; a line break after the last line adds no empty line.
    static std::vector<std::string> splitLines(std::string_view text);
    static std::vector<std::string> splitFields(std::string_view line);
    // A byte count as the lists write it; a text that is not a number gives 0.
    static std::int32_t readCount(std::string_view text);
    const FileInfo* find(const std::string& path) const;
    FileInfo* find(const std::string& path);
    // Adds the entry at the end, or replaces the entry of the same path where it stands.
    FileInfo& put(FileInfo info);
    const std::vector<FileInfo>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }

    // The text forms of the entries joined by "\r\n", packed as one zlib stream; empty when
    // packing failed.
    std::vector<std::uint8_t> pack() const;
    // Reads the lines of a local or packaged list into the table (a later line of a path
    // replaces the earlier). Lines without a path are passed over; returns the paths of the
    // lines refused for being absolute or climbing out of the storage folder.
    std::vector<std::string> readLocalLines(const std::vector<std::string>& lines);

private:
    std::vector<FileInfo> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

} // namespace vexar
