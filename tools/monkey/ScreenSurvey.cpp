/*
 * Reads the display tree in one depth-first pass that does two jobs at once: it mixes what each
 * visible object shows into the signature and collects the controls a tap would reach. The open
 * windows and the wait window are then looked up apart from that pass, through the view manager's
 * layers and the window cache. Nothing is kept between surveys, so two screens are compared by
 * their signatures alone.
 */
#include "monkey/ScreenSurvey.h"

#include "platform/container/TypeName.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/num/Number.h"
#include "platform/ui/TextInput.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/WaitWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <functional>
#include <typeindex>

namespace vexar::monkey {
namespace {

constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

// The multiplication after each XOR makes the order of the values count, so the same objects in
// another order give another signature. Overflow simply wraps, as the type is unsigned.
void mix(std::uint64_t& signature, std::uint64_t value) {
    signature ^= value;
    signature *= FNV_PRIME;
}

// std::hash promises equal results only within one run of the program, so signatures must not be
// stored or compared across runs.
void mixText(std::uint64_t& signature, const std::string& text) {
    mix(signature, std::hash<std::string>{}(text));
}

// The bounds count as 32-bit integers: a movement that leaves all four of them the same is no
// change of the signature.
void mixPlace(std::uint64_t& signature, const platform::Rect& bounds) {
    for (const double value : {bounds.x, bounds.y, bounds.width, bounds.height}) {
        mix(signature, platform::num::toUint32(value));
    }
}

// A listener on an ancestor does not make an object a control; it has to listen itself or be a
// text input.
bool isControl(platform::DisplayObject& object) {
    return dynamic_cast<platform::TextInput*>(&object) != nullptr ||
           object.hasEventListener(platform::TouchEvent::TOUCH);
}

class Walk {
public:
    Walk(platform::Stage& stage, ScreenSurvey& survey) : m_stage(stage), m_survey(survey) {}

    void visitChildren(const platform::DisplayObjectContainer& container) {
        for (const auto& child : container.children()) {
            visit(child);
        }
    }

private:
    // A hidden object returns before anything is mixed, and its children with it, so showing or
    // hiding it changes the signature.
    void visit(const std::shared_ptr<platform::DisplayObject>& object) {
        if (!object->visible()) {
            return;
        }
        std::uint64_t& signature = m_survey.signature;
        mixText(signature, platform::readableTypeName(typeid(*object)));
        mixText(signature, object->name());
        if (const auto* field = dynamic_cast<const platform::TextField*>(object.get())) {
            mixText(signature, field->text());
        }
        if (const auto* input = dynamic_cast<const platform::TextInput*>(object.get())) {
            mixText(signature, input->text());
        }
        // These bounds are used as stage coordinates: offer compares their centre with the stage's
        // size and hit-tests it.
        const platform::Rect bounds = object->getBounds(nullptr);
        mixPlace(signature, bounds);
        if (object->touchable() && isControl(*object)) {
            offer(object, bounds);
        }
        // A button is hit as a whole, and its pressed skin is no change of the screen.
        if (dynamic_cast<const platform::Button*>(object.get()) != nullptr) {
            // The button itself was mixed and offered above, so this return has to stay below
            // those steps; its children are neither mixed nor offered.
            return;
        }
        if (const auto* container = object->asContainer()) {
            visitChildren(*container);
        }
    }

    void offer(const std::shared_ptr<platform::DisplayObject>& object, const platform::Rect& bounds) {
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        // The far edges are excluded. A control at x -20 and 60 wide has its centre at 10 and
        // passes; at x -40 the centre is -10 and it is left out.
        const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x < m_stage.stageWidth() &&
                              centre.y < m_stage.stageHeight();
        if (onScreen && tapReaches(*object, centre)) {
            const bool textInput = dynamic_cast<platform::TextInput*>(object.get()) != nullptr;
            m_survey.controls.push_back({object, centre, textInput});
        }
    }

    // Whether a tap at the centre reaches the object: the hit is the object or lies inside it.
    bool tapReaches(platform::DisplayObject& object, platform::Point centre) {
        const auto hit = m_stage.hitTest(centre);
        return hit && (hit.get() == &object || hit->isInside(object));
    }

    platform::Stage& m_stage;
    ScreenSurvey& m_survey;
};

// Looks only at the direct children of each layer, so a window nested in another view is not
// listed, and a class open twice is listed twice.
void listWindows(const TQViewManager& views, std::vector<std::string>& windows) {
    std::vector<std::shared_ptr<platform::Sprite>> layers;
    for (int index = TQViewManager::SCENE_LAYER; index <= TQViewManager::MASK_LAYER; ++index) {
        layers.push_back(views.layer(index));
        if (index == TQViewManager::UI_LAYER) {
            // The modal layer is fetched separately and placed right after the UI layer, which
            // keeps the list in order from bottom to top.
            layers.push_back(views.modalLayer());
        }
    }
    for (const auto& layer : layers) {
        if (!layer) {
            continue;
        }
        for (const auto& view : layer->children()) {
            if (view->visible() && dynamic_cast<const BaseWnd*>(view.get()) != nullptr) {
                windows.push_back(platform::readableTypeName(typeid(*view)));
            }
        }
    }
}

// A cached wait window may be off the stage or hidden, so its existence alone does not mean that
// an answer is awaited.
bool waitWindowShows() {
    const auto wait = cachedWindow<WaitWnd>();
    return wait && wait->stage() != nullptr && wait->visible();
}

} // namespace

ScreenSurvey ScreenSurvey::of(platform::Stage& stage, const TQViewManager& views) {
    ScreenSurvey survey;
    // Has to be set before the walk, which mixes into it; from the default 0, mixing in a zero
    // would leave no trace.
    survey.signature = FNV_OFFSET;
    Walk(stage, survey).visitChildren(stage);
    listWindows(views, survey.windows);
    survey.waitingForAnswer = waitWindowShows();
    return survey;
}

// Unnamed ancestors are skipped, so different objects can share a path. The climb ends at the
// stage, or at a null parent for an object that is not on it.
std::string ScreenSurvey::pathOf(const platform::DisplayObject& object) {
    std::string path = object.name().empty() ? platform::readableTypeName(typeid(object)) : object.name();
    for (const platform::DisplayObjectContainer* parent = object.parent();
         parent != nullptr && dynamic_cast<const platform::Stage*>(parent) == nullptr; parent = parent->parent()) {
        if (!parent->name().empty()) {
            path = parent->name() + "/" + path;
        }
    }
    return path;
}

} // namespace vexar::monkey
