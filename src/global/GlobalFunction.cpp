/*
 * Turns compressed table bytes into XML documents, draws random numbers and formats short texts.
 * Table bytes pass through inflation and then parsing; either step can fail, and both report
 * through the same warning. Random draws go through one replaceable source, so setting it changes
 * random and randRange together. That source and the runtime version are the only state kept
 * between calls.
 */
#include "global/GlobalFunction.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loader/Zlib.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <pugixml.hpp>

namespace vexar {

namespace {

std::shared_ptr<platform::RandomSource>& chosenRandomSource() {
    static std::shared_ptr<platform::RandomSource> source;
    return source;
}

// The default generator is built on the first call and kept, so going back to it after a chosen
// source continues its sequence instead of starting it again.
platform::RandomSource& randomSource() {
    static platform::SeededRandom processDefault;
    const auto& chosen = chosenRandomSource();
    return chosen ? *chosen : processDefault;
}

std::string& runtimeVersion() {
    static std::string version;
    return version;
}

void reportBadTable(std::string_view what) {
    platform::logWarning("compressed XML: " + std::string(what));
}

// Inflates a whole zlib stream; bytes after its end are ignored.
std::optional<std::vector<std::uint8_t>> inflateZlib(const std::vector<std::uint8_t>& input) {
    std::string error;
    auto plain = platform::Zlib::inflate(input, error);
    if (!plain) {
        reportBadTable(error);
    }
    return plain;
}

std::unique_ptr<pugi::xml_document> parseXml(const std::vector<std::uint8_t>& text) {
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer copies the text into the document, so the caller's buffer may change or go away
    // afterwards.
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        reportBadTable("malformed XML at byte " + std::to_string(result.offset) + " (" + result.description() + ")");
        return nullptr;
    }
    return document;
}

} // namespace

double GlobalFunction::random() {
    return randomSource().next();
}

std::int32_t GlobalFunction::randRange(std::int32_t min, std::int32_t max) {
    const double r = random();
    // Widened before subtracting, because the full 32-bit range has a span of 4294967296. With 1
    // to 6 the span is 6, and r = 0.99 gives floor(5.94) = 5, so the result is 6.
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    // r lies in [0, 1), so min + offset stays within the two bounds, even where their span does
    // not fit 32 bits.
    const auto offset = static_cast<std::int64_t>(std::floor(r * static_cast<double>(span)));
    return static_cast<std::int32_t>(min + offset);
}

void GlobalFunction::setRandomSource(std::shared_ptr<platform::RandomSource> source) {
    chosenRandomSource() = std::move(source);
}

std::unique_ptr<pugi::xml_document> GlobalFunction::getXMLFromByteArray(std::vector<std::uint8_t>* bytes,
                                                                       bool copyFirst) {
    if (bytes == nullptr) {
        return nullptr;
    }
    auto plain = inflateZlib(*bytes);
    if (!plain) {
        return nullptr;
    }
    // Here the plain text lives only in a local buffer and the caller's compressed bytes stay
    // usable for another call.
    if (copyFirst) {
        return parseXml(*plain);
    }
    *bytes = std::move(*plain);
    return parseXml(*bytes);
}

std::string GlobalFunction::patchIntStr(std::int32_t value, std::int32_t length) {
    std::string text = std::to_string(value);
    // The length is tested for being positive before the cast, since a negative one would become a
    // huge unsigned size. Text already long enough is never cut: 1234 to length 3 stays "1234".
    if (length > 0 && text.size() < static_cast<std::size_t>(length)) {
        text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
    }
    return text;
}

std::string GlobalFunction::getTimeString(std::int32_t seconds) {
    if (seconds < 0) {
        return "00:00:00";
    }
    // 3725 seconds give 1 hour, then (3725 - 3600) / 60 = 2 minutes and 3725 % 60 = 5 seconds:
    // "01:02:05".
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = (seconds - hours * 3600) / 60;
    const std::int32_t rest = seconds % 60;
    return patchIntStr(hours, 2) + ":" + patchIntStr(minutes, 2) + ":" + patchIntStr(rest, 2);
}

std::string GlobalFunction::stringWrapTransform(std::string_view text) {
    std::string result(text);
    // Most texts hold no break, and finding none is all they cost.
    for (std::size_t at = result.find('\\'); at != std::string::npos; at = result.find('\\', at + 1)) {
        // Only the backslash is replaced, one character for one, so the text keeps its length and
        // a letter after the mark stays.
        result[at] = '\n';
    }
    return result;
}

void GlobalFunction::setRuntimeVersion(std::string version) {
    runtimeVersion() = std::move(version);
}

// The views returned point to string literals, so they stay valid after the local upper-cased copy
// is gone.
std::string_view GlobalFunction::osType() {
    std::string upper = runtimeVersion();
    // The character is taken as unsigned because toupper is undefined for negative values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.find("AND") != std::string::npos) {
        return "android";
    }
    if (upper.find("IOS") != std::string::npos) {
        return "ios";
    }
    return "pc";
}

void GlobalFunction::disableTouch(platform::DisplayObjectContainer* container) {
    if (container == nullptr) {
        platform::logWarning("disableTouch: no container given");
        return;
    }
    for (const auto& child : container->children()) {
        child->setTouchable(false);
    }
}

} // namespace vexar
