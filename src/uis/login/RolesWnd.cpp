/*
 * Shows a list of roles as rows, keeps at most one selected and hands the confirmed one on.
 * setData rebuilds the rows and preselects the role whose id the local store remembers. A tapped
 * row sends a bubbling event that the window catches and answers by moving m_selected, which the
 * confirm button then reads, stores and raises.
 */
#include "uis/login/RolesWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "login/RoleVO.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "tqfw/util/Cookie.h"
#include "uis/common/DesignSize.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/login/RoleItemUI.h"

#include <nlohmann/json.hpp>

namespace vexar {
namespace {

constexpr double SCROLL_X = 36;
constexpr double SCROLL_Y = 60;

Cookie localStore() {
    return Cookie(std::string(Cookie::DEFAULT_NAME), 0);
}

} // namespace

RolesWnd::RolesWnd()
    : m_scroll(std::make_shared<platform::ScrollContainer>(juggler(), SCROLL_WIDTH, SCROLL_HEIGHT)) {
    const auto frame = s_commSwf().createSprite(getResName("spr_roles"));
    addQuiackChild(frame);
    m_btnOk = LayoutParts(frame, "RolesWnd").find<platform::Button>("btnsimbut");
    if (m_btnOk) {
        // clickHandler waits for "btnok", so the button is renamed from its layout name.
        m_btnOk->setName("btnok");
        SwfHelper::getInstance().setCaption(*m_btnOk, GlobalString::BTNNAME_OK);
        m_btnOk->triggered.add(clickListener());
    }
    m_scroll->setName("scroll");
    m_scroll->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    m_scroll->setPosition(SCROLL_X, SCROLL_Y);
    addQuiackChild(m_scroll);
    // Only the frame is measured, not the scroll area: on the 960 x 640 design screen a frame of
    // 760 x 560 would put the window at (100, 40).
    const platform::Rect bounds = frame->getBounds(frame.get());
    setPosition((DesignSize::kDesignWidth - bounds.width) / 2,
                (DesignSize::kDesignHeight - bounds.height) / 2);
    addEventListener(RoleItemUI::ROLE_ITEM_CLICK, [this](const platform::Event& event) {
        if (const auto* role = event.as(RoleItemUI::ROLE_ITEM_CLICK)) {
            onRoleItemClick(*role);
        }
    });
}

void RolesWnd::setData(const RoleVO::List& roles) {
    // Dropped before the old rows go, so that select() does not touch a row of the previous list.
    m_selected.reset();
    const auto last = lastChosenRole();
    for (const auto& row : m_rows) {
        row->removeFromParent(true);
    }
    m_rows.clear();
    const auto& content = m_scroll->content();
    for (const auto& role : roles) {
        if (!role) {
            platform::logWarning("RolesWnd: a role list with an empty role; it is left out");
            continue;
        }
        const std::size_t index = m_rows.size();
        auto row = std::make_shared<RoleItemUI>(role);
        row->setPosition(COLUMN_STEP * static_cast<double>(index % 2), LINE_STEP * static_cast<double>(index / 2));
        // An empty last equals no id, so nothing is selected on a first visit. If several roles
        // share the id, each gets the mark and the last of them keeps the selection.
        if (role->nroledbid == last) {
            select(row);
            row->showLast(true);
        }
        content->addQuiackChild(row);
        m_rows.push_back(std::move(row));
    }
    m_scroll->scrollToPosition(0, 0);
}

// Reads the object {"data": id} that clickHandler writes; a record of another shape counts as
// none.
std::optional<std::int32_t> RolesWnd::lastChosenRole() {
    const auto record = localStore().get(LAST_SERVER_KEY);
    if (!record || !record->is_object()) {
        return std::nullopt;
    }
    const auto data = record->find("data");
    if (data == record->end() || !data->is_number()) {
        return std::nullopt;
    }
    return platform::num::toInt32(data->get<double>());
}

std::shared_ptr<RoleVO> RolesWnd::selectedRole() const {
    return m_selected ? m_selected->role() : nullptr;
}

void RolesWnd::onRoleItemClick(const std::shared_ptr<RoleVO>& role) {
    for (const auto& row : m_rows) {
        // Compares the pointers, not the ids: a row sends the very role object it holds.
        if (row->role() == role) {
            select(row);
            return;
        }
    }
}

// The row must not be null. The old highlight goes off first, so selecting the same row again
// leaves it lit.
void RolesWnd::select(const std::shared_ptr<RoleItemUI>& row) {
    if (m_selected) {
        m_selected->bSelect(false);
    }
    m_selected = row;
    m_selected->bSelect(true);
}

void RolesWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName != "btnok" || !m_selected) {
        return;
    }
    const auto role = m_selected->role();
    // Stored before the click is raised, so the choice is remembered whatever the login then
    // brings.
    localStore().put(LAST_SERVER_KEY, nlohmann::json{{"data", role->nroledbid}});
    dispatchClick(click, LOGIN_ROLE, role);
}

} // namespace vexar
