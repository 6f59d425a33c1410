/*
 * Draws a title row from two stacked skins and a label that are built once and then switched.
 * commitData puts the record's name in the label, and commitSelection swaps the skins and the
 * label's colour.
 */
#include "uis/arena/TitleItemRenderer.h"

#include "global/GlobalConfig.h"
#include "models/vo/TitleVO.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/MySwf.h"

namespace vexar {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t YELLOW = 0xFFE000;
constexpr double LABEL_SIZE = 24;

// The three western languages share one named font, and the others take the fallback font of
// MySwf.
std::string labelFont() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es" ? "Arial Rounded MT Bold"
                                                                    : MySwf::fallbackFont();
}

// Both skins get the full row size, so swapping them leaves the row's outline unchanged.
std::shared_ptr<platform::Scale9Image> skin(platform::LayoutLibrary& layout, const char* symbol) {
    auto image = layout.createS9Image(symbol);
    image->setSize(TitleItemRenderer::ROW_WIDTH, TitleItemRenderer::ROW_HEIGHT);
    return image;
}

} // namespace

TitleItemRenderer::TitleItemRenderer(platform::LayoutLibrary& arenaLayout) {
    m_skin = skin(arenaLayout, "s9_arena_item");
    addQuiackChild(m_skin);
    m_selectedSkin = skin(arenaLayout, "s9_arena_itemsel");
    // The row starts out unselected, matching the white label below.
    m_selectedSkin->setVisible(false);
    addQuiackChild(m_selectedSkin);
    m_label =
        std::make_shared<platform::TextField>(ROW_WIDTH, ROW_HEIGHT, "", labelFont(), LABEL_SIZE, WHITE);
    m_label->setHAlign(platform::HAlign::Center);
    m_label->setVAlign(platform::VAlign::Center);
    m_label->setName("txtname");
    m_label->setTouchable(false);
    addQuiackChild(m_label);
}

void TitleItemRenderer::commitData() {
    const auto shown = record();
    // A row without a record is hidden, and its text is emptied so that no earlier name lingers.
    setVisible(shown != nullptr);
    m_label->setText(shown ? shown->name : std::string());
}

void TitleItemRenderer::commitSelection() {
    // The two conditions are opposites, so exactly one skin shows.
    m_skin->setVisible(!isSelected());
    m_selectedSkin->setVisible(isSelected());
    m_label->setColour(isSelected() ? YELLOW : WHITE);
}

} // namespace vexar
