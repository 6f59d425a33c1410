/*
 * Maps loader kinds to element names and back by scanning one shared table, so a kind absent from
 * it is neither listed, named nor recognised.
 */
#include "platform/loader/LoaderKind.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// The names are literals, so the views handed out stay valid for the whole run.
constexpr std::array<std::pair<LoaderKind, std::string_view>, 6> kElements{{
    {LoaderKind::Binary, "binary"},
    {LoaderKind::Xml, "xml"},
    {LoaderKind::Image, "image"},
    {LoaderKind::Texture, "texture"},
    {LoaderKind::Atlas, "atlas"},
    {LoaderKind::Sound, "sound"},
}};

} // namespace

LoaderKinds allLoaderKinds() {
    LoaderKinds kinds;
    for (const auto& [kind, element] : kElements) {
        kinds.insert(kind);
    }
    return kinds;
}

std::string_view loaderKindElement(LoaderKind kind) {
    for (const auto& [candidate, element] : kElements) {
        if (candidate == kind) {
            return element;
        }
    }
    return {};
}

// The match is exact, case included: "xml" gives Xml, "XML" gives nothing.
std::optional<LoaderKind> loaderKindFromElement(std::string_view element) {
    for (const auto& [kind, name] : kElements) {
        if (name == element) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace platform
