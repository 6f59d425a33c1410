// A picture that is not drawn in a layout (mech, pilot, item, equipment, skill and talent icons,
// busts, mech art, currency pictures): a container that loads one texture by location under a
// loader name and shows it when the load completes, optionally with a fragment badge or an
// upgrade badge. The loader name is the cache key: every loader the proxies make lives in the
// loader group "icongroup", made when missing, and a later request under a name the loader queue
// knows reuses that loader and its texture, whatever location it was made with.
//
// The textures belong to the loaders: each is filed in the shared texture store when its loader
// first completes and removed when the loader is unloaded (the fight screen and quitting dispose
// "icongroup" whole). A failed load shows nothing and reports nothing; the next request under its
// name loads it again. Features make proxies or borrow them from the object pool, which calls
// clear() when one comes back; paged swipe lists give their pooled pages back.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/signal/Connection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class FileLoader;
}

namespace vexar {

class VexarBaseVO;

class IconProxy : public platform::Sprite {
public:
    static constexpr std::int32_t TOP_LEFT = 1;
    // The picture stands on the container's origin: pictures of different heights share a base line.
    static constexpr std::int32_t BOTTOM_LEFT = 2;
    static constexpr const char* ICON_GROUP = "icongroup";

    // With a location, starts a request as setUrl does.
    explicit IconProxy(const std::string& url = {}, const std::string& name = {},
                       std::int32_t align = TOP_LEFT, bool crisp = false, bool upgrade = false);
    ~IconProxy() override;

    // Hides the picture shown and requests the location under the loader name, with the alignment
    // and the badges the new picture shows with. A name the loader queue holds is shown from that
    // loader, at once when it has completed. A content-server location ("http://...res/...?ver=")
    // is loaded from where the launcher now has that resource. A request without a name is logged
    // and loads nothing.
    void setUrl(const std::string& url, const std::string& name, std::int32_t align = TOP_LEFT,
                bool crisp = false, bool upgrade = false);
    // Requests the mech's big picture, under the loader name "VexarBigIcon_" and its art id.
    void setVexarBigIcon(const VexarBaseVO& mech, std::int32_t align = TOP_LEFT);
    // Requests the mech's small picture, under its loader name (vexarSmallIconName).
    void setVexarSmallIcon(const VexarBaseVO& mech, std::int32_t align = TOP_LEFT, bool crisp = false);
    // Requests the mech's cool picture, under the loader name "VexarCoolIcon_" and its art id.
    void setVexarCoolIcon(const VexarBaseVO& mech, std::int32_t align = TOP_LEFT);
    // Fits every later picture into a box of that size at the container's origin: a larger one is
    // scaled down to fit, and each is centred in the box. The alignment does not apply to it.
    void fitInto(double width, double height);
    // Whether the picture shows with the upgrade badge.
    bool upgrade() const { return _bUpgrade; }
    // Stops waiting for the request (cancelling its load when no other proxy waits for it), forgets
    // it and hides the picture.
    void clear();
    void dispose() override;

    // The art id of a mech's picture paths, which its loader names carry ("VexarSmallIcon_" + id):
    // the first "vexar" followed by digits in the path; empty when there is none.
    static std::string vexarArtId(std::string_view url);
    // The loader name of the mech's small picture: "VexarSmallIcon_" and its art id.
    static std::string vexarSmallIconName(const VexarBaseVO& mech);

protected:
    // Shows the texture of the completed request.
    virtual void onComplete();

    // The picture; made at the first completion and reused for every later picture.
    std::shared_ptr<platform::Image> _image;
    std::shared_ptr<platform::FileLoader> _textureLoader;
    std::shared_ptr<platform::Image> _imgCrisp;
    std::shared_ptr<platform::Image> _imgUpgrade;
    std::int32_t _align = TOP_LEFT;
    bool _bCrisp = false;
    bool _bUpgrade = false;

private:
    void stopWaiting();
    static void cancelUnwatched(const std::shared_ptr<platform::FileLoader>& loader);
    void showBadge(const std::shared_ptr<platform::Image>& badge, bool shown);
    std::shared_ptr<platform::FileLoader> loaderFor(const std::string& url, const std::string& name) const;

    platform::ScopedConnection m_completion;
    // The box of fitInto; none while the picture shows at its own size.
    std::optional<std::pair<double, double>> m_fitBox;
};

} // namespace vexar
