// One row of a topic list (the help pages, the announcement board): the layout's
// "spr_direct_item" showing the record's name, with its "select" mark visible on the selected
// row only. Record is a topic record with a name and a bSelect flag.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/RecordItemRenderer.h"

#include <memory>
#include <string>

namespace vexar {

template <typename Record> class TopicItemRenderer : public RecordItemRenderer<Record> {
public:
    // With a font, the name is drawn in it rather than in the layout's.
    TopicItemRenderer(platform::LayoutLibrary& layout, const std::string& font) {
        m_item = layout.createSprite("spr_direct_item");
        m_item->setName("item");
        this->addQuiackChild(m_item);
        const LayoutParts parts(m_item, "TopicItemRenderer");
        m_txtName = parts.find<platform::TextField>("txtname");
        m_select = parts.find<platform::DisplayObject>("select");
        if (m_txtName) {
            m_txtName->setAutoScale(true);
            if (!font.empty()) {
                m_txtName->setFontName(font);
            }
        }
    }

protected:
    void commitData() override {
        const auto shown = this->record();
        this->setVisible(shown != nullptr);
        if (!shown) {
            return;
        }
        if (m_txtName) {
            m_txtName->setText(shown->name);
        }
        if (m_select) {
            m_select->setVisible(shown->bSelect);
        }
    }

private:
    std::shared_ptr<platform::Sprite> m_item;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::DisplayObject> m_select;
};

} // namespace vexar
