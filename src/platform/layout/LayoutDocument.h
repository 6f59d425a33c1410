// A layout library as read from its file (see docs/layout-format.md and LayoutReader): named
// symbols made of elements. LayoutLibrary builds display objects from it.
#pragma once

#include "platform/display/ClipFrame.h"
#include "platform/display/Rect.h"
#include "platform/layout/LayoutComponent.h"
#include "platform/layout/TextFieldSpec.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class LayoutSymbolKind { Sprite, Button, Image, Scale9, MovieClip };

// Rotation in radians (the file gives degrees).
struct LayoutTransform {
    double x = 0.0;
    double y = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotation = 0.0;
    double alpha = 1.0;
};

// One child of a symbol: an instance of another symbol, or a sprite, image, scale-9 image,
// text field or UI component of its own.
struct LayoutElement {
    enum class Kind { Symbol, Sprite, Image, Scale9, Text, Component };

    Kind kind = Kind::Sprite;
    std::string name;
    LayoutTransform transform;
    // Symbol: the symbol's name.
    std::string symbol;
    // Image and Scale9: the texture's name; Scale9: the grid in the texture's coordinates.
    std::string texture;
    Rect grid;
    // Scale9, or a Symbol that is a scale-9 image: the size it is stretched to.
    std::optional<double> width;
    std::optional<double> height;
    // Text.
    TextFieldSpec text;
    // Component.
    LayoutComponent component;
    // Sprite.
    std::vector<LayoutElement> children;
};

struct LayoutSymbol {
    LayoutSymbolKind kind = LayoutSymbolKind::Sprite;
    // Where the symbol stands when it is built by name (a dialog placed on the screen); an
    // instance inside another symbol stands where its element places it.
    double x = 0.0;
    double y = 0.0;
    // Sprite: its children; Button: the up skin; MovieClip: the parts its frames place.
    std::vector<LayoutElement> children;
    // Button: the down skin, empty when the button has none.
    std::vector<LayoutElement> downSkin;
    // Image and Scale9.
    std::string texture;
    Rect grid;
    // MovieClip, with the placements' part indexes already checked.
    std::vector<ClipFrame> frames;
    bool loop = true;
};

struct LayoutDocument {
    std::string name;
    std::optional<double> frameRate;
    // Where the library's textures are looked for first, in this order.
    std::vector<std::string> atlases;
    std::map<std::string, LayoutSymbol, std::less<>> symbols;
};

} // namespace platform
