/*
 * Walks the server's lines once, in order, and turns each into a verdict or drops it. A line is
 * checked for a path, then for staying in the folder, for its fields, for kept names, and last by
 * digest. Digests noted along the way live only for one call and shadow the local list, which
 * stays untouched.
 */
#include "launcher/ServerListComparison.h"

#include "launcher/ResourcePath.h"

#include <algorithm>
#include <unordered_map>

namespace vexar {
namespace {

// A plain substring test on the whole path: a kept name "cfg" also keeps "data/cfg2.xml". With no
// names nothing is kept.
bool namesAny(const std::string& path, std::span<const std::string> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return path.find(name) != std::string::npos; });
}

// The digests the comparison has recorded so far, in front of the local list's: a new file about
// to be downloaded has none yet, a mech texture has its listed one.
class RecordedDigests {
public:
    explicit RecordedDigests(const FileList& local) : m_local(local) {}

    const std::string* find(const std::string& path) const {
        // The recorded digest must win over the listed one, or a repeated mech texture would be
        // judged by its outdated local digest.
        if (const auto found = m_recorded.find(path); found != m_recorded.end()) {
            return &found->second;
        }
        const FileInfo* listed = m_local.find(path);
        return listed != nullptr ? &listed->md5 : nullptr;
    }
    void record(const std::string& path, std::string md5) { m_recorded[path] = std::move(md5); }

private:
    const FileList& m_local;
    std::unordered_map<std::string, std::string> m_recorded;
};

} // namespace

std::vector<ServerListComparison::Line> ServerListComparison::compare(const std::vector<std::string>& serverLines,
                                                                      const FileList& local,
                                                                      std::span<const std::string> keptNames) {
    std::vector<Line> asked;
    RecordedDigests digests(local);
    for (const auto& text : serverLines) {
        const auto fields = FileList::splitFields(text);
        Line line{Verdict::Download, ResourcePath::withSlashes(fields[0]), {}, {}};
        if (line.path.empty()) {
            continue;
        }
        // Refusal and missing fields are settled before the kept names, so a kept path with only
        // two fields is still reported as Incomplete. Both verdicts leave md5 and sizeText empty.
        if (!ResourcePath::normalise(line.path)) {
            line.verdict = Verdict::Refused;
        } else if (fields.size() < 3) {
            line.verdict = Verdict::Incomplete;
        } else if (namesAny(line.path, keptNames)) {
            continue;
        } else {
            line.md5 = fields[1];
            line.sizeText = fields[2];
            const std::string* known = digests.find(line.path);
            if (known != nullptr && *known == line.md5) {
                continue;
            }
            // Null means never named, while an empty digest means named but not yet fetched. If a
            // new ordinary file stands twice with digest "d5", the first line gives isNew true and
            // records an empty digest; the second finds it, differs from "d5", and gives Download
            // with isNew false.
            line.isNew = known == nullptr;
            line.verdict = ResourcePath::isMechTexture(line.path) ? Verdict::MechTexture : Verdict::Download;
            if (line.verdict == Verdict::MechTexture) {
                digests.record(line.path, line.md5);
            } else if (line.isNew) {
                // Recorded before it arrives, so that an interrupted update fetches it next time.
                digests.record(line.path, {});
            }
        }
        asked.push_back(std::move(line));
    }
    return asked;
}

} // namespace vexar
