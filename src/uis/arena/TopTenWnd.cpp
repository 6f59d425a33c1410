/*
 * Builds the dialog once and refills it from data. The constructor lays the background, the
 * ranking sprite and the close button, and looks up each row's parts by name in that sprite. Rows
 * start hidden, and setData shows, hides and fills them by array index, so it can be called again
 * on the same window.
 */
#include "uis/arena/TopTenWnd.h"

#include "global/GlobalString.h"
#include "models/vo/RankInfoVO.h"
#include "models/vo/TitleVO.h"
#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr const char* ARENA_LAYOUT = "arenalayout";
constexpr double CLOSE_X = 600;
constexpr double CLOSE_Y = 4;

} // namespace

// The parts are cast to their common base so that one loop can serve button and texts. A part that
// the lookup did not find is null and is skipped. The method can be const because it changes the
// objects pointed to, not the pointers.
void TopTenWnd::RankItem::setVisible(bool visible) const {
    for (const std::shared_ptr<platform::DisplayObject>& part :
         {std::static_pointer_cast<platform::DisplayObject>(btnItem),
          std::static_pointer_cast<platform::DisplayObject>(txtRank),
          std::static_pointer_cast<platform::DisplayObject>(txtName),
          std::static_pointer_cast<platform::DisplayObject>(txtLevel),
          std::static_pointer_cast<platform::DisplayObject>(txtTitle)}) {
        if (part) {
            part->setVisible(visible);
        }
    }
}

TopTenWnd::TopTenWnd() {
    setPosition((DesignSize::kDesignWidth - WIDTH) / 2, (DesignSize::kDesignHeight - HEIGHT) / 2);
    _swf = createSwf(ARENA_LAYOUT);
    const auto background = s_commSwf().createS9Image("s9_alert_bg");
    background->setSize(WIDTH, HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    const auto list = _swf->createSprite(getResName("spr_ranklist"));
    addQuiackChild(list);
    const auto& helper = SwfHelper::getInstance();
    // The names in the sprite count from 1 and the array from 0: row 0 takes "btnitem1" and row 9
    // takes "btnitem10".
    for (std::size_t row = 0; row < ROWS; ++row) {
        const std::string digit = std::to_string(row + 1);
        RankItem& item = m_items[row];
        item.btnItem = helper.configBtnHandler(list, "btnitem" + digit, clickListener());
        item.txtLevel = helper.getTextFieldByName(list, "txtlevel" + digit, false);
        item.txtName = helper.getTextFieldByName(list, "txtname" + digit);
        item.txtRank = helper.getTextFieldByName(list, "txtrank" + digit, false);
        item.txtTitle = helper.getTextFieldByName(list, "txttitle" + digit, false);
        // The texts take no touches, so one lying over the row's button cannot catch its tap.
        for (const auto& field : {item.txtLevel, item.txtName, item.txtRank, item.txtTitle}) {
            if (field) {
                field->setTouchable(false);
            }
        }
        item.setVisible(false);
    }
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(CLOSE_X, CLOSE_Y);
    close->triggered.add(clickListener());
    addQuiackChild(close);
}

// Visibility is set for null rows too, so a row filled by an earlier call disappears when its new
// entry is empty; its old texts stay in the hidden fields. A player without a title gets
// GlobalString::NONE.
void TopTenWnd::setData(const std::array<std::shared_ptr<RankInfoVO>, ROWS>& rows) {
    for (std::size_t index = 0; index < ROWS; ++index) {
        const auto& row = rows[index];
        const RankItem& item = m_items[index];
        item.setVisible(row != nullptr);
        if (!row) {
            continue;
        }
        setText(item.txtLevel, std::to_string(row->level));
        setText(item.txtName, row->name);
        setText(item.txtRank, std::to_string(row->rank));
        setText(item.txtTitle, row->title ? row->title->name : GlobalString::NONE);
    }
}

} // namespace vexar
