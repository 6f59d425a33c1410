// The arena's top ten, a dialog over the arena: for each of ten rows the rank, the player's name,
// level and title; rows without a player are hidden. Made anew for each opening by ShowTopTenCMD
// and disposed when closed.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>

namespace platform {
class Button;
class TextField;
} // namespace platform

namespace vexar {

class RankInfoVO;

class TopTenWnd : public BaseWnd {
public:
    static constexpr std::size_t ROWS = 10;
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 560;

    // One row's button and texts, shown together.
    struct RankItem {
        std::shared_ptr<platform::Button> btnItem;
        std::shared_ptr<platform::TextField> txtRank;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::TextField> txtLevel;
        std::shared_ptr<platform::TextField> txtTitle;
        void setVisible(bool visible) const;
    };

    TopTenWnd();

    void setData(const std::array<std::shared_ptr<RankInfoVO>, ROWS>& rows);

private:
    std::array<RankItem, ROWS> m_items;
};

} // namespace vexar
