/*
 * Reads one shared record per pilot row, fills in its portrait paths and then prepares the default
 * pilot. The default pilot comes last because makeDefaultPilot looks for rows 1999 and 1101, which
 * must already be filed. Names and pictures depend on global settings and are worked out once,
 * during load.
 */
#include "configs/PilotConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "models/vo/PilotVO.h"
#include "platform/log/Log.h"

#include <array>
#include <string_view>

namespace vexar {
namespace {

// The neutral portraits of store-review mode, chosen by id modulo 6.
constexpr std::array<std::string_view, 6> kReviewPictures = {"1101", "1201", "1996", "1997", "1998", "1999"};

std::string defaultPilotName() {
    if (GlobalConfig::g_language == "cn_s") {
        return "驾驶员";
    }
    if (GlobalConfig::g_language == "cn_t") {
        return "駕駛員";
    }
    // Languages other than the two Chinese ones get an empty name.
    return {};
}

} // namespace

PilotConfig::PilotConfig() : ConfigReader("PilotConfig") {}

void PilotConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const bool read = readKeyedRows(LOADER, "pilot", "pilotId", [&](const TableRow& row) {
        auto pilot = std::make_shared<PilotBaseVO>();
        pilot->id = row.int32("pilotId");
        // A name from reviewName wins; the table's localised name is used only when it gives none.
        pilot->name = reviewName("機師", "机师", pilot->id).value_or(std::string(row.text(nameAttribute)));
        pilot->baseAgile = row.int32("baseAgile");
        pilot->baseFight = row.int32("baseFight");
        pilot->baseShot = row.int32("baseShot");
        pilot->edition = row.text("edition");
        pilot->maxTalent = row.int32("maxTalent");
        pilot->pilotRank = row.int32("pilotRank");
        pilot->series = row.int32("series");
        pilot->cost = row.int32("cost");
        pilot->sellSee = row.int32("sellSee");
        setPictures(*pilot);
        fileRow(m_dict, pilot->id, std::move(pilot));
    });
    // If the table was not read, m_defaultPilot stays null and the warning in makeDefaultPilot is
    // not logged.
    if (!read) {
        return;
    }
    makeDefaultPilot();
}

std::string PilotConfig::pictureOf(std::int32_t id) {
    if (GlobalConfig::g_bForAudit) {
        // A non-negative remainder, so a negative id still picks a picture.
        const std::int32_t index = (id % 6 + 6) % 6;
        // Id 8 gives index 2, picture "1996"; id -1 gives (-1 + 6) % 6 = 5, picture "1999".
        return std::string(kReviewPictures[static_cast<std::size_t>(index)]);
    }
    // The test is on the id alone, so pilot 1999 shows the pictures of 1101 even when the table
    // has a row for it.
    if (id == DEFAULT_PILOT_ID) {
        return std::to_string(DEFAULT_PILOT_MODEL_ID);
    }
    return GlobalFunction::patchIntStr(id, 3);
}

void PilotConfig::setPictures(PilotBaseVO& pilot) const {
    const std::string picture = pictureOf(pilot.id);
    pilot.url = getUrl(joined({"res/pilot/pilot", picture, ".png"}));
    pilot.urlBust = getUrl(joined({"res/pilot/bust/bust", picture, ".png"}));
    pilot.urlCool = getUrl(joined({"res/pilot/cool/pilotcool", picture, ".png"}));
}

void PilotConfig::makeDefaultPilot() {
    std::shared_ptr<PilotBaseVO> pilot = getPilotByID(DEFAULT_PILOT_ID);
    if (!pilot) {
        const std::shared_ptr<PilotBaseVO> model = getPilotByID(DEFAULT_PILOT_MODEL_ID);
        if (!model) {
            platform::logWarning(
                "table \"pilotconf\" has neither pilot 1999 nor pilot 1101; slots without a pilot "
                "of the player's stay without one");
            return;
        }
        // A copy, so the new id and name leave pilot 1101's own record untouched; its attributes
        // and picture paths come along.
        pilot = std::make_shared<PilotBaseVO>(*model);
        pilot->id = DEFAULT_PILOT_ID;
        pilot->name = defaultPilotName();
        // Filed like a table row, so getPilotByID finds the made pilot too.
        m_dict[DEFAULT_PILOT_ID] = pilot;
    }
    m_defaultPilot = std::make_shared<PilotVO>(pilot.get());
}

std::shared_ptr<PilotBaseVO> PilotConfig::getPilotByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
