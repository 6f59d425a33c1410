// The mech picker: the full-screen window in which another feature has the player choose one of
// the owned mechs (a material to absorb, a pair to train, a mech for a troop position, a mech for
// a pilot to drive), four cards to a page. Each card has a view button (the preview), a change
// button (the choice, captioned for the mode) and a pilot button (on-battle: the pilot roster).
// The request's mode chooses what is listed and what a click means; every click carries the
// record of the card's mech or pair, so a re-sort of the lists cannot change which one is meant.
// Cached as "AllMSForAbsorbWnd"; ShowAllMSCMD opens and fills it.
#pragma once

#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/WithReturnWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class MSItem;
class MSPickerPages;
class MSes;
class MySwf;
class VexarVO;
class VexarWithPilotVO;

class AllMSForAbsorbWnd : public WithReturnWnd {
public:
    // A card's view button: the preview's request.
    static constexpr ClickKind<ViewMSParam> CLICK_VIEW{"CLICK_VIEW"};
    // A card's change button, with the request and the choice written into it.
    static constexpr ClickKind<ShowAllMSParam> CLICK_CHANGE{"CLICK_CHANGE"};
    static constexpr ClickKind<ShowAllMSParam> CLICK_TRAINING{"CLICK_TRAINING"};
    static constexpr ClickKind<ShowAllMSParam> CLICK_DRIVE{"CLICK_DRIVE"};
    static constexpr ClickKind<ShowAllMSParam> ABSORB_CHANGE{"ABSORB_CHANGE"};
    // A card's pilot button (on-battle): the mech a pilot is to be put into.
    static constexpr ClickKind<ShowAllPilotParam> CLICK_PILOT{"CLICK_PILOT"};

    // One entry of the mode's list: the mech and the pair that holds it (or none).
    struct Entry {
        std::shared_ptr<VexarVO> mech;
        std::shared_ptr<VexarWithPilotVO> pair;
    };

    AllMSForAbsorbWnd();

    // Keeps the request and shows the current page of its mode's list, slid in with the swipe
    // pane's append mode; a request without a player, or for the hangar, is ignored.
    void setData(const ShowAllMSParam& request, std::int32_t mode = 0);
    const std::string& btnName() const { return m_request.btn; }
    const ShowAllMSParam& data() const { return m_request; }

    // The mode's list: absorb, the owned mechs a material may be chosen from; training, every
    // pair; on-battle and drive, every owned mech.
    static std::vector<Entry> entriesOf(const ShowAllMSParam& request);
    // The absorb candidates: the owned mechs other than silver mechs, the absorbing mech, the
    // materials chosen and the members of either troop.
    static std::vector<std::shared_ptr<VexarVO>> absorbCandidates(const ShowAllMSParam& request);

    std::int32_t currentPage() const;
    std::int32_t pageCount() const;
    // The page on show, or nullptr before the first setData.
    std::shared_ptr<MSes> currentCards() const;
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fillCard(MSItem& card, std::size_t entry);
    void setChangeButton(MSItem& card, const Entry& entry) const;
    // The pair at the position the on-battle mode fills, or none.
    std::shared_ptr<VexarWithPilotVO> servedPair() const;
    void viewClicked(const std::shared_ptr<ClickVO>& click, const Entry& entry);
    void changeClicked(const std::shared_ptr<ClickVO>& click, const Entry& entry);

    ShowAllMSParam m_request;
    std::vector<Entry> m_entries;
    // The entries on the page on show, by card.
    std::vector<Entry> m_shown;
    std::shared_ptr<MSPickerPages> m_pages;
};

} // namespace vexar
