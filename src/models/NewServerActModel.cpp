/*
 * Loads the activity table into shared objects that stand both in an ordered list and in a map by
 * id, so a change made through one is seen through the other. The tables must be injected before
 * load, which dereferences them to read the rewards. Later updates walk the list and alter the
 * objects in place, without adding or removing rows.
 */
#include "models/NewServerActModel.h"

#include "configs/BoundedRewards.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "global/GlobalConfig.h"
#include "models/vo/NewServerActVO.h"
#include "platform/container/Injector.h"
#include "platform/ui/ListCollection.h"

namespace vexar {
namespace {

// The name's attribute: the western editions have their own, every other edition the plain one.
const char* nameAttribute(const std::string& language) {
    if (language == "en") {
        return "enname";
    }
    if (language == "de") {
        return "gename";
    }
    if (language == "es") {
        return "esname";
    }
    // Both "cn_s" and "cn_t" end here, as does an unknown language, so a name attribute is always
    // chosen; infoAttribute answers null instead.
    return "name";
}

// The description's attribute; none for a language without one.
const char* infoAttribute(const std::string& language) {
    if (language == "cn_s") {
        return "txt";
    }
    if (language == "cn_t") {
        return "twTxt";
    }
    if (language == "en") {
        return "enTxt";
    }
    if (language == "de") {
        return "geTxt";
    }
    if (language == "es") {
        return "esTxt";
    }
    return nullptr;
}

} // namespace

// The list exists from construction because quitGame and the walks use it without a null test;
// before load they simply find it empty.
NewServerActModel::NewServerActModel()
    : ConfigReader("NewServerActModel"), lstAct(std::make_shared<platform::ListCollection>()) {}

void NewServerActModel::injectTables(platform::Injector& injector) {
    injector.inject(m_itemConfig);
    injector.inject(m_vexarConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_crispConfig);
    injector.inject(m_pilotConfig);
}

void NewServerActModel::load() {
    // Built once and shared by all rows. Four tables are dereferenced here and must not be null,
    // while the crisp table is passed as a plain pointer.
    const BoundedRewards rewards(BoundedRewards::Bounds::ItemsAndFragments,
                                 {*m_vexarConfig, *m_pilotConfig, *m_equipConfig, *m_itemConfig, m_crispConfig.get()});
    // The language is read once per load, so a later change of it leaves the loaded names and
    // descriptions as they are.
    const std::string& language = GlobalConfig::g_language;
    const AttributeName name(nameAttribute(language));
    const char* info = infoAttribute(language);
    readRows(LOADER, "activity", [&](const TableRow& row) {
        auto activity = std::make_shared<NewServerActVO>();
        activity->id = row.uint32("id");
        activity->name = std::string(row.text(name));
        if (info) {
            activity->info = std::string(row.text(AttributeName(info)));
        }
        activity->type = row.int32("type");
        activity->param = row.int32("param");
        activity->totalNum = row.int32("totalnum");
        activity->gold = row.int32("gold");
        activity->silver = row.int32("silver");
        activity->awardItem = rewards.read(row.text("item"));
        activity->overTime = std::string(row.text("overtime"));
        // Both rows of a repeated id are listed; the lookup gives the later one.
        m_dict[activity->id] = activity;
        // The move empties activity, so it has to follow the map's copy; the list and the map then
        // own the same object.
        lstAct->addItem(std::move(activity));
    });
}

std::shared_ptr<NewServerActVO> NewServerActModel::getActivityByID(std::int64_t id) const { return lookup(m_dict, id); }

void NewServerActModel::updateOverTime(const std::string& overTime) {
    // activities() returns a new vector but the same objects, so the write reaches the list and
    // the map. Unlike updateCount, this does not call updateItemAt.
    for (const auto& activity : activities()) {
        activity->overTime = overTime;
    }
}

std::vector<std::shared_ptr<NewServerActVO>> NewServerActModel::activities() const {
    std::vector<std::shared_ptr<NewServerActVO>> listed;
    for (std::int32_t at = 0; at < lstAct->length(); ++at) {
        // The first test covers an item that is not of this type, the second a null pointer.
        // Skipped items leave no gap, so a position in the result equals the list position only
        // when nothing was skipped.
        if (const auto* activity = lstAct->itemAs<std::shared_ptr<NewServerActVO>>(at); activity && *activity) {
            listed.push_back(*activity);
        }
    }
    return listed;
}

// Walks the list because the map knows only the later row of a repeated id. With rows 7, 7 and 9,
// updateCount(7, 3) changes the first two and returns 2; an unknown id returns 0.
std::int32_t NewServerActModel::updateCount(std::int64_t id, std::int32_t count) {
    std::int32_t changed = 0;
    for (std::int32_t at = 0; at < lstAct->length(); ++at) {
        const auto* activity = lstAct->itemAs<std::shared_ptr<NewServerActVO>>(at);
        if (activity && *activity && (*activity)->id == id) {
            (*activity)->countAwarded = count;
            // Comes after the count is stored, so whatever reacts to the update reads the new
            // value.
            lstAct->updateItemAt(at);
            ++changed;
        }
    }
    return changed;
}

void NewServerActModel::quitGame() {
    for (std::int32_t at = 0; at < lstAct->length(); ++at) {
        const auto* activity = lstAct->itemAs<std::shared_ptr<NewServerActVO>>(at);
        if (activity && *activity) {
            (*activity)->countAwarded = 0;
            (*activity)->bFinish = false;
            (*activity)->bSelect = false;
        }
    }
}

} // namespace vexar
