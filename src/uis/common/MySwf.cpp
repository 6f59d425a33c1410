/*
 * Lets the base library build each text field, then sets its font by a rule that depends on the
 * layout's font name and the current language.
 */
#include "uis/common/MySwf.h"

#include "global/GlobalConfig.h"

#include <algorithm>

namespace vexar {

MySwf::MySwf(std::span<const std::uint8_t> content, std::shared_ptr<const platform::TQAssetManager> assets,
             platform::Juggler& juggler, double frameRate)
    : platform::LayoutLibrary(content, std::move(assets), juggler, frameRate) {}

std::shared_ptr<platform::TextField> MySwf::createTextField(const std::string& name,
                                                            const platform::TextFieldSpec& spec) {
    auto field = platform::LayoutLibrary::createTextField(name, spec);
    field->setFontName(fontFor(spec.font));
    return field;
}

std::string MySwf::fallbackFont() {
    const std::string& language = GlobalConfig::g_language;
    // The language is read at each call, so a field gets the fallback of the language set when it
    // is built; a later change does not restyle it here.
    return language == "cn_s" || language == "cn_t" ? "Droid Sans Fallback Regular" : "Arial";
}

std::string MySwf::fontFor(std::string_view layoutFont) {
    const bool kept = std::find(KEPT_FONTS.begin(), KEPT_FONTS.end(), layoutFont) != KEPT_FONTS.end();
    return kept ? std::string(layoutFont) : fallbackFont();
}

} // namespace vexar
