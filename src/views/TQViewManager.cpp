/*
 * Keeps a stack of windows and turns each change to it into three display settings: which layer a
 * window hangs on, whether the window layer takes touches, and whether that layer or the dim layer
 * shows. addView and removeFromStack settle the stack first, set these for the new top, then call
 * hideWindowsUnderFullScreen, which relies on both being settled. Layers other than UI_LAYER
 * bypass the stack and are plain containers. Removing a view can run handlers that call back into
 * the manager, so state read before a removal is copied or looked up again after it.
 */
#include "views/TQViewManager.h"

#include "platform/log/Log.h"
#include "uis/common/DesignSize.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <typeinfo>

namespace vexar {
namespace {

// Indexed by the layer constants, so the order here must match SCENE_LAYER (0) to MASK_LAYER (3).
constexpr const char* kLayerNames[] = {"SCENE_LAYER", "UI_LAYER", "SYSINFO_LAYER", "MASK_LAYER"};

std::shared_ptr<platform::Sprite> makeLayer(const char* name) {
    auto layer = std::make_shared<platform::Sprite>();
    layer->setName(name);
    return layer;
}

std::shared_ptr<platform::DisplayObject> firstOfClass(const platform::DisplayObjectContainer& layer,
                                                      std::type_index viewClass) {
    for (const auto& child : layer.children()) {
        // typeid of the dereferenced object gives its dynamic class; typeid of the pointer would
        // give the same type for every child.
        if (const auto& view = *child; std::type_index(typeid(view)) == viewClass) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

TQViewManager::TQViewManager(platform::DisplayObjectContainer& root,
                             std::shared_ptr<platform::DisplayObject> dimPicture, double stageWidth)
    : m_maskLayer(makeLayer("dimLayer")), m_layerModal(makeLayer("modalLayer")),
      m_dimPicture(std::move(dimPicture)) {
    // The placeholder keeps the pointer non-null, since the sizing below and later users
    // dereference it unchecked.
    if (!m_dimPicture) {
        platform::logWarning("TQViewManager: no dim picture given; the dim layer stays empty");
        m_dimPicture = std::make_shared<platform::Sprite>();
    }
    for (int index = SCENE_LAYER; index <= MASK_LAYER; ++index) {
        m_vecLayer[static_cast<std::size_t>(index)] = makeLayer(kLayerNames[index]);
        root.addQuiackChild(m_vecLayer[static_cast<std::size_t>(index)]);
    }
    m_maskLayer->setTouchable(false);
    m_dimPicture->setTouchable(false);
    m_dimPicture->setWidth(DesignSize::kDesignWidth);
    m_dimPicture->setHeight(DesignSize::kDesignHeight);
    m_maskLayer->addQuiackChild(m_dimPicture);
    // The indexes count on the root having been empty. The four layers stand at 0 to 3; inserting
    // at 2 and then at 3 puts the dim and modal layers directly above the window layer and pushes
    // the other two up to 4 and 5.
    root.addQuiackChildAt(m_maskLayer, 2);
    root.addQuiackChildAt(m_layerModal, 3);
    m_vecLayer[SCENE_LAYER]->setTouchable(false);

    if (stageWidth == DesignSize::kWideStageWidth) {
        m_dimPicture->setWidth(DesignSize::kWideStageWidth);
        // The picture's negative offset cancels its layer's shift: 88 - 88 = 0, so it starts at
        // the root's left edge while the layers' other content moves right.
        m_dimPicture->setX(-DesignSize::kWideShift);
        m_maskLayer->setX(DesignSize::kWideShift);
        m_layerModal->setX(DesignSize::kWideShift);
        for (const auto& layer : m_vecLayer) {
            layer->setX(DesignSize::kWideShift);
        }
    }
}

bool TQViewManager::isLayer(int index, const char* operation) const {
    if (index >= SCENE_LAYER && index <= MASK_LAYER) {
        return true;
    }
    platform::logError(std::string("TQViewManager.") + operation + ": there is no layer " +
                       std::to_string(index));
    return false;
}

std::shared_ptr<platform::Sprite> TQViewManager::layer(int index) const {
    return isLayer(index, "layer") ? m_vecLayer[static_cast<std::size_t>(index)] : nullptr;
}

// Searches from the top down. The pointer goes into the vector and is valid only until the stack
// next grows or shrinks.
TQViewManager::ViewRecord* TQViewManager::findRecord(const platform::DisplayObject* view) {
    const auto found = std::find_if(m_stackView.rbegin(), m_stackView.rend(),
                                    [view](const ViewRecord& record) { return record.view.get() == view; });
    return found == m_stackView.rend() ? nullptr : &*found;
}

void TQViewManager::placeView(const std::shared_ptr<platform::DisplayObject>& view, platform::Sprite& into) {
    // Only a view without a parent is attached with the ordinary add, which announces it to its
    // mediator; one that is attached already is moved without a second announcement.
    if (view->parent() != nullptr) {
        into.addQuiackChild(view);
    } else {
        into.addChild(view);
    }
}

void TQViewManager::addView(const std::shared_ptr<platform::DisplayObject>& view, int layer,
                            AddViewOptions options) {
    if (!view) {
        platform::logWarning("TQViewManager.addView: no view given");
        return;
    }
    if (!isLayer(layer, "addView")) {
        return;
    }
    platform::Sprite& uiLayer = *m_vecLayer[UI_LAYER];
    if (layer != UI_LAYER) {
        m_vecLayer[static_cast<std::size_t>(layer)]->addChild(view);
        return;
    }
    // The modal layer shows just the top modal window. When a second one opens, the first moves
    // down to the window layer, where the dim picture covers it or it is hidden with that layer.
    if (!m_stackView.empty() && m_stackView.back().modal) {
        if (!options.modal) {
            platform::logError("Can not add the view, because the last view is a modal view.");
            return;
        }
        uiLayer.addQuiackChild(m_stackView.back().view);
    }
    // A view already stacked gets no second record; its place and its flags stay those of the
    // first call.
    if (findRecord(view.get()) == nullptr) {
        m_stackView.push_back({view, options.modal, options.hideOthers});
    }
    uiLayer.setTouchable(true);
    if (!options.modal) {
        placeView(view, uiLayer);
        view->setVisible(true);
        return;
    }
    placeView(view, *m_layerModal);
    view->setVisible(true);
    uiLayer.setTouchable(false);
    if (options.hideOthers) {
        uiLayer.setVisible(false);
    } else {
        m_maskLayer->setVisible(true);
        uiLayer.setVisible(true);
    }
    // Needed when a dialog D opens over a full-screen window F that covers a plain window A. F
    // moves to the window layer, which becomes visible again for D, and A would show around or
    // through F unless hidden on its own.
    hideWindowsUnderFullScreen();
}

void TQViewManager::removeView(const std::shared_ptr<platform::DisplayObject>& view, int layer,
                               RemoveViewOptions options) {
    if (!view || !isLayer(layer, "removeView")) {
        return;
    }
    if (layer == UI_LAYER) {
        removeFromStack(view, options);
        return;
    }
    platform::Sprite& from = *m_vecLayer[static_cast<std::size_t>(layer)];
    if (view->parent() == &from) {
        from.removeChild(view.get(), options.release);
    }
}

void TQViewManager::removeFromStack(const std::shared_ptr<platform::DisplayObject>& view,
                                    RemoveViewOptions options) {
    ViewRecord* found = findRecord(view.get());
    if (found == nullptr) {
        return;
    }
    // Copied, together with wasTop, before the removal, because a handler that changes the stack
    // would leave the pointer dangling.
    const ViewRecord record = *found;
    const bool wasTop = found == &m_stackView.back();
    platform::Sprite& uiLayer = *m_vecLayer[UI_LAYER];
    if (options.keepHidden) {
        view->setVisible(false);
        uiLayer.addQuiackChild(view);
    } else {
        // The mediator hears of the removal here and may show or close windows itself, so the
        // record is looked up again afterwards.
        view->removeFromParent(options.release);
    }
    uiLayer.setTouchable(true);
    // Erased by view rather than by position, and before the covered windows are worked out, so
    // that a closed window is not made visible again there.
    std::erase_if(m_stackView, [&view](const ViewRecord& entry) { return entry.view == view; });

    // Closing a window below the top leaves the layers' visibility to the top window; only the
    // touch block lifted above has to be put back.
    if (!wasTop) {
        if (!m_stackView.empty() && m_stackView.back().modal) {
            uiLayer.setTouchable(false);
        }
        hideWindowsUnderFullScreen();
        return;
    }
    if (record.bhide) {
        uiLayer.setVisible(true);
        m_maskLayer->setVisible(false);
    } else if (record.modal) {
        m_maskLayer->setVisible(false);
    }
    // The window beneath was moved to the window layer when the closed one opened, so it has to
    // return to the modal layer and apply its own hiding or dimming.
    if (!m_stackView.empty() && m_stackView.back().modal) {
        showModal(m_stackView.back());
    }
    hideWindowsUnderFullScreen();
}

// Starts afresh each time: it first shows what the last call hid, then hides again what is still
// covered, so it can be called after any stack change.
void TQViewManager::hideWindowsUnderFullScreen() {
    for (const auto& covered : m_coveredViews) {
        // A window closed in the meantime but kept for reuse must stay hidden.
        if (isStacked(*covered)) {
            covered->setVisible(true);
        }
    }
    m_coveredViews.clear();
    // With the whole window layer hidden, no window on it needs hiding by itself.
    if (!m_vecLayer[UI_LAYER]->visible()) {
        return;
    }
    const auto fullScreen = std::find_if(m_stackView.rbegin(), m_stackView.rend(),
                                         [](const ViewRecord& record) { return record.modal && record.bhide; });
    if (fullScreen == m_stackView.rend()) {
        return;
    }
    // A window shown again keeps its old place on the stack but stands on the modal layer, above
    // the full-screen one; only the windows left on the window layer lie under it.
    for (auto below = std::next(fullScreen); below != m_stackView.rend(); ++below) {
        // Windows already invisible are not recorded, so the next call does not show a window that
        // something else had hidden.
        if (below->view->visible() && below->view->parent() == m_vecLayer[UI_LAYER].get()) {
            below->view->setVisible(false);
            m_coveredViews.push_back(below->view);
        }
    }
}

void TQViewManager::showModal(const ViewRecord& record) {
    platform::Sprite& uiLayer = *m_vecLayer[UI_LAYER];
    record.view->setVisible(true);
    // The quick add moves the window without announcing it again, as its mediator is still bound.
    m_layerModal->addQuiackChild(record.view);
    uiLayer.setTouchable(false);
    if (record.bhide) {
        uiLayer.setVisible(false);
    } else {
        m_maskLayer->setVisible(true);
    }
}

void TQViewManager::removeAll(int layer, RemoveViewOptions options) {
    if (!isLayer(layer, "removeAll")) {
        return;
    }
    platform::Sprite& emptied = *m_vecLayer[static_cast<std::size_t>(layer)];
    if (layer == UI_LAYER) {
        emptyStack(options);
    } else {
        emptyLayer(emptied, options.release);
    }
    // A modal window may have left the window layer hidden or deaf to touches; with the stack
    // empty nothing else would undo that.
    emptied.setVisible(true);
    emptied.setTouchable(true);
}

void TQViewManager::emptyStack(RemoveViewOptions options) {
    platform::Sprite& uiLayer = *m_vecLayer[UI_LAYER];
    // Removal handlers may change the stack; what was on it when the call began is emptied.
    const std::vector<ViewRecord> records = m_stackView;
    for (const ViewRecord& record : records) {
        if (options.keepHidden) {
            record.view->setVisible(false);
            // A window on the modal layer is moved back, so that hidden windows all wait on the
            // window layer.
            if (record.view->parent() != &uiLayer) {
                uiLayer.addQuiackChild(record.view);
            }
        } else if (record.view->parent() != nullptr) {
            record.view->removeFromParent(options.release);
        }
    }
    m_maskLayer->setVisible(false);
    m_stackView.clear();
    m_coveredViews.clear();
}

void TQViewManager::emptyLayer(platform::Sprite& layer, bool release) {
    layer.removeChildren(release);
    // The library's own objects go with it; the textures it used stay in the asset manager.
    fightSwf.reset();
}

std::shared_ptr<platform::DisplayObject> TQViewManager::getView(std::type_index viewClass, int layer) const {
    if (!isLayer(layer, "getView")) {
        return nullptr;
    }
    if (auto found = firstOfClass(*m_vecLayer[static_cast<std::size_t>(layer)], viewClass)) {
        return found;
    }
    // The top modal window hangs on the modal layer, so the window layer alone would miss it.
    // Windows kept hidden for reuse are found too; isStacked tells them from open ones.
    return layer == UI_LAYER ? firstOfClass(*m_layerModal, viewClass) : nullptr;
}

bool TQViewManager::isStacked(const platform::DisplayObject& view) const {
    return std::any_of(m_stackView.begin(), m_stackView.end(),
                       [&](const ViewRecord& record) { return record.view.get() == &view; });
}

} // namespace vexar
