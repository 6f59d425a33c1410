/*
 * Keeps a queue of alerts whose front is the one on screen. show() appends and draws only when
 * nothing was up; a tap or answerWithLastButton() leads to answer(), which removes the front,
 * draws the next alert or clears the stage, and last runs the callback. One stage serves every
 * alert, its children rebuilt each time, and m_present is told of it at each drawing and given
 * null when the queue runs empty.
 */
#include "app/WindowAlertBox.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr const char* FONT = "微软雅黑";
constexpr double DIM_ALPHA = 0.5;
constexpr double BORDER = 3;
constexpr double PADDING = 30;
constexpr double TITLE_TOP = 16;
constexpr double TITLE_HEIGHT = 36;
constexpr double TITLE_SIZE = 26;
constexpr double TEXT_SIZE = 22;
constexpr double BUTTON_GAP = 40;
constexpr double CAPTION_SIZE = 22;
constexpr std::uint32_t DIM_COLOUR = 0x000000;
constexpr std::uint32_t FRAME_COLOUR = 0xF7DC6F;
constexpr std::uint32_t PANEL_COLOUR = 0x1B2A49;
constexpr std::uint32_t TITLE_COLOUR = 0xF7DC6F;
constexpr std::uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr std::uint32_t BUTTON_COLOUR = 0x2E86C1;
constexpr std::uint32_t BUTTON_DOWN_COLOUR = 0x1F618D;

std::shared_ptr<platform::Quad> rectangle(double x, double y, double width, double height, std::uint32_t colour,
                                          double alpha = 1) {
    auto quad = std::make_shared<platform::Quad>(width, height, colour);
    quad->setPosition(x, y);
    quad->setAlpha(alpha);
    return quad;
}

// Makes one complete face of a button, caption included; drawFront() needs two for each button,
// alike but for the colour.
std::shared_ptr<platform::Sprite> buttonSkin(const std::string& caption, std::uint32_t colour) {
    auto skin = std::make_shared<platform::Sprite>();
    skin->addChild(rectangle(0, 0, WindowAlertBox::BUTTON_WIDTH, WindowAlertBox::BUTTON_HEIGHT, colour));
    auto text = std::make_shared<platform::TextField>(WindowAlertBox::BUTTON_WIDTH, WindowAlertBox::BUTTON_HEIGHT,
                                                      caption, FONT, CAPTION_SIZE, TEXT_COLOUR);
    text->setHAlign(platform::HAlign::Center);
    text->setVAlign(platform::VAlign::Center);
    text->setAutoScale(true);
    skin->addChild(text);
    return skin;
}

} // namespace

WindowAlertBox::WindowAlertBox(platform::ScreenSize screen, std::function<void(platform::Stage*)> present)
    : m_stage(std::make_shared<platform::Stage>(screen.width, screen.height)), m_present(std::move(present)) {}

// m_present was handed a raw pointer, so it is given null before the stage member goes. Alerts
// still queued are dropped without their callbacks being run.
WindowAlertBox::~WindowAlertBox() {
    if (showing() && m_present) {
        m_present(nullptr);
    }
}

void WindowAlertBox::show(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) {
    m_queue.push_back({alert, std::move(onClose)});
    // A size of 1 means the queue was empty before; a longer one is left for answer() to draw
    // from.
    if (m_queue.size() == 1) {
        drawFront();
    }
}

void WindowAlertBox::answerWithLastButton() {
    if (showing()) {
        const auto buttons = static_cast<std::int32_t>(m_queue.front().alert.buttons.size());
        // Three buttons give index 2; an alert with none gives 0 rather than -1.
        answer(std::max(buttons - 1, 0));
    }
}

// The box stands centred; a text longer than one line makes it taller.
void WindowAlertBox::drawFront() {
    m_stage->removeChildren();
    const platform::NativeAlert& alert = m_queue.front().alert;
    const double screenWidth = m_stage->stageWidth();
    const double screenHeight = m_stage->stageHeight();
    m_stage->addChild(rectangle(0, 0, screenWidth, screenHeight, DIM_COLOUR, DIM_ALPHA));

    const double textWidth = WIDTH - 2 * PADDING;
    // Made before the box, because the height it grows to decides how tall the box is.
    auto text = std::make_shared<platform::TextField>(textWidth, TEXT_SIZE, alert.text, FONT, TEXT_SIZE, TEXT_COLOUR);
    text->setHAlign(platform::HAlign::Center);
    text->setAutoSize(platform::TextAutoSize::Vertical);
    const double textTop = TITLE_TOP + TITLE_HEIGHT + PADDING;
    // The text starts at 16 + 36 + 30 = 82, so the box needs 192 plus the text's height: a text of
    // up to 48 keeps the minimum of 240, one of 100 gives 292.
    const double height = std::max(MIN_HEIGHT, textTop + text->height() + 2 * PADDING + BUTTON_HEIGHT);

    auto box = std::make_shared<platform::Sprite>();
    box->setName(BOX_NAME);
    // On a 960 by 640 screen a box of the minimum height stands at 245, 200. Everything added to
    // it below is placed relative to that corner.
    box->setPosition((screenWidth - WIDTH) / 2, (screenHeight - height) / 2);
    box->addChild(rectangle(0, 0, WIDTH, height, FRAME_COLOUR));
    box->addChild(rectangle(BORDER, BORDER, WIDTH - 2 * BORDER, height - 2 * BORDER, PANEL_COLOUR));
    auto title = std::make_shared<platform::TextField>(WIDTH, TITLE_HEIGHT, alert.title, FONT, TITLE_SIZE, TITLE_COLOUR);
    title->setPosition(0, TITLE_TOP);
    title->setHAlign(platform::HAlign::Center);
    title->setVAlign(platform::VAlign::Center);
    box->addChild(title);
    text->setPosition(PADDING, textTop);
    box->addChild(text);

    const auto count = static_cast<double>(alert.buttons.size());
    // Two buttons take 2 * 130 + 40 = 300 and so start at 85 and 255; three take 470, the box's
    // whole width. The maximum keeps a row without buttons from getting a negative gap.
    const double rowWidth = count * BUTTON_WIDTH + std::max(count - 1, 0.0) * BUTTON_GAP;
    for (std::size_t index = 0; index < alert.buttons.size(); ++index) {
        const std::string& caption = alert.buttons[index];
        auto button = std::make_shared<platform::Button>(buttonSkin(caption, BUTTON_COLOUR),
                                                         buttonSkin(caption, BUTTON_DOWN_COLOUR));
        button->setName("btn" + std::to_string(index));
        button->setPosition((WIDTH - rowWidth) / 2 + static_cast<double>(index) * (BUTTON_WIDTH + BUTTON_GAP),
                            height - PADDING - BUTTON_HEIGHT);
        button->triggered.add(
            [this, index](platform::Button&) { answer(static_cast<std::int32_t>(index)); });
        box->addChild(button);
    }
    m_stage->addChild(box);
    if (m_present) {
        m_present(m_stage.get());
    }
}

// The next alert is put up before the answer runs, so an answer that asks again waits its turn.
void WindowAlertBox::answer(std::int32_t button) {
    // Moved out first, because pop_front() destroys the queue's entry while its callback is still
    // to be run.
    Asked answered = std::move(m_queue.front());
    m_queue.pop_front();
    if (showing()) {
        drawFront();
    } else {
        m_stage->removeChildren();
        if (m_present) {
            m_present(nullptr);
        }
    }
    // The callback may be empty, and calling an empty std::function throws.
    if (answered.onClose) {
        answered.onClose(button);
    }
}

} // namespace vexar
