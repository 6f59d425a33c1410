// Draws the launcher's loading screen on the desktop from its model (vxrGame::spLoading). The
// model's asset is a layout library whose symbol "spr_loadingscreen" holds the clips "bg" (with
// the text field "title"), "info", "info_de", "info_es" and "prog", over the atlas "loadingui"
// packaged beside it; the view shows the model's frames (counted from 1) on them, only the state
// clip of the language, the title, the placement on the screen and whether it is shown, and
// follows every change of the model.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/signal/Connection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace platform {
class DisplayObject;
class LayoutLibrary;
class MovieClip;
class Sprite;
class TextField;
class TextureFactory;
class TQAssetManager;
} // namespace platform

namespace vexar {

class LoadingScreen;

class LoadingScreenView {
public:
    static constexpr const char* ROOT_SYMBOL = "spr_loadingscreen";
    static constexpr const char* ATLAS = "loadingui";
    // Where the atlas lies, beside the asset, in the application folder.
    static constexpr const char* ATLAS_PATH = "res/ui_en/loadingui.xatf";

    LoadingScreenView(std::shared_ptr<LoadingScreen> model, std::span<const std::uint8_t> atlasFile,
                      std::shared_ptr<platform::TextureFactory> pictures);
    ~LoadingScreenView();
    LoadingScreenView(const LoadingScreenView&) = delete;
    LoadingScreenView& operator=(const LoadingScreenView&) = delete;

    const std::shared_ptr<LoadingScreen>& model() const { return m_model; }
    // Drawn in screen pixels; the placement is its own transform.
    const platform::DisplayObject& root() const;

private:
    std::shared_ptr<platform::MovieClip> clip(const std::string& name) const;
    void update();

    std::shared_ptr<LoadingScreen> m_model;
    // Its clips stand still; it is here because the library's clips need one.
    platform::Juggler m_juggler;
    std::shared_ptr<platform::TQAssetManager> m_assets;
    std::unique_ptr<platform::LayoutLibrary> m_library;
    std::shared_ptr<platform::Sprite> m_root;
    std::shared_ptr<platform::MovieClip> m_background;
    std::shared_ptr<platform::TextField> m_title;
    std::map<std::string, std::shared_ptr<platform::MovieClip>> m_stateClips;
    std::shared_ptr<platform::MovieClip> m_progress;
    platform::ScopedConnection m_changes;
};

} // namespace vexar
