// The kinds of file a loader can fetch, and their element names in the loader configuration.
// Image, texture and sound loaders keep the file's bytes for the renderer and the sound
// output; XML and atlas loaders also decode them.
#pragma once

#include <optional>
#include <set>
#include <string_view>

namespace platform {

enum class LoaderKind { Binary, Xml, Image, Texture, Atlas, Sound };

using LoaderKinds = std::set<LoaderKind>;

LoaderKinds allLoaderKinds();

// "binary", "xml", "image", "texture", "atlas", "sound".
std::string_view loaderKindElement(LoaderKind kind);
std::optional<LoaderKind> loaderKindFromElement(std::string_view element);

} // namespace platform
