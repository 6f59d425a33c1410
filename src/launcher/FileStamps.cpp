/*
 * Keeps one stamp per path in memory, with a flag that tells whether the stored record is out of
 * date. A caller takes a file's present stamp with of, asks agrees whether it equals the recorded
 * one, and calls record or forget as files change. Nothing reaches the folder until write is
 * called, and read drops whatever was held before.
 */
#include "launcher/FileStamps.h"

#include "launcher/FileList.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <sys/stat.h>

namespace vexar {
namespace {

// The number must fill the whole text: "12" is read, while "", "12x" and " 12" give nothing, as
// does a value too large for the type.
template <typename Number> std::optional<Number> readNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<FileStamps::Stamp> FileStamps::of(const std::filesystem::path& file, std::string md5) {
    // One stat for the kind, the size and the time, taken every time a file arrives. The time is
    // counted on the file-time clock, as std::filesystem::last_write_time gives it, so that
    // stamps recorded before read the same.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const sys_time<nanoseconds> modified{seconds(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec)};
    const auto modifiedNs = duration_cast<nanoseconds>(file_clock::from_sys(modified).time_since_epoch());
    return Stamp{std::move(md5), static_cast<std::uintmax_t>(status.st_size),
                 static_cast<std::int64_t>(modifiedNs.count())};
}

void FileStamps::read(const ResourceFolder& folder, std::string_view name) {
    m_stamps.clear();
    m_changed = false;
    const auto bytes = folder.readFile(name);
    if (!bytes) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a final "\n", find gives npos and the minimum ends the last line at the end of
        // the text.
        const auto end = std::min(text.find('\n', start), text.size());
        const auto fields = FileList::splitFields(text.substr(start, end - start));
        start = end + 1;
        // A path that itself holds a comma gives five fields, so its stamp is not read back and
        // the file counts as in doubt.
        if (fields.size() != 4) {
            continue;
        }
        const auto size = readNumber<std::uintmax_t>(fields[2]);
        const auto modifiedNs = readNumber<std::int64_t>(fields[3]);
        if (!fields[0].empty() && size && modifiedNs) {
            m_stamps.insert_or_assign(fields[0], Stamp{fields[1], *size, *modifiedNs});
        }
    }
}

WriteResult FileStamps::write(ResourceFolder& folder, std::string_view name) {
    if (!m_changed) {
        return {};
    }
    std::string text;
    for (const auto& [path, stamp] : m_stamps) {
        text += path + "," + stamp.md5 + "," + std::to_string(stamp.size) + "," +
                std::to_string(stamp.modifiedNs) + "\n";
    }
    const auto result =
        folder.writeFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), name);
    // A failed write leaves the flag set, so that the next call tries again.
    m_changed = !result;
    return result;
}

bool FileStamps::agrees(const std::string& path, const Stamp& now) const {
    const auto found = m_stamps.find(path);
    return found != m_stamps.end() && found->second == now;
}

void FileStamps::record(const std::string& path, Stamp stamp) {
    // try_emplace gets a copy, so stamp is still whole for the comparison and the move below.
    // Recording an equal stamp leaves the flag alone and saves a write.
    auto [slot, added] = m_stamps.try_emplace(path, stamp);
    if (added || slot->second != stamp) {
        slot->second = std::move(stamp);
        m_changed = true;
    }
}

void FileStamps::forget(const std::string& path) {
    // The erase must stand first: after an earlier change, the short-circuit of || would otherwise
    // skip it.
    m_changed = m_stamps.erase(path) > 0 || m_changed;
}

} // namespace vexar
