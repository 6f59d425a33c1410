/*
 * Shows a picture that a named loader fetches. setUrl hides the old image, finds or creates the
 * loader and listens for its completion; onComplete takes the texture from the shared store,
 * filing it there first if needed, and places the image and badges. Loaders are shared by name
 * between proxies, so a proxy that loses interest disconnects its own listener first and pauses
 * the load only if no listener is left.
 */
#include "uis/common/IconProxy.h"

#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "models/FightModel.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LoadedTextures.h"
#include "uis/common/MySwf.h"

#include <algorithm>
#include <optional>

namespace vexar {
namespace {

constexpr double kBadgeX = 80;
constexpr double kBadgeY = -15;

std::shared_ptr<platform::Image> makeBadge(const char* symbol) {
    auto badge = BaseWnd::s_commSwf().createImage(symbol);
    badge->setPosition(kBadgeX, kBadgeY);
    badge->setTouchable(false);
    return badge;
}

std::shared_ptr<platform::LoaderGroup> iconGroup(platform::LoaderQueue& loaders) {
    auto group = loaders.group(IconProxy::ICON_GROUP);
    return group ? group : loaders.createGroup(IconProxy::ICON_GROUP);
}

struct Location {
    std::string url;
    std::int64_t estimatedBytes = 1;
};

// A content-server location names a resource path, "res/..." up to "?ver=": it is loaded from
// where the launcher has that resource now, which may be a copy downloaded in the meantime.
Location resolve(const std::string& url) {
    if (url.find("http://") == std::string::npos) {
        return {url, 1};
    }
    const std::size_t start = url.find("res/");
    // Without "res/" the end becomes npos too, so the one test below covers both missing marks.
    const std::size_t end = start == std::string::npos ? start : url.find("?ver=", start);
    const ILauncher* launcher = GlobalConfig::g_Loader;
    if (end == std::string::npos || !launcher) {
        return {url, 1};
    }
    // From ".../res/other/gold.png?ver=3" this keeps "res/other/gold.png".
    const std::string path = url.substr(start, end - start);
    return {launcher->getUrl(path), launcher->getSize(path)};
}

// The texture of a completed loader, filed in the store under the loader's name the first time
// and dropped from it when the loader is unloaded.
std::optional<platform::Texture> textureOf(platform::FileLoader& loader) {
    const auto& assets = GameSession::windows().assets;
    if (!assets) {
        platform::logError("IconProxy: no texture store to show " + loader.name() + " from");
        return std::nullopt;
    }
    const std::string key = std::string(IconProxy::ICON_GROUP) + ":" + loader.name();
    if (auto texture = assets->getTexture(key)) {
        return texture;
    }
    if (!LoadedTextures::fileTexture(assets, loader, key)) {
        return std::nullopt;
    }
    return assets->getTexture(key);
}

} // namespace

IconProxy::IconProxy(const std::string& url, const std::string& name, std::int32_t align, bool crisp,
                     bool upgrade)
    : _imgCrisp(makeBadge("img_crisp")), _imgUpgrade(makeBadge("img_upgrade")) {
    if (!url.empty()) {
        setUrl(url, name, align, crisp, upgrade);
    }
}

IconProxy::~IconProxy() = default;

void IconProxy::setUrl(const std::string& url, const std::string& name, std::int32_t align, bool crisp,
                       bool upgrade) {
    // Kept in fields because onComplete, which reads them, may run much later.
    _align = align;
    _bCrisp = crisp;
    _bUpgrade = upgrade;
    if (_image) {
        _image->setVisible(false);
    }
    auto requested = loaderFor(url, name);
    // With its own listener still connected the old loader would look watched and go on loading.
    m_completion.disconnect();
    // A repeated request for the same picture must not pause the load it is waiting for.
    if (requested != _textureLoader) {
        cancelUnwatched(_textureLoader);
    }
    _textureLoader = std::move(requested);
    if (!_textureLoader) {
        return;
    }
    m_completion = _textureLoader->onComplete().add([this] { onComplete(); });
    // A loader that has completed reports at once, so a cached picture shows before this returns.
    _textureLoader->load();
}

// Returns null, with an error logged, without a name or a queue, or when the name belongs to a
// group; setUrl then shows no picture.
std::shared_ptr<platform::FileLoader> IconProxy::loaderFor(const std::string& url,
                                                           const std::string& name) const {
    if (name.empty()) {
        platform::logError("IconProxy.setUrl: no loader name for " + url + "; nothing is loaded");
        return nullptr;
    }
    platform::LoaderQueue* loaders = GameSession::windows().loaders;
    if (!loaders) {
        platform::logError("IconProxy.setUrl: no loader queue to load " + name + " with");
        return nullptr;
    }
    const auto group = iconGroup(*loaders);
    // A known name wins and the location is not looked at, so a name must stand for one picture.
    if (const auto known = loaders->loader(name)) {
        auto file = std::dynamic_pointer_cast<platform::FileLoader>(known);
        if (!file) {
            platform::logError("IconProxy.setUrl: the loader " + name + " is a group, not a picture");
        }
        return file;
    }
    const Location location = resolve(url);
    auto loader =
        loaders->createLoader(platform::LoaderKind::Texture, name, location.url, location.estimatedBytes);
    group->append(loader);
    return loader;
}

void IconProxy::clear() {
    stopWaiting();
    _textureLoader.reset();
    if (_image) {
        _image->setVisible(false);
    }
}

void IconProxy::dispose() {
    clear();
    for (const auto& badge : {_imgCrisp, _imgUpgrade}) {
        // A badge that is not shown has no parent, so the base's dispose would not reach it as a
        // child.
        badge->removeFromParent();
        badge->dispose();
    }
    platform::Sprite::dispose();
}

void IconProxy::stopWaiting() {
    m_completion.disconnect();
    cancelUnwatched(_textureLoader);
}

// Callers drop their own listener first; a loader that is not loading is left as it is.
void IconProxy::cancelUnwatched(const std::shared_ptr<platform::FileLoader>& loader) {
    // Another proxy may wait for the same picture; its load goes on.
    if (loader && loader->status() == platform::LoaderStatus::Loading &&
        loader->onComplete().numListeners() == 0) {
        loader->pause();
    }
}

void IconProxy::onComplete() {
    // A request is shown once; from here on this proxy is no longer among the loader's listeners.
    m_completion.disconnect();
    const auto texture = _textureLoader ? textureOf(*_textureLoader) : std::nullopt;
    if (!texture) {
        return;
    }
    if (_image) {
        _image->setTexture(*texture);
        _image->setVisible(true);
    } else {
        _image = std::make_shared<platform::Image>(*texture);
    }
    // The size is measured unscaled; a factor left from the former picture would falsify the fit.
    _image->setScale(1);
    if (m_fitBox && _image->width() > 0 && _image->height() > 0) {
        const auto [boxWidth, boxHeight] = *m_fitBox;
        // A 200 x 100 picture in a 100 x 100 box gets min(1, 0.5, 1) = 0.5 and stands at (0, 25);
        // a 40 x 40 one is not enlarged and stands at (30, 30).
        const double scale = std::min({1.0, boxWidth / _image->width(), boxHeight / _image->height()});
        _image->setScale(scale);
        _image->setPosition((boxWidth - _image->width()) / 2, (boxHeight - _image->height()) / 2);
    } else {
        // With BOTTOM_LEFT an 80-high picture gets y = -80, so its lower edge lies on the icon's
        // origin.
        _image->setPosition(0, _align == BOTTOM_LEFT ? -_image->height() : 0);
    }
    addQuiackChild(_image);
    showBadge(_imgCrisp, _bCrisp);
    showBadge(_imgUpgrade, _bUpgrade);
}

// Takes effect at the next completion; a picture already shown keeps its place. A width or height
// of 0 or less removes the box.
void IconProxy::fitInto(double width, double height) {
    if (width > 0 && height > 0) {
        m_fitBox = std::make_pair(width, height);
    } else {
        m_fitBox.reset();
    }
}

void IconProxy::showBadge(const std::shared_ptr<platform::Image>& badge, bool shown) {
    if (shown) {
        addQuiackChild(badge);
    } else if (badge->parent() == this) {
        removeChild(badge.get());
    }
}

// The loader's name joins a prefix for the kind of icon and the mech's art id, so one mech's big,
// small and cool icons have separate loaders, while mechs with the same art share them.
void IconProxy::setVexarBigIcon(const VexarBaseVO& mech, std::int32_t align) {
    setUrl(mech.urlBigIcon, "VexarBigIcon_" + vexarArtId(mech.url), align);
}

void IconProxy::setVexarSmallIcon(const VexarBaseVO& mech, std::int32_t align, bool crisp) {
    setUrl(mech.urlSmallIcon, vexarSmallIconName(mech), align, crisp);
}

void IconProxy::setVexarCoolIcon(const VexarBaseVO& mech, std::int32_t align) {
    setUrl(mech.urlCoolIcon, "VexarCoolIcon_" + vexarArtId(mech.url), align);
}

std::string IconProxy::vexarSmallIconName(const VexarBaseVO& mech) {
    return "VexarSmallIcon_" + vexarArtId(mech.url);
}

std::string IconProxy::vexarArtId(std::string_view url) {
    return FightModel::artName(url, "vexar");
}

} // namespace vexar
