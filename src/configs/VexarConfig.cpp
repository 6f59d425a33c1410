/*
 * Joins two tables into the mech records: the art rows are read first into a temporary map, then
 * each mech row looks up its art by id and turns it into resource locations. Skills and advance
 * plans are linked from their own tables, which must be injected before load() runs. Mechs that
 * belong to a series are also noted for the mech book, whose lists are copied from them when first
 * asked for. Review mode swaps the art and effect names but takes the same path through the code.
 */
#include "configs/VexarConfig.h"

#include "configs/AdvancePlanConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"

#include <algorithm>

namespace vexar {
namespace {

std::string effectName(std::int32_t number) {
    return "effect" + GlobalFunction::patchIntStr(number, 4);
}

// Store-review mode shows neutral art by quality; a quality outside 1 to 5 takes the nearest.
std::string reviewArt(std::uint32_t quality) {
    // Clamping comes before the addition, which keeps the last digit within 5 to 9: quality 3
    // gives "vexar997", 0 gives "vexar995" and 8 gives "vexar999".
    return "vexar99" + std::to_string(std::clamp<std::uint32_t>(quality, 1, 5) + 4);
}

} // namespace

VexarConfig::VexarConfig() : ConfigReader("VexarConfig") {}

void VexarConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_skillConfig);
    injector.inject(m_advancePlanConfig);
}

// The rows live only as long as load() needs them; what remains of them is the locations written
// into the mechs.
VexarConfig::ArtRows VexarConfig::readArt() {
    ArtRows rows;
    readKeyedRows(ART_LOADER, "vexar", "id", [&](const TableRow& row) {
        const std::uint32_t id = row.uint32("id");
        Art art;
        if (GlobalConfig::g_bForAudit) {
            // Every mech gets the same four effects here, whatever its row says.
            art = {"", "effect0002", "effect1001", "effect0003", "effect1004"};
        } else {
            art.normal = effectName(row.int32("normaleff"));
            art.normalHurt = effectName(row.int32("normalhurteff"));
            art.skill = effectName(row.int32("skilleff"));
            art.skillHurt = effectName(row.int32("skillhurteff"));
        }
        // Set after the branch, since the review assignment replaces the whole struct and would
        // blank a base stored earlier. In review mode setLocations() passes over this base and
        // picks the art by quality.
        art.base = row.text("url");
        fileRow(rows, id, std::move(art));
    });
    return rows;
}

void VexarConfig::load() {
    const ArtRows artRows = readArt();
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const OwnedAttributeName preferAttribute(localisedAttribute("prefer"));
    readKeyedRows(LOADER, "vexar", "id", [&](const TableRow& row) {
        auto vexar = std::make_shared<VexarBaseVO>();
        vexar->id = row.uint32("id");
        // The table's name is used only when reviewName() returns no value.
        vexar->name = reviewName("機體", "机体", vexar->id).value_or(std::string(row.text(nameAttribute)));
        vexar->prefer = row.text(preferAttribute);
        vexar->series = row.uint32("series");
        vexar->quality = row.uint32("quality");
        vexar->skill = m_skillConfig->getSkill(row.uint32("skillId"));
        vexar->slotNum = row.uint32("slotNum");
        vexar->kind = row.uint32("kind");
        vexar->attackType = row.int32("attackType");
        vexar->baseMaxHP = row.int32("baseMaxHp");
        vexar->hpGrowth = row.real("hpLvGrowth");
        vexar->baseAtk = row.int32("baseAtk");
        vexar->atkLvGrowth = row.real("atkLvGrowth");
        vexar->baseNearDef = row.int32("baseNearDef");
        vexar->nearDefLvGrowth = row.real("nearDefLvGrowth");
        vexar->baseFarDef = row.int32("baseFarDef");
        vexar->farDefLvGrowth = row.real("farDefLvGrowth");
        vexar->baseSpeed = row.int32("basespeed");
        vexar->speedLvGrowth = row.real("speedLvGrowth");
        vexar->baseHit = row.int32("baseHitRate");
        vexar->baseCrit = row.int32("baseCritRate");
        vexar->baseAntiCrit = row.int32("baseAntiCrit");
        vexar->baseDodge = row.int32("baseDodgeRate");
        vexar->baseExp = row.int32("baseExp");
        vexar->maxAdvLv = row.int32("maxAdvanceLv");
        vexar->sell = row.int32("sell");
        vexar->advancePlan = m_advancePlanConfig->getAdvanceByID(row.int32("advancePlan"));
        // Runs after quality has been read, because the review art depends on it. A mech without
        // an art row is still filed; its locations are just not set here.
        if (const Art* art = artRows.find(vexar->id)) {
            setLocations(*vexar, *art);
        }
        // Series 0 keeps a mech out of the book. copySeries() relies on this, as it subtracts 1
        // from the series to get a list index. The pointer is added before the record is moved
        // into the dictionary below, which would leave it null.
        if (vexar->series != 0) {
            m_inBook.push_back(vexar);
        }
        fileRow(m_dict, vexar->id, std::move(vexar));
    });
}

// Each location is the base plus an ending, passed through getUrl(): the base "vexar001" gives
// "res/vexar/vexar001_big.atf" for the big icon. Every effect takes two files of one name, the
// .xatf and its .bytes layout.
void VexarConfig::setLocations(VexarBaseVO& vexar, const Art& art) const {
    const std::string base =
        joined({"res/vexar/", GlobalConfig::g_bForAudit ? reviewArt(vexar.quality) : art.base});
    vexar.urlBigIcon = getUrl(joined({base, "_big.atf"}));
    vexar.urlCoolIcon = getUrl(joined({base, "_cool.atf"}));
    vexar.urlSmallIcon = getUrl(joined({base, "_small.png"}));
    vexar.url = getUrl(joined({base, ".xatf"}));
    vexar.urlLayout = getUrl(joined({base, ".bytes"}));
    vexar.urlNormalEff = getUrl(joined({"res/effects/", art.normal, ".xatf"}));
    vexar.urlNormalEffLayout = getUrl(joined({"res/effects/", art.normal, ".bytes"}));
    vexar.urlNormalHurtEff = getUrl(joined({"res/effects/", art.normalHurt, ".xatf"}));
    vexar.urlNormalHurtEffLayout = getUrl(joined({"res/effects/", art.normalHurt, ".bytes"}));
    vexar.urlSkillEff = getUrl(joined({"res/effects/", art.skill, ".xatf"}));
    vexar.urlSkillEffLayout = getUrl(joined({"res/effects/", art.skill, ".bytes"}));
    vexar.urlSkillHurtEff = getUrl(joined({"res/effects/", art.skillHurt, ".xatf"}));
    vexar.urlSkillHurtEffLayout = getUrl(joined({"res/effects/", art.skillHurt, ".bytes"}));
}

// The optional records whether the copy was made, so lists that came out empty are not built
// again. Nothing resets it: a call before load() would leave the book empty for good.
const std::array<VexarConfig::SeriesList, VexarConfig::SERIES_COUNT>& VexarConfig::vecSeries() const {
    if (!m_vecSeries) {
        copySeries();
    }
    return *m_vecSeries;
}

// Works on a const object because m_vecSeries is mutable; emplace() starts with four empty lists.
void VexarConfig::copySeries() const {
    auto& lists = m_vecSeries.emplace();
    for (const std::shared_ptr<VexarBaseVO>& vexar : m_inBook) {
        // Series 1 goes to list 0 and series 4 to list 3; a series of 7 is held at 4 and joins
        // list 3 too.
        const std::size_t list = std::min<std::size_t>(vexar->series, SERIES_COUNT) - 1;
        // The book gets objects of its own, so the sort below and changes to a copy's own fields
        // leave the order of m_inBook and the shared records alone.
        lists[list].push_back(std::make_shared<VexarVO>(vexar.get()));
    }
    // The comparison has to be strict: mechs of equal quality must compare false both ways, or the
    // sort has no valid order to work with. Qualities 3, 5, 3 come out as 5 and then the two 3s as
    // they stood, which std::sort would not promise.
    const auto higherQualityFirst = [](const std::shared_ptr<VexarVO>& a, const std::shared_ptr<VexarVO>& b) {
        return a->quality > b->quality;
    };
    for (SeriesList& series : lists) {
        std::stable_sort(series.begin(), series.end(), higherQualityFirst);
    }
}

std::shared_ptr<VexarBaseVO> VexarConfig::getVexar(std::uint32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
