#include "platform/layout/LayoutReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <utility>

namespace platform {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader and caught where a whole symbol (or the whole file) is dropped.
struct FormatError {
    std::string message;
};

[[noreturn]] void fail(std::string message) {
    throw FormatError{std::move(message)};
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Runs the step and puts the place in front of the message of any fault it finds.
template <typename Step> auto within(const std::string& place, Step step) {
    try {
        return step();
    } catch (FormatError& error) {
        error.message = place + ": " + error.message;
        throw;
    }
}

const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

double number(const Json& object, const char* key, double fallback) {
    const Json* value = member(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        fail(inQuotes(key) + " is not a number");
    }
    return value->get<double>();
}

std::optional<double> optionalNumber(const Json& object, const char* key) {
    return member(object, key) != nullptr ? std::optional<double>(number(object, key, 0.0)) : std::nullopt;
}

double nonNegative(const Json& object, const char* key, double fallback) {
    const double value = number(object, key, fallback);
    if (value < 0.0) {
        fail(inQuotes(key) + " is negative");
    }
    return value;
}

std::string text(const Json& object, const char* key, std::string fallback = {}) {
    const Json* value = member(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        fail(inQuotes(key) + " is not a text");
    }
    return value->get<std::string>();
}

std::string requiredText(const Json& object, const char* key) {
    std::string value = text(object, key);
    if (value.empty()) {
        fail("needs a non-empty " + inQuotes(key));
    }
    return value;
}

bool flag(const Json& object, const char* key, bool fallback) {
    const Json* value = member(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        fail(inQuotes(key) + " is not true or false");
    }
    return value->get<bool>();
}

const Json& array(const Json& object, const char* key) {
    static const Json empty = Json::array();
    const Json* value = member(object, key);
    if (value == nullptr) {
        return empty;
    }
    if (!value->is_array()) {
        fail(inQuotes(key) + " is not a list");
    }
    return *value;
}

void requireObject(const Json& value) {
    if (!value.is_object()) {
        fail("is not an object");
    }
}

// "#RRGGBB".
std::uint32_t colour(const Json& object, const char* key, std::uint32_t fallback) {
    const std::string value = text(object, key, "");
    if (value.empty()) {
        return fallback;
    }
    std::uint32_t parsed = 0;
    const char* end = value.data() + value.size();
    const auto [stop, problem] = value.size() == 7 && value[0] == '#'
                                     ? std::from_chars(value.data() + 1, end, parsed, 16)
                                     : std::from_chars_result{value.data(), std::errc::invalid_argument};
    if (problem != std::errc() || stop != end) {
        fail(inQuotes(key) + " is not a colour \"#RRGGBB\"");
    }
    return parsed;
}

// One of the names, as the enumerator at the same place.
template <typename Enum, std::size_t N>
Enum choice(const Json& object, const char* key, Enum fallback,
            const std::pair<const char*, Enum> (&names)[N]) {
    const std::string value = text(object, key, "");
    if (value.empty()) {
        return fallback;
    }
    for (const auto& [name, enumerator] : names) {
        if (value == name) {
            return enumerator;
        }
    }
    fail(inQuotes(key) + " is not one of the known values: " + inQuotes(value));
}

Rect grid(const Json& object) {
    const Json& values = array(object, "grid");
    if (values.size() != 4 || !values[0].is_number() || !values[1].is_number() || !values[2].is_number() ||
        !values[3].is_number()) {
        fail("needs a \"grid\" of four numbers [x, y, width, height]");
    }
    const Rect rect{values[0].get<double>(), values[1].get<double>(), values[2].get<double>(),
                    values[3].get<double>()};
    if (rect.x < 0.0 || rect.y < 0.0 || rect.width < 0.0 || rect.height < 0.0) {
        fail("\"grid\" has a negative number");
    }
    return rect;
}

LayoutTransform transform(const Json& object) {
    LayoutTransform result;
    result.x = number(object, "x", 0.0);
    result.y = number(object, "y", 0.0);
    result.scaleX = number(object, "scaleX", 1.0);
    result.scaleY = number(object, "scaleY", 1.0);
    result.rotation = number(object, "rotation", 0.0) * std::numbers::pi / 180.0;
    result.alpha = number(object, "alpha", 1.0);
    return result;
}

// {"kind": "outline" or "glow", "colour": "#RRGGBB", "size": pixels, "alpha": 0 to 1}.
TextFilter textFilter(const Json& object) {
    static constexpr std::pair<const char*, TextFilter::Kind> kKinds[]{{"outline", TextFilter::Kind::Outline},
                                                                       {"glow", TextFilter::Kind::Glow}};
    requireObject(object);
    if (member(object, "kind") == nullptr) {
        fail("a filter needs a \"kind\"");
    }
    TextFilter filter;
    filter.kind = choice(object, "kind", filter.kind, kKinds);
    filter.colour = colour(object, "colour", filter.colour);
    filter.size = nonNegative(object, "size", filter.size);
    filter.alpha = number(object, "alpha", filter.alpha);
    if (filter.alpha < 0.0 || filter.alpha > 1.0) {
        fail("\"alpha\" of a filter is not between 0 and 1");
    }
    return filter;
}

TextFieldSpec textField(const Json& object) {
    static constexpr std::pair<const char*, HAlign> kHAligns[]{
        {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
    static constexpr std::pair<const char*, VAlign> kVAligns[]{
        {"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}};
    static constexpr std::pair<const char*, TextAutoSize> kAutoSizes[]{
        {"none", TextAutoSize::None},
        {"horizontal", TextAutoSize::Horizontal},
        {"vertical", TextAutoSize::Vertical},
        {"both", TextAutoSize::Both}};
    TextFieldSpec spec;
    spec.width = nonNegative(object, "width", spec.width);
    spec.height = nonNegative(object, "height", spec.height);
    spec.text = text(object, "text");
    spec.font = text(object, "font", spec.font);
    spec.size = nonNegative(object, "size", spec.size);
    spec.colour = colour(object, "colour", spec.colour);
    spec.hAlign = choice(object, "align", spec.hAlign, kHAligns);
    spec.vAlign = choice(object, "valign", spec.vAlign, kVAligns);
    spec.autoScale = flag(object, "autoScale", spec.autoScale);
    spec.autoSize = choice(object, "autoSize", spec.autoSize, kAutoSizes);
    spec.markup = flag(object, "markup", spec.markup);
    const Json& filters = array(object, "filters");
    for (std::size_t i = 0; i < filters.size(); ++i) {
        spec.filters.push_back(within("filter " + std::to_string(i), [&] { return textFilter(filters[i]); }));
    }
    return spec;
}

LayoutProperties properties(const Json& object) {
    LayoutProperties result;
    const Json* values = member(object, "properties");
    if (values == nullptr) {
        return result;
    }
    if (!values->is_object()) {
        fail("\"properties\" is not an object");
    }
    for (const auto& [key, value] : values->items()) {
        if (value.is_boolean()) {
            result.set(key, value.get<bool>());
        } else if (value.is_number()) {
            result.set(key, value.get<double>());
        } else if (value.is_string()) {
            result.set(key, value.get<std::string>());
        } else {
            fail("property " + inQuotes(key) + " is not a flag, a number or a text");
        }
    }
    return result;
}

std::vector<LayoutElement> elements(const Json& list, const std::string& what, int depth);

LayoutElement element(const Json& entry, int depth) {
    static constexpr std::pair<const char*, LayoutElement::Kind> kKinds[]{
        {"sprite", LayoutElement::Kind::Sprite},
        {"image", LayoutElement::Kind::Image},
        {"scale9", LayoutElement::Kind::Scale9},
        {"text", LayoutElement::Kind::Text},
        {"component", LayoutElement::Kind::Component}};
    requireObject(entry);
    LayoutElement result;
    result.name = text(entry, "name");
    result.transform = transform(entry);
    if (member(entry, "symbol") != nullptr) {
        result.kind = LayoutElement::Kind::Symbol;
        result.symbol = requiredText(entry, "symbol");
    } else if (member(entry, "kind") == nullptr) {
        fail("needs a \"symbol\" or a \"kind\"");
    } else {
        result.kind = choice(entry, "kind", LayoutElement::Kind::Sprite, kKinds);
    }
    switch (result.kind) {
    case LayoutElement::Kind::Image:
        result.texture = requiredText(entry, "texture");
        break;
    case LayoutElement::Kind::Scale9:
        result.texture = requiredText(entry, "texture");
        result.grid = grid(entry);
        [[fallthrough]];
    case LayoutElement::Kind::Symbol:
        result.width = optionalNumber(entry, "width");
        result.height = optionalNumber(entry, "height");
        break;
    case LayoutElement::Kind::Text:
        result.text = textField(entry);
        break;
    case LayoutElement::Kind::Component:
        result.component = {requiredText(entry, "component"), result.name, properties(entry)};
        break;
    case LayoutElement::Kind::Sprite:
        if (depth >= LayoutReader::kMaxDepth) {
            fail("sprites are nested deeper than " + std::to_string(LayoutReader::kMaxDepth));
        }
        result.children = elements(array(entry, "children"), "child", depth + 1);
        break;
    }
    return result;
}

std::vector<LayoutElement> elements(const Json& list, const std::string& what, int depth) {
    std::vector<LayoutElement> result;
    for (std::size_t i = 0; i < list.size(); ++i) {
        result.push_back(within(what + " " + std::to_string(i), [&] { return element(list[i], depth); }));
    }
    return result;
}

// A whole number in the file is an int32_t, any other number a double.
std::any eventData(const Json& event) {
    const Json* data = member(event, "data");
    if (data == nullptr || data->is_null()) {
        return {};
    }
    if (data->is_number_integer()) {
        const auto value = data->get<std::int64_t>();
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(value);
        }
        return data->get<double>();
    }
    if (data->is_number()) {
        return data->get<double>();
    }
    if (data->is_boolean()) {
        return data->get<bool>();
    }
    if (data->is_string()) {
        return data->get<std::string>();
    }
    fail("\"data\" is not a flag, a number or a text");
}

ClipPlacement placement(const Json& entry, const std::vector<LayoutElement>& parts) {
    requireObject(entry);
    const Json* index = member(entry, "part");
    if (index == nullptr || !index->is_number_integer() || index->get<std::int64_t>() < 0 ||
        index->get<std::int64_t>() >= static_cast<std::int64_t>(parts.size())) {
        fail("\"part\" is not the index of one of the " + std::to_string(parts.size()) + " parts");
    }
    const int part = static_cast<int>(index->get<std::int64_t>());
    // What the frame leaves out, the part keeps as the layout placed it.
    const LayoutTransform& placed = parts[static_cast<std::size_t>(part)].transform;
    ClipPlacement result;
    result.part = part;
    result.x = number(entry, "x", placed.x);
    result.y = number(entry, "y", placed.y);
    result.scaleX = number(entry, "scaleX", placed.scaleX);
    result.scaleY = number(entry, "scaleY", placed.scaleY);
    const Json* rotation = member(entry, "rotation");
    result.rotation =
        rotation != nullptr ? number(entry, "rotation", 0.0) * std::numbers::pi / 180.0 : placed.rotation;
    result.alpha = number(entry, "alpha", placed.alpha);
    return result;
}

ClipFrame frame(const Json& entry, const std::vector<LayoutElement>& parts) {
    requireObject(entry);
    ClipFrame result;
    result.label = text(entry, "label");
    const Json& placements = array(entry, "placements");
    for (std::size_t i = 0; i < placements.size(); ++i) {
        result.placements.push_back(
            within("placement " + std::to_string(i), [&] { return placement(placements[i], parts); }));
    }
    const Json& events = array(entry, "events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        within("event " + std::to_string(i), [&] {
            requireObject(events[i]);
            result.events.push_back({requiredText(events[i], "name"), eventData(events[i])});
        });
    }
    return result;
}

// A frame with a duration of n stands for n frames: the first carries its label and events,
// the others only its placements.
void appendFrames(std::vector<ClipFrame>& frames, const Json& entry,
                  const std::vector<LayoutElement>& parts) {
    ClipFrame first = frame(entry, parts);
    const double duration = number(entry, "duration", 1.0);
    if (duration < 1.0 || duration != std::floor(duration)) {
        fail("\"duration\" is not a whole number of at least 1");
    }
    if (duration > static_cast<double>(LayoutReader::kMaxFrames - frames.size())) {
        fail("the clip is longer than " + std::to_string(LayoutReader::kMaxFrames) + " frames");
    }
    ClipFrame held{{}, first.placements, {}};
    frames.push_back(std::move(first));
    frames.insert(frames.end(), static_cast<std::size_t>(duration) - 1, held);
}

LayoutSymbol symbol(const Json& entry) {
    static constexpr std::pair<const char*, LayoutSymbolKind> kKinds[]{
        {"sprite", LayoutSymbolKind::Sprite},
        {"button", LayoutSymbolKind::Button},
        {"image", LayoutSymbolKind::Image},
        {"scale9", LayoutSymbolKind::Scale9},
        {"movieclip", LayoutSymbolKind::MovieClip}};
    requireObject(entry);
    if (member(entry, "kind") == nullptr) {
        fail("needs a \"kind\"");
    }
    LayoutSymbol result;
    result.kind = choice(entry, "kind", LayoutSymbolKind::Sprite, kKinds);
    result.x = number(entry, "x", 0.0);
    result.y = number(entry, "y", 0.0);
    switch (result.kind) {
    case LayoutSymbolKind::Sprite:
        result.children = elements(array(entry, "children"), "child", 0);
        break;
    case LayoutSymbolKind::Button:
        result.children = elements(array(entry, "up"), "up", 0);
        result.downSkin = elements(array(entry, "down"), "down", 0);
        break;
    case LayoutSymbolKind::Scale9:
        result.grid = grid(entry);
        [[fallthrough]];
    case LayoutSymbolKind::Image:
        result.texture = requiredText(entry, "texture");
        break;
    case LayoutSymbolKind::MovieClip: {
        result.children = elements(array(entry, "parts"), "part", 0);
        result.loop = flag(entry, "loop", true);
        const Json& frames = array(entry, "frames");
        for (std::size_t i = 0; i < frames.size(); ++i) {
            within("frame " + std::to_string(i),
                   [&] { appendFrames(result.frames, frames[i], result.children); });
        }
        break;
    }
    }
    return result;
}

LayoutDocument header(const Json& root) {
    requireObject(root);
    LayoutDocument document;
    document.name = text(root, "name");
    if (const auto rate = optionalNumber(root, "frameRate"); rate && !(*rate > 0.0)) {
        fail("\"frameRate\" is not a positive number");
    } else {
        document.frameRate = rate;
    }
    for (const Json& atlas : array(root, "atlases")) {
        if (!atlas.is_string()) {
            fail("\"atlases\" holds something other than names");
        }
        document.atlases.push_back(atlas.get<std::string>());
    }
    const Json* symbols = member(root, "symbols");
    if (symbols == nullptr || !symbols->is_object()) {
        fail("needs a \"symbols\" object");
    }
    return document;
}

} // namespace

std::optional<LayoutDocument> LayoutReader::read(std::span<const std::uint8_t> content,
                                                 std::vector<std::string>& problems) {
    const Json root = Json::parse(content.begin(), content.end(), nullptr, false);
    if (root.is_discarded()) {
        problems.push_back("not JSON");
        return std::nullopt;
    }
    LayoutDocument document;
    try {
        document = header(root);
    } catch (const FormatError& error) {
        problems.push_back(error.message);
        return std::nullopt;
    }
    for (const auto& [name, entry] : root["symbols"].items()) {
        try {
            document.symbols.emplace(
                name, within("symbol " + inQuotes(name), [&entry = entry] { return symbol(entry); }));
        } catch (const FormatError& error) {
            problems.push_back(error.message);
        }
    }
    return document;
}

} // namespace platform
