// A layout library: one layout file (see docs/layout-format.md) from which windows build their
// sprites, buttons, images, scale-9 images, movie clips, text fields and UI components by symbol
// name. Textures come from the shared texture store, looked for first in the atlases the layout
// names, then anywhere in the store. The movie clips of one library share its ClipClock, so a
// change of the library's frame rate reaches every clip at once (the fight's double speed).
//
// Nothing a layout file holds can make a build fail: a missing symbol, a symbol of another kind
// than asked for, a symbol that contains itself, a missing texture or a component kind nobody
// makes is logged and yields an empty placeholder of the kind asked for, named as asked, so the
// window still opens.
//
// Libraries made from the same content (a window's tabs, each with the window's layout, or the
// items of a list) share one reading of it, held as long as one of them holds it: a window put
// away in the window cache keeps its symbols without a copy of its own.
#pragma once

#include "platform/display/Button.h"
#include "platform/display/ClipClock.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/LayoutDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Juggler;
class TQAssetManager;

class LayoutLibrary {
public:
    // More nodes than this in one build (a layout nesting many copies of many copies) stop it.
    static constexpr std::size_t kMaxNodesPerBuild = 100000;

    // The frame rate of the clips is the one given, else the file's, else 24. Content that is
    // no layout is logged, and the library then builds only placeholders. The juggler runs the
    // clips and must outlive them; the store must outlive the library.
    LayoutLibrary(std::span<const std::uint8_t> content, std::shared_ptr<const TQAssetManager> assets,
                  Juggler& juggler, std::optional<double> framesPerSecond = std::nullopt,
                  std::shared_ptr<const ComponentRegistry> components = ComponentRegistry::shared());
    virtual ~LayoutLibrary();
    LayoutLibrary(const LayoutLibrary&) = delete;
    LayoutLibrary& operator=(const LayoutLibrary&) = delete;

    // The name the file gives itself, for messages.
    const std::string& name() const { return m_document->name; }
    // Whether the content was a layout (and has not been released).
    bool isLoaded() const { return m_loaded; }
    bool hasSymbol(std::string_view symbol) const;
    std::optional<LayoutSymbolKind> symbolKind(std::string_view symbol) const;

    double framesPerSecond() const { return m_clock->framesPerSecond(); }
    // A rate that is not a positive number is refused with a warning.
    void setFramesPerSecond(double framesPerSecond) { m_clock->setFramesPerSecond(framesPerSecond); }
    const std::shared_ptr<ClipClock>& clock() const { return m_clock; }

    // The symbol of that name, whatever its kind; an empty sprite when it is missing.
    std::shared_ptr<DisplayObject> createDisplayObject(std::string_view symbol);
    std::shared_ptr<Sprite> createSprite(std::string_view symbol);
    std::shared_ptr<Button> createButton(std::string_view symbol);
    std::shared_ptr<Image> createImage(std::string_view symbol);
    std::shared_ptr<Scale9Image> createS9Image(std::string_view symbol);
    // Stopped on its first frame.
    std::shared_ptr<MovieClip> createMovieClip(std::string_view symbol);

    // Every text field of every symbol is made here, named, before it is placed. The client's
    // own library replaces fonts the device lacks by overriding it.
    virtual std::shared_ptr<TextField> createTextField(const std::string& name, const TextFieldSpec& spec);

    // Forgets the symbols; what was built stays as it is and the texture store keeps every
    // texture. Later builds give placeholders. Not to be called from inside a build (a
    // component factory).
    void release();

private:
    std::shared_ptr<DisplayObject> build(std::string_view symbol, std::optional<LayoutSymbolKind> wanted);
    std::shared_ptr<DisplayObject> buildSymbol(const std::string& name, const LayoutSymbol& symbol);
    std::shared_ptr<DisplayObject> buildElement(const LayoutElement& element);
    std::shared_ptr<DisplayObject> buildOwnElement(const LayoutElement& element);
    std::vector<std::shared_ptr<DisplayObject>> buildElements(const std::vector<LayoutElement>& elements);
    std::shared_ptr<Sprite> buildSprite(const std::vector<LayoutElement>& children);
    std::shared_ptr<DisplayObject> buildComponent(const LayoutComponent& component);
    std::shared_ptr<DisplayObject> placeholder(std::optional<LayoutSymbolKind> kind,
                                               std::string_view name) const;
    Texture texture(const std::string& name);
    // Counts one more object of the build in progress; false once the build has made too many.
    bool countNode();
    std::string where() const;
    void warn(const std::string& message) const;
    // The reading of the content, shared with the other libraries alive that read the same
    // bytes; null for content that is no layout. Its problems are logged for every library.
    static std::shared_ptr<const LayoutDocument> readShared(std::span<const std::uint8_t> content);

    std::shared_ptr<const TQAssetManager> m_assets;
    std::shared_ptr<const ComponentRegistry> m_components;
    std::shared_ptr<const LayoutDocument> m_document;
    bool m_loaded = false;
    std::shared_ptr<ClipClock> m_clock;
    // The symbols being built, outermost first: a symbol met again inside itself is a cycle.
    std::vector<std::string> m_building;
    std::size_t m_nodesBuilt = 0;
    bool m_budgetSpent = false;
};

} // namespace platform
