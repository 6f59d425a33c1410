// One row of the mail box: a square background with the city layout's "spr_mail_item" on it,
// showing the mail's title, its date and its read or unread mark. Titles are shown as written.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>

namespace platform {
class DisplayObject;
class LayoutLibrary;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class MailVO;

class MailBoxListItemRenderer : public RecordItemRenderer<MailVO> {
public:
    static constexpr double ROW_WIDTH = 388;
    static constexpr double ROW_HEIGHT = 131;

    explicit MailBoxListItemRenderer(platform::LayoutLibrary& cityLayout);

    double rowHeight() const override { return ROW_HEIGHT; }

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::Sprite> m_item;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::DisplayObject> m_readed;
    std::shared_ptr<platform::DisplayObject> m_unread;
};

} // namespace vexar
