#include "global/GlobalFunction.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <optional>

namespace vexar {

namespace {

std::shared_ptr<platform::RandomSource>& chosenRandomSource() {
    static std::shared_ptr<platform::RandomSource> source;
    return source;
}

platform::RandomSource& randomSource() {
    static platform::SeededRandom processDefault;
    const auto& chosen = chosenRandomSource();
    return chosen ? *chosen : processDefault;
}

std::string& runtimeVersion() {
    static std::string version;
    return version;
}

constexpr std::string_view kXmlData = "compressed XML";
constexpr std::string_view kPlainData = "compressed data";

void reportBadData(std::string_view kind, std::string_view what) {
    platform::logWarning(std::string(kind) + ": " + std::string(what));
}

std::string inflateFailure(int status, const z_stream& stream) {
    switch (status) {
    case Z_BUF_ERROR:
        return "the data ends before the compressed stream does";
    case Z_NEED_DICT:
        return "the stream needs a preset dictionary";
    case Z_MEM_ERROR:
        return "out of memory while inflating";
    default:
        return std::string("not valid zlib data (") + (stream.msg ? stream.msg : "unknown error") + ")";
    }
}

// Inflates a whole zlib stream; bytes after its end are ignored.
std::optional<std::vector<std::uint8_t>> inflateZlib(const std::vector<std::uint8_t>& input, std::string_view kind) {
    if (input.size() > UINT_MAX) {
        reportBadData(kind, "the data is too large to inflate");
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        reportBadData(kind, "the decompressor could not start");
        return std::nullopt;
    }
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    std::vector<std::uint8_t> output(std::max<std::size_t>(input.size() * 4, 4096));
    std::size_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == output.size()) {
            output.resize(output.size() * 2);
        }
        const std::size_t room = std::min<std::size_t>(output.size() - produced, UINT_MAX);
        stream.next_out = output.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
    }
    const std::string failure = status == Z_STREAM_END ? std::string() : inflateFailure(status, stream);
    inflateEnd(&stream);
    if (!failure.empty()) {
        reportBadData(kind, failure);
        return std::nullopt;
    }
    output.resize(produced);
    return output;
}

bool parsed(const pugi::xml_parse_result& result) {
    if (!result) {
        reportBadData(kXmlData, "malformed XML at byte " + std::to_string(result.offset) + " (" + result.description() + ")");
    }
    return static_cast<bool>(result);
}

std::unique_ptr<pugi::xml_document> parseXml(const std::vector<std::uint8_t>& text) {
    auto document = std::make_unique<pugi::xml_document>();
    if (!parsed(document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))) {
        return nullptr;
    }
    return document;
}

// A document parsed in place points into its text, so the two live and go together.
struct TextWithDocument {
    std::vector<std::uint8_t> text;
    pugi::xml_document document;
};

} // namespace

std::int32_t GlobalFunction::randRange(std::int32_t min, std::int32_t max) {
    const double r = randomSource().next();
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
    auto plain = inflateZlib(*bytes, kXmlData);
    if (!plain) {
        return nullptr;
    }
    if (copyFirst) {
        return parseXml(*plain);
    }
    *bytes = std::move(*plain);
    return parseXml(*bytes);
}

std::shared_ptr<const pugi::xml_document> GlobalFunction::getXMLFromByteArray(const std::vector<std::uint8_t>& bytes) {
    auto plain = inflateZlib(bytes, kXmlData);
    if (!plain) {
        return nullptr;
    }
    auto held = std::make_shared<TextWithDocument>();
    held->text = std::move(*plain);
    if (!parsed(held->document.load_buffer_inplace(held->text.data(), held->text.size(), pugi::parse_default,
                                                   pugi::encoding_utf8))) {
        return nullptr;
    }
    return std::shared_ptr<const pugi::xml_document>(held, &held->document);
}

std::optional<std::vector<std::uint8_t>> GlobalFunction::uncompressByteArray(const std::vector<std::uint8_t>& bytes) {
    return inflateZlib(bytes, kPlainData);
}

std::string GlobalFunction::patchIntStr(std::int32_t value, std::int32_t length) {
    std::string text = std::to_string(value);
    if (length > 0 && text.size() < static_cast<std::size_t>(length)) {
        text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
    }
    return text;
}

std::string GlobalFunction::getTimeString(std::int32_t seconds) {
    if (seconds < 0) {
        return "00:00:00";
    }
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = (seconds - hours * 3600) / 60;
    const std::int32_t rest = seconds % 60;
    return patchIntStr(hours, 2) + ":" + patchIntStr(minutes, 2) + ":" + patchIntStr(rest, 2);
}

std::string GlobalFunction::stringWrapTransform(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '\\', '\n');
    return result;
}

void GlobalFunction::setRuntimeVersion(std::string version) {
    runtimeVersion() = std::move(version);
}

std::string_view GlobalFunction::osType() {
    std::string upper = runtimeVersion();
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

} // namespace vexar
