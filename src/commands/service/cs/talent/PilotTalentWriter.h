// Writes a talent answer's ids into a pilot: each id the talent table knows, in order, into the
// next position of the pilot's talents (the list grows where needed); an unknown id is skipped.
// The positions past the answer's list keep what they held, unless the list is emptied first
// (the copy answer). Used by the learn, change, upgrade and copy answers.
#pragma once

#include <cstdint>

namespace google::protobuf {
template <typename Element> class RepeatedField;
}

namespace vexar {

class PilotVO;
class TalentConfig;

class PilotTalentWriter {
public:
    PilotTalentWriter() = delete;

    static void write(PilotVO& pilot, const google::protobuf::RepeatedField<std::int32_t>& ids,
                      const TalentConfig& talents, bool emptyFirst = false);
};

} // namespace vexar
