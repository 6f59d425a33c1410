// Stateless helpers shared by the launcher and the game client: compressed XML tables, zero-
// filled numbers, clock texts, random ranges, line breaks in table texts, the operating-system
// type, emptying lists of pooled records and switching off the touches of a container's children.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class RandomSource;
} // namespace platform

// The documents of getXMLFromByteArray; their readers include <pugixml.hpp>.
namespace pugi {
class xml_document;
}

namespace vexar {

class GlobalFunction final {
public:
    GlobalFunction() = delete;

    // A uniform fraction in [0, 1), from the source randRange draws from.
    static double random();
    // A uniform integer from min to max, both included.
    static std::int32_t randRange(std::int32_t min, std::int32_t max);
    // Replaces the source randRange draws from; null goes back to the process-wide default.
    static void setRandomSource(std::shared_ptr<platform::RandomSource> source);

    // Inflates zlib data (header, deflate data, Adler-32) and parses the UTF-8 text as one XML
    // document. Null bytes give no document. Without copyFirst the buffer is inflated in place
    // and holds the plain text afterwards, so a second call on it fails; with copyFirst it is
    // left as it was. Damaged data or malformed XML give no document and a logged warning; the
    // buffer is replaced only once it has been inflated completely.
    static std::unique_ptr<pugi::xml_document> getXMLFromByteArray(std::vector<std::uint8_t>* bytes,
                                                                   bool copyFirst = false);

    // The decimal text of value with "0" put in front until it is length long; zeros go in
    // front of a minus sign ("-5" to 3 gives "0-5").
    static std::string patchIntStr(std::int32_t value, std::int32_t length);

    // "hh:mm:ss", hours unlimited (three digits from 100 hours on); negative input gives
    // "00:00:00".
    static std::string getTimeString(std::int32_t seconds);

    // Table texts mark line breaks with a backslash; each becomes a line feed.
    static std::string stringWrapTransform(std::string_view text);

    // The application runtime's version string ("AND ...", "IOS ...", "WIN ..."), given by the
    // runtime once it is up; osType reads it.
    static void setRuntimeVersion(std::string version);
    // "android" when the version, upper-cased, contains "AND", else "ios" when it contains
    // "IOS", else "pc" (also while no version has been given).
    static std::string_view osType();

    // Makes every direct child of the container ignore touches; the container itself and what
    // lies deeper keep their setting. No container is logged and ignored.
    static void disableTouch(platform::DisplayObjectContainer* container);

    // Empties a list of pooled records without handing any record back to its pool or clearing
    // it: the records are often shared with other lists that still use them.
    template <typename T>
    static void returnVecToPool(std::vector<T>& list) {
        list.clear();
    }
    // A fixed-size grid or set of slots keeps its entries.
    template <typename T, std::size_t N>
    static void returnVecToPool(std::array<T, N>&) {}
};

} // namespace vexar
