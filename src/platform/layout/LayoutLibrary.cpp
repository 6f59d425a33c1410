/*
 * Builds trees of display objects from the symbols of a parsed layout. The create methods go
 * through build(), which looks the symbol up, checks its kind and guards against cycles;
 * buildSymbol() then makes the object, and buildElement() makes each child, going back to build()
 * when the child is an instance of another symbol. The stack of symbols being built and the node
 * count span this whole recursion, including builds that a component factory starts on the same
 * library. Problems met on the way are logged with the innermost symbol's name and replaced by
 * empty objects, so callers always get an object unless something throws. Parsed documents are
 * shared between libraries through a table keyed by content digest.
 */
#include "platform/layout/LayoutLibrary.h"

#include "platform/layout/LayoutReader.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <map>
#include <openssl/sha.h>

namespace platform {
namespace {

constexpr double kDefaultFrameRate = 24.0;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

const char* kindName(LayoutSymbolKind kind) {
    switch (kind) {
    case LayoutSymbolKind::Sprite:
        return "a sprite";
    case LayoutSymbolKind::Button:
        return "a button";
    case LayoutSymbolKind::Image:
        return "an image";
    case LayoutSymbolKind::Scale9:
        return "a scale-9 image";
    case LayoutSymbolKind::MovieClip:
        return "a movie clip";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "a symbol";
}

void place(DisplayObject& object, const LayoutTransform& transform) {
    object.setPosition(transform.x, transform.y);
    object.setScaleX(transform.scaleX);
    object.setScaleY(transform.scaleY);
    object.setRotation(transform.rotation);
    object.setAlpha(transform.alpha);
}

// A scale-9 image takes the size the element stretches it to.
void stretch(DisplayObject& object, const LayoutElement& element) {
    // Null for an object of another kind, which keeps its size whatever the element declares. A
    // side the element leaves out keeps its present length: width 200 alone on an image 80 by 40
    // gives 200 by 40.
    auto* picture = dynamic_cast<Scale9Image*>(&object);
    if (picture != nullptr && (element.width || element.height)) {
        picture->setSize(element.width.value_or(picture->ownArea().width),
                         element.height.value_or(picture->ownArea().height));
    }
}

// Keeps the list of symbols being built right however a build ends (a component factory may throw).
class BuildingScope {
public:
    BuildingScope(std::vector<std::string>& building, std::string_view symbol) : m_building(building) {
        m_building.emplace_back(symbol);
    }
    ~BuildingScope() { m_building.pop_back(); }
    // A copy would pop the same entry a second time when destroyed.
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

private:
    std::vector<std::string>& m_building;
};

// A document read once, with what its reading left out.
struct SharedReading {
    // Document and problems live in one object so that a library that finds the reading already
    // made can still log what was left out of it.
    LayoutDocument document;
    std::vector<std::string> problems;
};

// The readings alive, by the SHA-256 digest of their content; a reading goes once no library
// holds it. Content comes from the content server, so two different layouts must never meet
// under one key, as they could under a plain hash.
using ReadingKey = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
std::map<ReadingKey, std::weak_ptr<const SharedReading>>& readings() {
    static std::map<ReadingKey, std::weak_ptr<const SharedReading>> alive;
    return alive;
}

ReadingKey digestOf(std::span<const std::uint8_t> content) {
    ReadingKey digest{};
    SHA256(content.data(), content.size(), digest.data());
    return digest;
}

} // namespace

// Looks the content up by digest and parses it only when no library still holds that reading.
// Content that fails to parse is not remembered, so each later library with the same bytes parses
// it and logs the error again.
std::shared_ptr<const LayoutDocument> LayoutLibrary::readShared(std::span<const std::uint8_t> content) {
    const ReadingKey key = digestOf(content);
    auto& alive = readings();
    std::shared_ptr<const SharedReading> reading;
    if (const auto found = alive.find(key); found != alive.end()) {
        // The table holds weak pointers, so an entry may outlast its reading; lock() then gives
        // null and the content is parsed anew.
        reading = found->second.lock();
    }
    if (!reading) {
        // Dead entries are swept only here, when a new reading is about to be made, so the table
        // does not keep growing with layouts that nobody holds any more.
        std::erase_if(alive, [](const auto& entry) { return entry.second.expired(); });
        std::vector<std::string> problems;
        auto document = LayoutReader::read(content, problems);
        if (!document) {
            logError("layout content is no layout: " + (problems.empty() ? std::string() : problems.front()));
            return nullptr;
        }
        reading = std::make_shared<const SharedReading>(SharedReading{std::move(*document), std::move(problems)});
        alive[key] = reading;
    }
    for (const std::string& problem : reading->problems) {
        logWarning("layout " + inQuotes(reading->document.name) + ": left out " + problem);
    }
    // This pointer aims at the document but shares ownership of the whole reading, so the weak
    // entry in the table stays lockable as long as a library keeps its document.
    return std::shared_ptr<const LayoutDocument>(reading, &reading->document);
}

LayoutLibrary::LayoutLibrary(std::span<const std::uint8_t> content,
                             std::shared_ptr<const TQAssetManager> assets, Juggler& juggler,
                             std::optional<double> framesPerSecond,
                             std::shared_ptr<const ComponentRegistry> components)
    : m_assets(std::move(assets)), m_components(std::move(components)), m_document(readShared(content)) {
    m_loaded = m_document != nullptr;
    // An empty document stands in for a failed reading, so the other methods can use m_document
    // without a null check: each lookup simply finds no symbol.
    if (!m_document) {
        m_document = std::make_shared<const LayoutDocument>();
    }
    // The argument wins over the file: 30 given with 12 in the file runs at 30, no argument runs
    // at 12, and neither gives 24. This must follow the replacement above, since it reads
    // m_document.
    m_clock = std::make_shared<ClipClock>(
        juggler, framesPerSecond.value_or(m_document->frameRate.value_or(kDefaultFrameRate)));
}

LayoutLibrary::~LayoutLibrary() = default;

bool LayoutLibrary::hasSymbol(std::string_view symbol) const {
    return m_document->symbols.contains(symbol);
}

std::optional<LayoutSymbolKind> LayoutLibrary::symbolKind(std::string_view symbol) const {
    const auto found = m_document->symbols.find(symbol);
    return found != m_document->symbols.end() ? std::optional(found->second.kind) : std::nullopt;
}

std::shared_ptr<DisplayObject> LayoutLibrary::createDisplayObject(std::string_view symbol) {
    return build(symbol, std::nullopt);
}

std::shared_ptr<Sprite> LayoutLibrary::createSprite(std::string_view symbol) {
    // The static cast relies on build() returning the wanted kind in every case: a symbol of
    // another kind, or none at all, comes back as a placeholder made for the kind passed in. The
    // other typed create methods rest on the same promise.
    return std::static_pointer_cast<Sprite>(build(symbol, LayoutSymbolKind::Sprite));
}

std::shared_ptr<Button> LayoutLibrary::createButton(std::string_view symbol) {
    return std::static_pointer_cast<Button>(build(symbol, LayoutSymbolKind::Button));
}

std::shared_ptr<Image> LayoutLibrary::createImage(std::string_view symbol) {
    return std::static_pointer_cast<Image>(build(symbol, LayoutSymbolKind::Image));
}

std::shared_ptr<Scale9Image> LayoutLibrary::createS9Image(std::string_view symbol) {
    return std::static_pointer_cast<Scale9Image>(build(symbol, LayoutSymbolKind::Scale9));
}

std::shared_ptr<MovieClip> LayoutLibrary::createMovieClip(std::string_view symbol) {
    return std::static_pointer_cast<MovieClip>(build(symbol, LayoutSymbolKind::MovieClip));
}

std::shared_ptr<TextField> LayoutLibrary::createTextField(const std::string& name,
                                                          const TextFieldSpec& spec) {
    auto field =
        std::make_shared<TextField>(spec.width, spec.height, spec.text, spec.font, spec.size, spec.colour);
    field->setHAlign(spec.hAlign);
    field->setVAlign(spec.vAlign);
    field->setAutoScale(spec.autoScale);
    field->setAutoSize(spec.autoSize);
    field->setMarkup(spec.markup);
    field->setFilters(spec.filters);
    field->setName(name);
    return field;
}

void LayoutLibrary::release() {
    // The document is const and may be shared with other libraries, so this one swaps in a new
    // document instead of clearing it. The name is carried over for later log messages.
    auto named = std::make_shared<LayoutDocument>();
    named->name = m_document->name;
    m_document = std::move(named);
    m_loaded = false;
}

std::shared_ptr<DisplayObject> LayoutLibrary::placeholder(std::optional<LayoutSymbolKind> kind,
                                                          std::string_view name) const {
    std::shared_ptr<DisplayObject> made;
    // Without a wanted kind the placeholder is a plain sprite.
    switch (kind.value_or(LayoutSymbolKind::Sprite)) {
    case LayoutSymbolKind::Sprite:
        made = std::make_shared<Sprite>();
        break;
    case LayoutSymbolKind::Button:
        // An empty sprite serves as the up skin, as the button is built around one.
        made = std::make_shared<Button>(std::make_shared<Sprite>());
        break;
    case LayoutSymbolKind::Image:
        made = std::make_shared<Image>(Texture{});
        break;
    case LayoutSymbolKind::Scale9:
        made = std::make_shared<Scale9Image>(Texture{}, Rect{});
        break;
    case LayoutSymbolKind::MovieClip:
        made = std::make_shared<MovieClip>(m_clock, std::vector<std::shared_ptr<DisplayObject>>{},
                                           std::vector<ClipFrame>{});
        break;
    }
    made->setName(std::string(name));
    return made;
}

std::shared_ptr<DisplayObject> LayoutLibrary::build(std::string_view symbol,
                                                    std::optional<LayoutSymbolKind> wanted) {
    // Only the outermost build starts a fresh budget. A nested build finds m_building filled and
    // goes on counting, so a layout cannot gain more nodes by nesting symbols.
    if (m_building.empty()) {
        m_nodesBuilt = 0;
        m_budgetSpent = false;
    }
    // The symbol read stays whatever the build does to the library.
    const std::shared_ptr<const LayoutDocument> document = m_document;
    const auto found = document->symbols.find(symbol);
    if (found == document->symbols.end()) {
        warn("no symbol " + inQuotes(symbol));
        return placeholder(wanted, symbol);
    }
    const LayoutSymbolKind kind = found->second.kind;
    // Compared before the cycle check, so from there on kind equals wanted whenever a kind was
    // asked for, and the cycle's placeholder has the right type too.
    if (wanted && kind != *wanted) {
        warn("symbol " + inQuotes(symbol) + " is " + kindName(kind) + ", not " + kindName(*wanted));
        return placeholder(wanted, symbol);
    }
    // If A contains B and B contains A, the stack is [A, B] when A comes up again, and an empty
    // object of A's kind ends the recursion. The same symbol used twice side by side is no cycle,
    // because the first use has left the stack by then.
    if (std::find(m_building.begin(), m_building.end(), symbol) != m_building.end()) {
        warn("symbol " + inQuotes(symbol) + " contains itself");
        return placeholder(kind, symbol);
    }
    // Pushed after the check above, which would otherwise find the symbol itself. Warnings raised
    // from here on name this symbol.
    const BuildingScope scope(m_building, symbol);
    // Both references point into the document that the local pointer keeps alive until the build
    // returns.
    return buildSymbol(found->first, found->second);
}

std::shared_ptr<DisplayObject> LayoutLibrary::buildSymbol(const std::string& name,
                                                          const LayoutSymbol& symbol) {
    std::shared_ptr<DisplayObject> made;
    switch (symbol.kind) {
    case LayoutSymbolKind::Sprite:
        made = buildSprite(symbol.children);
        break;
    case LayoutSymbolKind::Button:
        // The up skin is built even when it has no children, whereas an empty down skin is passed
        // as null.
        made = std::make_shared<Button>(buildSprite(symbol.children),
                                        symbol.downSkin.empty() ? nullptr : buildSprite(symbol.downSkin));
        break;
    case LayoutSymbolKind::Image:
        made = std::make_shared<Image>(texture(symbol.texture));
        break;
    case LayoutSymbolKind::Scale9:
        made = std::make_shared<Scale9Image>(texture(symbol.texture), symbol.grid);
        break;
    case LayoutSymbolKind::MovieClip: {
        auto clip = std::make_shared<MovieClip>(m_clock, buildElements(symbol.children), symbol.frames);
        clip->setLoop(symbol.loop);
        made = clip;
        break;
    }
    }
    made->setName(name);
    // Counts for a symbol built by name; for an instance inside another symbol, buildElement()
    // overwrites it with the element's own transform.
    made->setPosition(symbol.x, symbol.y);
    return made;
}

std::shared_ptr<DisplayObject> LayoutLibrary::buildElement(const LayoutElement& element) {
    // Counted before anything is built, so an element over the limit gets an empty sprite and its
    // subtree is never entered. That sprite keeps the element's name but not its transform.
    if (!countNode()) {
        return placeholder(std::nullopt, element.name);
    }
    std::shared_ptr<DisplayObject> made;
    if (element.kind == LayoutElement::Kind::Symbol) {
        made = build(element.symbol, std::nullopt);
        // An unnamed instance keeps its symbol's name.
        if (!element.name.empty()) {
            made->setName(element.name);
        }
    } else {
        made = buildOwnElement(element);
        made->setName(element.name);
    }
    stretch(*made, element);
    place(*made, element.transform);
    return made;
}

std::shared_ptr<DisplayObject> LayoutLibrary::buildOwnElement(const LayoutElement& element) {
    switch (element.kind) {
    case LayoutElement::Kind::Image:
        return std::make_shared<Image>(texture(element.texture));
    case LayoutElement::Kind::Scale9:
        return std::make_shared<Scale9Image>(texture(element.texture), element.grid);
    case LayoutElement::Kind::Text:
        return createTextField(element.name, element.text);
    case LayoutElement::Kind::Component:
        return buildComponent(element.component);
    case LayoutElement::Kind::Sprite:
    // buildElement() sends instances of symbols to build(), so this case is listed only to
    // complete the switch.
    case LayoutElement::Kind::Symbol:
        break;
    }
    return buildSprite(element.children);
}

// Gives exactly one object per element, in the same order, placeholders included. A movie clip's
// frames refer to its parts by index, so leaving out an element that failed would shift the parts
// after it.
std::vector<std::shared_ptr<DisplayObject>>
LayoutLibrary::buildElements(const std::vector<LayoutElement>& elements) {
    std::vector<std::shared_ptr<DisplayObject>> made;
    made.reserve(elements.size());
    for (const LayoutElement& element : elements) {
        made.push_back(buildElement(element));
    }
    return made;
}

std::shared_ptr<Sprite> LayoutLibrary::buildSprite(const std::vector<LayoutElement>& children) {
    auto sprite = std::make_shared<Sprite>();
    // The returned vector lives until the loop ends, so its pointers can be moved into the sprite.
    for (auto& child : buildElements(children)) {
        sprite->addQuiackChild(std::move(child));
    }
    return sprite;
}

std::shared_ptr<DisplayObject> LayoutLibrary::buildComponent(const LayoutComponent& component) {
    const ComponentRegistry::Factory* factory = m_components ? m_components->find(component.kind) : nullptr;
    // The factory receives this library and may start builds of its own while m_building is
    // filled; those share the cycle check and the node budget of the build in progress.
    std::shared_ptr<DisplayObject> made = factory != nullptr ? (*factory)(component, *this) : nullptr;
    if (!made) {
        warn("no factory makes components of kind " + inQuotes(component.kind));
        // Left unnamed here, because buildElement() names whatever comes back.
        return std::make_shared<Sprite>();
    }
    return made;
}

Texture LayoutLibrary::texture(const std::string& name) {
    if (m_assets) {
        // The layout's atlases come first, in their listed order, so when two atlases hold a
        // texture of the same name the earlier one wins. Without a store the search is skipped and
        // the texture counts as missing.
        for (const std::string& atlas : m_document->atlases) {
            if (const auto found = m_assets->getTexture(atlas, name)) {
                return *found;
            }
        }
        if (const auto found = m_assets->getTexture(name)) {
            return *found;
        }
    }
    warn("no texture " + inQuotes(name));
    return {};
}

bool LayoutLibrary::countNode() {
    // The count goes up first, so node 100000 is still built and node 100001 is the first refused.
    if (++m_nodesBuilt <= kMaxNodesPerBuild) {
        return true;
    }
    // The siblings of a refused element still arrive here one by one; the flag keeps that to a
    // single warning per outermost build.
    if (!m_budgetSpent) {
        m_budgetSpent = true;
        warn("more than " + std::to_string(kMaxNodesPerBuild) +
             " objects in one build; the rest are left empty");
    }
    return false;
}

std::string LayoutLibrary::where() const {
    std::string place = "layout " + inQuotes(m_document->name);
    if (!m_building.empty()) {
        // The last entry is the innermost symbol, the one whose elements are being built, as in:
        // layout "shop", symbol "Row".
        place += ", symbol " + inQuotes(m_building.back());
    }
    return place;
}

void LayoutLibrary::warn(const std::string& message) const {
    logWarning(where() + ": " + message);
}

} // namespace platform
