// The drawing order of everything the client shows: four named layers and two further ones on
// the root view, the stack of windows on the user-interface layer and its modal rules. A modal
// window sits on the modal layer above the dim picture (or above a hidden window layer), keeps
// touches from the windows below and cannot be covered by a window that is not modal. One is
// made at start-up on GameRoot and filed in the object container; window openers, closers and
// mediators use it.
//
// Order of the root's children, bottom to top: scene layer, user-interface layer, dim layer,
// modal layer, system-information layer, mask layer. On a stage 1136 wide every layer but the
// dim picture sits 88 to the right, so the 960-wide design is centred, and the dim picture
// covers the whole stage from x = -88.
//
// Windows reach their mediators through the ordinary add and remove of the display tree; the
// manager moves views that are already attached with the quick add, which announces nothing,
// so a window hidden for reuse keeps its mediator.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

namespace vexar {

// How addView shows a view on the user-interface layer: modal (on the modal layer, the windows
// below taking no touches) and, for a modal view, hiding the windows below instead of dimming
// them. Full-screen windows are {.modal = true}, dialogs {.modal = true, .hideOthers = false}.
// Other layers ignore both.
struct AddViewOptions {
    bool modal = false;
    bool hideOthers = true;
};

// How removeView and removeAll close a view: kept attached and hidden for reuse (its mediator
// stays bound), or detached and, with release, disposed.
struct RemoveViewOptions {
    bool keepHidden = false;
    bool release = false;
};

class TQViewManager {
public:
    static constexpr int SCENE_LAYER = 0;
    static constexpr int UI_LAYER = 1;
    static constexpr int SYSINFO_LAYER = 2;
    static constexpr int MASK_LAYER = 3;

    // One window on the stack of the user-interface layer: modal when it was added as modal,
    // bhide when it was added hiding the others.
    struct ViewRecord {
        std::shared_ptr<platform::DisplayObject> view;
        bool modal = false;
        bool bhide = false;
    };

    // Builds the layers on the root at once; the root owns them from then on and the manager
    // keeps no hold of it (the root's owner holds the manager). The dim picture is the common layout's scale-9
    // picture "s9_wait_bg"; it is sized to the stage here. stageWidth is the display engine's
    // stage width, 960 or 1136.
    TQViewManager(platform::DisplayObjectContainer& root, std::shared_ptr<platform::DisplayObject> dimPicture,
                  double stageWidth);
    TQViewManager(const TQViewManager&) = delete;
    TQViewManager& operator=(const TQViewManager&) = delete;

    // The fight's layout library while a fight is shown; released by removeAll of any layer
    // but the user-interface layer.
    std::shared_ptr<void> fightSwf;

    // Shows a view on a layer. Only the user-interface layer keeps a stack and honours the
    // options; a view that is not modal is refused while the top is modal.
    void addView(const std::shared_ptr<platform::DisplayObject>& view, int layer = UI_LAYER,
                 AddViewOptions options = {});
    // Closes a view. A view that is not on the stack (or, on another layer, not a child of it)
    // is left alone; on another layer keepHidden does not apply.
    void removeView(const std::shared_ptr<platform::DisplayObject>& view, int layer,
                    RemoveViewOptions options = {});
    // Empties a layer; on a layer other than the user-interface layer keepHidden does not apply.
    void removeAll(int layer, RemoveViewOptions options = {});

    // The first child of the layer (and then, for the user-interface layer, of the modal layer)
    // whose class is exactly View; a class derived from it does not match.
    template <typename View> std::shared_ptr<View> getView(int layer = UI_LAYER) const {
        return std::static_pointer_cast<View>(getView(typeid(View), layer));
    }
    std::shared_ptr<platform::DisplayObject> getView(std::type_index viewClass, int layer = UI_LAYER) const;

    // The layer with that index, or nullptr (logged) for an index that names none.
    std::shared_ptr<platform::Sprite> layer(int index) const;
    const std::shared_ptr<platform::Sprite>& dimLayer() const { return m_maskLayer; }
    const std::shared_ptr<platform::Sprite>& modalLayer() const { return m_layerModal; }
    const std::shared_ptr<platform::DisplayObject>& dimPicture() const { return m_dimPicture; }
    // Bottom first.
    const std::vector<ViewRecord>& stackView() const { return m_stackView; }
    // Whether the view stands on the window stack of the UI layer.
    bool isStacked(const platform::DisplayObject& view) const;

private:
    bool isLayer(int index, const char* operation) const;
    ViewRecord* findRecord(const platform::DisplayObject* view);
    void placeView(const std::shared_ptr<platform::DisplayObject>& view, platform::Sprite& into);
    void showModal(const ViewRecord& record);
    // A dialog that dims rather than hides shows the window layer again; the windows that a
    // full-screen window further up the stack covers are hidden under it then, and come back
    // when the window layer is hidden again or no full-screen window stands above them.
    void hideWindowsUnderFullScreen();
    void removeFromStack(const std::shared_ptr<platform::DisplayObject>& view, RemoveViewOptions options);
    void emptyStack(RemoveViewOptions options);
    void emptyLayer(platform::Sprite& layer, bool release);

    std::array<std::shared_ptr<platform::Sprite>, 4> m_vecLayer;
    // The dim layer (not the mask layer of MASK_LAYER, which holds the wait window).
    std::shared_ptr<platform::Sprite> m_maskLayer;
    std::shared_ptr<platform::Sprite> m_layerModal;
    std::shared_ptr<platform::DisplayObject> m_dimPicture;
    std::vector<ViewRecord> m_stackView;
    // The stacked windows hidden because a full-screen window stands above them.
    std::vector<std::shared_ptr<platform::DisplayObject>> m_coveredViews;
};

} // namespace vexar
