/*
 * Parses JSON with simdjson and builds a LayoutDocument from it. LayoutReader::read takes the
 * document's own fields from header, then gives each entry of the symbols object to symbol, which
 * works down through elements, element, frame and placement to small readers such as number, text
 * and choice. A fault is thrown as FormatError, gains its place in within on the way out, and
 * becomes a line in problems. Elements, objects, lists and text views point into the parser's
 * memory, so what goes into the result is copied out as numbers and strings of its own.
 */
#include "platform/layout/LayoutReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <simdjson.h>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using Element = simdjson::dom::element;
using Object = simdjson::dom::object;
using List = simdjson::dom::array;

// Thrown inside the reader and caught where a whole symbol (or the whole file) is dropped.
struct FormatError {
    // Starts as the bare fault and grows at the front on its way out: "size" is not a number
    // becomes up 1: "size" is not a number.
    std::string message;
};

// Being noreturn, it can end a function that returns a value, as in choice and eventData, with no
// return after it.
[[noreturn]] void fail(std::string message) {
    throw FormatError{std::move(message)};
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// An entry of a list ("placement 3"), put into words only when a fault is found in it.
struct Place {
    // Points at the caller's literal and is not copied, so building a Place for each entry costs
    // no allocation.
    const char* what;
    // Counts from 0, so "placement 3" is the fourth entry.
    std::size_t index;
};

// Runs the step and puts the place in front of the message of any fault it finds.
template <typename Step> auto within(const Place& place, Step step) {
    try {
        return step();
    } catch (FormatError& error) {
        // The error is caught by reference and passed on with a bare throw, so the edited message
        // is the one that travels on. Inner places are added first, which leaves the outermost in
        // front: frame 2: placement 0: "x" is not a number.
        error.message = std::string(place.what) + " " + std::to_string(place.index) + ": " + error.message;
        throw;
    }
}

// For a list entry the message needs no subject, because within puts one before it: filter 0: is
// not an object.
Object asObject(Element value) {
    Object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        fail("is not an object");
    }
    return object;
}

// A key holding null counts as present. The typed readers built on this therefore refuse null
// instead of using their fallback.
std::optional<Element> member(Object object, const char* key) {
    Element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return value;
}

// The fallback stands in for a missing key, not for a value of the wrong type, which is a fault.
// Whole numbers are accepted too, since get_double converts them.
double number(Object object, const char* key, double fallback) {
    const auto value = member(object, key);
    if (!value) {
        return fallback;
    }
    double result = 0.0;
    if (value->get_double().get(result) != simdjson::SUCCESS) {
        fail(inQuotes(key) + " is not a number");
    }
    return result;
}

std::optional<double> optionalNumber(Object object, const char* key) {
    // The 0.0 is never returned, because number is called just when the key is there. A missing
    // key stays distinct from a stated 0.
    return member(object, key) ? std::optional<double>(number(object, key, 0.0)) : std::nullopt;
}

// Zero passes. The fallback goes through the same check, so a negative default would be reported
// as if the file had stated it.
double nonNegative(Object object, const char* key, double fallback) {
    const double value = number(object, key, fallback);
    if (value < 0.0) {
        fail(inQuotes(key) + " is negative");
    }
    return value;
}

// The text under the key, valid while the parsed file is; the fallback when the key is missing.
std::string_view textView(Object object, const char* key, std::string_view fallback = {}) {
    const auto value = member(object, key);
    if (!value) {
        return fallback;
    }
    std::string_view result;
    if (value->get_string().get(result) != simdjson::SUCCESS) {
        fail(inQuotes(key) + " is not a text");
    }
    return result;
}

// Copies the text, so the result may outlive the parser, unlike the view from textView.
std::string text(Object object, const char* key, std::string_view fallback = {}) {
    return std::string(textView(object, key, fallback));
}

std::string requiredText(Object object, const char* key) {
    std::string value = text(object, key);
    // A missing key arrives here as an empty string, so one test covers both a missing and an
    // empty text.
    if (value.empty()) {
        fail("needs a non-empty " + inQuotes(key));
    }
    return value;
}

// Takes JSON true and false alone; 1 or "true" in quotes is a fault.
bool flag(Object object, const char* key, bool fallback) {
    const auto value = member(object, key);
    if (!value) {
        return fallback;
    }
    bool result = false;
    if (value->get_bool().get(result) != simdjson::SUCCESS) {
        fail(inQuotes(key) + " is not true or false");
    }
    return result;
}

// The list under the key; none when the key is missing.
std::optional<List> list(Object object, const char* key) {
    const auto value = member(object, key);
    if (!value) {
        return std::nullopt;
    }
    List result;
    if (value->get_array().get(result) != simdjson::SUCCESS) {
        fail(inQuotes(key) + " is not a list");
    }
    return result;
}

// Calls the step on each entry of the list under the key, in order, each within its place
// ("placement 3"); a missing list has no entries.
template <typename Step> void eachEntry(Object object, const char* key, const char* what, Step step) {
    // A value that is no list fails here, outside within, so the message names the key and not an
    // entry.
    const auto entries = list(object, key);
    if (!entries) {
        return;
    }
    std::size_t index = 0;
    for (const Element entry : *entries) {
        // The index is raised while the Place is made, before the step runs. The first fault
        // leaves the loop, and later entries are not looked at.
        within(Place{what, index++}, [&] { step(entry); });
    }
}

// "#RRGGBB".
std::uint32_t colour(Object object, const char* key, std::uint32_t fallback) {
    const std::string_view value = textView(object, key);
    // An empty text is treated like a missing key.
    if (value.empty()) {
        return fallback;
    }
    std::uint32_t parsed = 0;
    const char* end = value.data() + value.size();
    // "#FF8000" gives 0xFF8000, which is 16744448. The length is tested before the first character
    // is read, and it also keeps out "#FFF", which would otherwise parse as 0xFFF. Anything else
    // is given an invalid_argument result, so the one test below handles both cases.
    const auto [stop, problem] = value.size() == 7 && value[0] == '#'
                                     ? std::from_chars(value.data() + 1, end, parsed, 16)
                                     : std::from_chars_result{value.data(), std::errc::invalid_argument};
    // from_chars stops quietly at the first character that is no hex digit: "#12G456" yields 0x12
    // without an error, and only the comparison with end shows that digits are missing.
    if (problem != std::errc() || stop != end) {
        fail(inQuotes(key) + " is not a colour \"#RRGGBB\"");
    }
    return parsed;
}

// One of the names, as the enumerator at the same place.
template <typename Enum, std::size_t N>
Enum choice(Object object, const char* key, Enum fallback, const std::pair<const char*, Enum> (&names)[N]) {
    // Names must match exactly, upper and lower case included. A missing or empty text gives the
    // fallback, so callers that insist on the key test for it with member first.
    const std::string_view value = textView(object, key);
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

// Reads exactly four numbers; a missing list, a wrong count and an entry that is no number share
// one message.
Rect grid(Object object) {
    const auto values = list(object, "grid");
    std::array<double, 4> numbers{};
    std::size_t count = 0;
    bool allNumbers = values.has_value();
    if (values) {
        for (const Element value : *values) {
            // The count is compared first, so a fifth entry never writes past the array. [1, 2, 3,
            // 4, 5] stops there with allNumbers false, while [1, 2, 3] ends with it true and is
            // caught by the count of 3 below.
            if (count == numbers.size() || value.get_double().get(numbers[count]) != simdjson::SUCCESS) {
                allNumbers = false;
                break;
            }
            ++count;
        }
    }
    if (!allNumbers || count != numbers.size()) {
        fail("needs a \"grid\" of four numbers [x, y, width, height]");
    }
    const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (rect.x < 0.0 || rect.y < 0.0 || rect.width < 0.0 || rect.height < 0.0) {
        fail("\"grid\" has a negative number");
    }
    return rect;
}

// With no fields given, the result is the neutral placement: no offset, scale 1, no rotation,
// alpha 1. Negative offsets and scales are accepted.
LayoutTransform transform(Object object) {
    LayoutTransform result;
    result.x = number(object, "x", 0.0);
    result.y = number(object, "y", 0.0);
    result.scaleX = number(object, "scaleX", 1.0);
    result.scaleY = number(object, "scaleY", 1.0);
    // The file states degrees and the result holds radians: 90 becomes about 1.5708.
    result.rotation = number(object, "rotation", 0.0) * std::numbers::pi / 180.0;
    result.alpha = number(object, "alpha", 1.0);
    return result;
}

// {"kind": "outline" or "glow", "colour": "#RRGGBB", "size": pixels, "alpha": 0 to 1}.
TextFilter textFilter(Element value) {
    static constexpr std::pair<const char*, TextFilter::Kind> kKinds[]{{"outline", TextFilter::Kind::Outline},
                                                                       {"glow", TextFilter::Kind::Glow}};
    const Object object = asObject(value);
    // Tested apart, because choice would accept a filter without a kind and give it the default
    // one.
    if (!member(object, "kind")) {
        fail("a filter needs a \"kind\"");
    }
    // The initial values of a fresh TextFilter serve as the fallbacks for the fields below.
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

TextFieldSpec textField(Object object) {
    static constexpr std::pair<const char*, HAlign> kHAligns[]{
        {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
    static constexpr std::pair<const char*, VAlign> kVAligns[]{
        {"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}};
    static constexpr std::pair<const char*, TextAutoSize> kAutoSizes[]{
        {"none", TextAutoSize::None},
        {"horizontal", TextAutoSize::Horizontal},
        {"vertical", TextAutoSize::Vertical},
        {"both", TextAutoSize::Both}};
    // Each reader below gets the field's initial value as its fallback, so a default changed in
    // TextFieldSpec also changes what a layout file may leave out.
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
    eachEntry(object, "filters", "filter",
              [&](Element filter) { spec.filters.push_back(textFilter(filter)); });
    return spec;
}

// A missing "properties" gives an empty set, while null, a list or an object as the value of a
// property is a fault.
LayoutProperties properties(Object object) {
    LayoutProperties result;
    const auto values = member(object, "properties");
    if (!values) {
        return result;
    }
    Object fields;
    if (values->get_object().get(fields) != simdjson::SUCCESS) {
        fail("\"properties\" is not an object");
    }
    for (const auto field : fields) {
        const std::string key(field.key);
        if (bool flagValue = false; field.value.get_bool().get(flagValue) == simdjson::SUCCESS) {
            result.set(key, flagValue);
        } else if (double numberValue = 0.0; field.value.get_double().get(numberValue) == simdjson::SUCCESS) {
            result.set(key, numberValue);
        } else if (std::string_view textValue; field.value.get_string().get(textValue) == simdjson::SUCCESS) {
            result.set(key, std::string(textValue));
        } else {
            fail("property " + inQuotes(key) + " is not a flag, a number or a text");
        }
    }
    return result;
}

// Declared ahead because element and elements call each other for nested sprites.
std::vector<LayoutElement> elements(Object owner, const char* key, const char* what, int depth);

LayoutElement element(Element value, int depth) {
    static constexpr std::pair<const char*, LayoutElement::Kind> kKinds[]{
        {"sprite", LayoutElement::Kind::Sprite},
        {"image", LayoutElement::Kind::Image},
        {"scale9", LayoutElement::Kind::Scale9},
        {"text", LayoutElement::Kind::Text},
        {"component", LayoutElement::Kind::Component}};
    const Object entry = asObject(value);
    LayoutElement result;
    result.name = text(entry, "name");
    result.transform = transform(entry);
    // "symbol" takes precedence: an entry that has both keys becomes a Symbol, and its "kind" is
    // not read.
    if (member(entry, "symbol")) {
        result.kind = LayoutElement::Kind::Symbol;
        result.symbol = requiredText(entry, "symbol");
    } else if (!member(entry, "kind")) {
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
        // A scale9 may state a width and height just as a symbol may, so it goes on into the next
        // case.
        [[fallthrough]];
    case LayoutElement::Kind::Symbol:
        // Left without a value when the file has none, so whoever uses the element can tell "not
        // stated" from 0.
        result.width = optionalNumber(entry, "width");
        result.height = optionalNumber(entry, "height");
        break;
    case LayoutElement::Kind::Text:
        result.text = textField(entry);
        break;
    case LayoutElement::Kind::Component:
        // The component receives the element's own name along with its properties.
        result.component = {requiredText(entry, "component"), result.name, properties(entry)};
        break;
    case LayoutElement::Kind::Sprite:
        // Limits the recursion between element and elements. Direct children of a symbol have
        // depth 0, so with a limit of 64 the sprites at depths 0 to 63 pass and one at depth 64 is
        // refused, even if it has no children.
        if (depth >= LayoutReader::kMaxDepth) {
            fail("sprites are nested deeper than " + std::to_string(LayoutReader::kMaxDepth));
        }
        result.children = elements(entry, "children", "child", depth + 1);
        break;
    }
    return result;
}

// The elements of the list under the key, each named by the word and its number in a fault.
std::vector<LayoutElement> elements(Object owner, const char* key, const char* what, int depth) {
    std::vector<LayoutElement> result;
    // Siblings share one depth; element adds 1 when it descends into a sprite.
    eachEntry(owner, key, what, [&](Element entry) { result.push_back(element(entry, depth)); });
    return result;
}

// A whole number in the file is an int32_t, any other number a double.
std::any eventData(Object event) {
    const auto data = member(event, "data");
    // A missing "data" and a null one both give an empty std::any.
    if (!data || data->is_null()) {
        return {};
    }
    // Whole numbers must be tried before get_double, which accepts them too and would turn each
    // into a double. 7 becomes an int32_t, while 7.0 is a floating-point number to the parser and
    // stays a double. std::any_cast needs the exact type, so this order matters to whoever reads
    // the event.
    if (std::int64_t whole = 0; data->get_int64().get(whole) == simdjson::SUCCESS) {
        if (whole >= std::numeric_limits<std::int32_t>::min() &&
            whole <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(whole);
        }
        // Values beyond 32 bits are widened instead of cut: 3000000000 is above 2147483647 and
        // becomes the double 3000000000.0.
        return static_cast<double>(whole);
    }
    if (double value = 0.0; data->get_double().get(value) == simdjson::SUCCESS) {
        return value;
    }
    if (bool value = false; data->get_bool().get(value) == simdjson::SUCCESS) {
        return value;
    }
    if (std::string_view value; data->get_string().get(value) == simdjson::SUCCESS) {
        // The view ends with the parser, so the event gets a string of its own.
        return std::string(value);
    }
    fail("\"data\" is not a flag, a number or a text");
}

ClipPlacement placement(Element value, const std::vector<LayoutElement>& parts) {
    const Object entry = asObject(value);
    const auto index = member(entry, "part");
    std::int64_t part = -1;
    // The tests run in this order: the key exists, get_int64 fills part, then the range is checked
    // before part is used as an index. With three parts, 0 to 2 pass; with none, no placement
    // does.
    if (!index || index->get_int64().get(part) != simdjson::SUCCESS || part < 0 ||
        part >= static_cast<std::int64_t>(parts.size())) {
        fail("\"part\" is not the index of one of the " + std::to_string(parts.size()) + " parts");
    }
    // What the frame leaves out, the part keeps as the layout placed it.
    const LayoutTransform& placed = parts[static_cast<std::size_t>(part)].transform;
    ClipPlacement result;
    result.part = static_cast<int>(part);
    result.x = number(entry, "x", placed.x);
    result.y = number(entry, "y", placed.y);
    result.scaleX = number(entry, "scaleX", placed.scaleX);
    result.scaleY = number(entry, "scaleY", placed.scaleY);
    // The part's rotation is already in radians, so it can't be the fallback inside the
    // conversion: a part at 90 degrees, 1.5708 radians, would be converted again to about 0.0274.
    result.rotation = member(entry, "rotation") ? number(entry, "rotation", 0.0) * std::numbers::pi / 180.0
                                                : placed.rotation;
    result.alpha = number(entry, "alpha", placed.alpha);
    return result;
}

// Takes the opened object because appendFrames reads "duration" from the same entry.
ClipFrame frame(Object entry, const std::vector<LayoutElement>& parts) {
    ClipFrame result;
    result.label = text(entry, "label");
    eachEntry(entry, "placements", "placement",
              [&](Element placed) { result.placements.push_back(placement(placed, parts)); });
    eachEntry(entry, "events", "event", [&](Element value) {
        const Object event = asObject(value);
        result.events.push_back({requiredText(event, "name"), eventData(event)});
    });
    return result;
}

// A frame with a duration of n stands for n frames: the first carries its label and events,
// the others only its placements.
void appendFrames(std::vector<ClipFrame>& frames, Element value, const std::vector<LayoutElement>& parts) {
    const Object entry = asObject(value);
    ClipFrame first = frame(entry, parts);
    const double duration = number(entry, "duration", 1.0);
    // Refuses 0, negative numbers and fractions such as 2.5.
    if (duration < 1.0 || duration != std::floor(duration)) {
        fail("\"duration\" is not a whole number of at least 1");
    }
    // Every call keeps frames within kMaxFrames, so the subtraction can't wrap. With 99998 frames
    // present, a duration of 2 fits and 3 does not. Comparing as doubles comes before the cast
    // below, which a number like 1e300 would overflow.
    if (duration > static_cast<double>(LayoutReader::kMaxFrames - frames.size())) {
        fail("the clip is longer than " + std::to_string(LayoutReader::kMaxFrames) + " frames");
    }
    // Copies the placements before first is moved away on the next line.
    ClipFrame held{{}, first.placements, {}};
    frames.push_back(std::move(first));
    // A duration of 3 adds two held frames after the first; a duration of 1 adds none.
    frames.insert(frames.end(), static_cast<std::size_t>(duration) - 1, held);
}

LayoutSymbol symbol(Element value) {
    static constexpr std::pair<const char*, LayoutSymbolKind> kKinds[]{
        {"sprite", LayoutSymbolKind::Sprite},
        {"button", LayoutSymbolKind::Button},
        {"image", LayoutSymbolKind::Image},
        {"scale9", LayoutSymbolKind::Scale9},
        {"movieclip", LayoutSymbolKind::MovieClip}};
    const Object entry = asObject(value);
    if (!member(entry, "kind")) {
        fail("needs a \"kind\"");
    }
    LayoutSymbol result;
    // The key is known to exist here, so a misspelt kind is a fault and not a sprite.
    result.kind = choice(entry, "kind", LayoutSymbolKind::Sprite, kKinds);
    result.x = number(entry, "x", 0.0);
    result.y = number(entry, "y", 0.0);
    switch (result.kind) {
    case LayoutSymbolKind::Sprite:
        result.children = elements(entry, "children", "child", 0);
        break;
    case LayoutSymbolKind::Button:
        // A button's normal look is kept in children, and its pressed look apart in downSkin. The
        // words "up" and "down" tell the two lists apart in a fault.
        result.children = elements(entry, "up", "up", 0);
        result.downSkin = elements(entry, "down", "down", 0);
        break;
    case LayoutSymbolKind::Scale9:
        result.grid = grid(entry);
        // A scale9 needs a texture as well as its grid.
        [[fallthrough]];
    case LayoutSymbolKind::Image:
        result.texture = requiredText(entry, "texture");
        break;
    case LayoutSymbolKind::MovieClip:
        // The parts must be read before the frames, since each placement is checked against
        // result.children and takes its missing values from there.
        result.children = elements(entry, "parts", "part", 0);
        result.loop = flag(entry, "loop", true);
        // All entries append to the same list, so the frame limit applies to the clip as a whole.
        eachEntry(entry, "frames", "frame",
                  [&](Element frameEntry) { appendFrames(result.frames, frameEntry, result.children); });
        break;
    }
    return result;
}

// The document's own fields, and its symbols object.
std::pair<LayoutDocument, Object> header(Element root) {
    const Object object = asObject(root);
    LayoutDocument document;
    document.name = text(object, "name");
    // A missing rate is passed on as no value; 0 and negative rates are refused.
    if (const auto rate = optionalNumber(object, "frameRate"); rate && !(*rate > 0.0)) {
        fail("\"frameRate\" is not a positive number");
    } else {
        document.frameRate = rate;
    }
    if (const auto atlases = list(object, "atlases")) {
        for (const Element atlas : *atlases) {
            std::string_view name;
            if (atlas.get_string().get(name) != simdjson::SUCCESS) {
                fail("\"atlases\" holds something other than names");
            }
            document.atlases.emplace_back(name);
        }
    }
    Object symbols;
    const auto found = member(object, "symbols");
    if (!found || found->get_object().get(symbols) != simdjson::SUCCESS) {
        fail("needs a \"symbols\" object");
    }
    // The symbols object is a handle into the parser's memory and can be used while the parser in
    // read lives.
    return {std::move(document), symbols};
}

// The text after the byte order mark some editors put in front of a UTF-8 file.
std::string_view withoutByteOrderMark(std::span<const std::uint8_t> content) {
    const std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

} // namespace

std::optional<LayoutDocument> LayoutReader::read(std::span<const std::uint8_t> content,
                                                 std::vector<std::string>& problems) {
    // Owns everything that root, symbols and the text views point to, so it has to outlive the
    // loop over the symbols.
    simdjson::dom::parser parser;
    Element root;
    const std::string_view text = withoutByteOrderMark(content);
    // Nothing at all is no JSON either, and the parser is not given a null buffer.
    if (text.empty() || parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) {
        problems.push_back("not JSON");
        return std::nullopt;
    }
    std::pair<LayoutDocument, Object> read;
    try {
        read = header(root);
    } catch (const FormatError& error) {
        problems.push_back(error.message);
        return std::nullopt;
    }
    // These names refer to the two halves of read, so symbols added below go straight into the
    // document that is returned.
    auto& [document, symbols] = read;
    for (const auto [name, entry] : symbols) {
        // A symbol named twice is the last one given, as with any key of an object.
        if (const auto earlier = document.symbols.find(name); earlier != document.symbols.end()) {
            // The erasure comes before the later entry is read, so if that one has a fault, the
            // name is left with no symbol at all.
            document.symbols.erase(earlier);
        }
        try {
            // symbol runs before emplace, so a fault leaves nothing half-built in the document,
            // and the loop goes on with the next entry.
            document.symbols.emplace(name, symbol(entry));
        } catch (FormatError& error) {
            problems.push_back("symbol " + inQuotes(name) + ": " + error.message);
        }
    }
    // The name is a structured binding, which is not moved from implicitly on return; without
    // std::move the document would be copied.
    return std::move(document);
}

} // namespace platform
