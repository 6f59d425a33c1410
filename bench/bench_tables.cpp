// Loading every table of the start-up chain from a generated set of about 20 MB of XML, against
// two floors over the same packed files, neither building records: inflating them as the client
// does (libdeflate, into buffers of the known sizes) and parsing them with pugixml ("ratio"), and
// inflating them the same way and only cutting the XML into its tokens, tags, attribute names and
// values, with a minimal tokeniser ("ratio_tokens").
// Both floors are measured in each round just before the loading; the fresh-process case measures
// each once in a child process forked before any table was read, so that none finds memory or
// caches left warm by another.
#include "configs/AdvanceConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CostConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ErrorConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/FateConfig.h"
#include "configs/ItemConfig.h"
#include "configs/ItemGroupConfig.h"
#include "configs/PilotConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TableSource.h"
#include "configs/TitleConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "configs/WordFilterConfig.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "tablepack/TablePack.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <libdeflate.h>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The long long parameter takes the int expressions used below and also comparisons such as level
// > 5, which widen to 1 or 0, so flags come out as digits.
std::string n(long long value) {
    return std::to_string(value);
}

// Table texts of the lengths the real tables have: a Chinese text of some characters, and a
// western one about two and a half times as long, both varying with the seed.
std::string chineseText(int characters, int seed) {
    // The 22 in the index below is the number of entries here; change the two together, or the
    // index runs past the array or leaves characters unused.
    static const char* const kCharacters[] = {"机", "体", "攻", "击", "防", "御", "生", "命",
                                              "速", "度", "技", "能", "提", "升", "敌", "方",
                                              "全", "部", "单", "位", "伤", "害"};
    std::string text;
    for (int i = 0; i < characters; ++i) {
        // The step 7 shares no factor with 22, so the text goes through all 22 characters before
        // one repeats: seed 0 takes entries 0, 7, 14, 21, 6 and so on. The seed must not be
        // negative, since % would then give a negative index.
        text += kCharacters[(seed + i * 7) % 22];
    }
    return text;
}

std::string westernText(int characters, int seed) {
    static const char* const kWords[] = {"attack ", "defence ", "raises ", "every ", "unit ",   "enemy ",
                                         "damage ", "speed ",   "for ",    "two ",   "rounds ", "the "};
    std::string text;
    // Length is checked before each word, not after, so the text ends on a whole word and may pass
    // the wanted length by up to seven bytes. It ends in a space, since each word carries its own.
    for (int i = 0; static_cast<int>(text.size()) < characters; ++i) {
        // 5 and 12 share no factor, so all twelve words come up before a repeat; seed 0 starts
        // "attack enemy rounds every ".
        text += kWords[(seed + i * 5) % 12];
    }
    return text;
}

// base="..." twBase="..." enBase="..." geBase="..." esBase="..." for a localised attribute.
std::string localised(const std::string& base, int characters, int seed) {
    std::string upper = base;
    // Plain ASCII arithmetic, so the base must be non-empty and start with a lowercase letter:
    // "name" becomes "Name", which gives twName, enName and the rest.
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    const std::string chinese = chineseText(characters, seed);
    // Integer division rounds down: 5 characters give 12 bytes of western text, 3 give 7.
    const int western = characters * 5 / 2;
    // The three western texts take neighbouring seeds so that they differ, while the first two
    // attributes share one Chinese text. The trailing space lets callers append the next attribute
    // directly. Nothing is escaped, which holds as long as the word lists contain no quotes,
    // ampersands or angle brackets.
    return base + "=\"" + chinese + "\" tw" + upper + "=\"" + chinese + "\" en" + upper + "=\"" +
           westernText(western, seed) + "\" ge" + upper + "=\"" + westernText(western, seed + 1) + "\" es" +
           upper + "=\"" + westernText(western, seed + 2) + "\" ";
}

// Holds the packed files by loader name together with the size of their texts before packing. It
// is filled once by the add functions below and then only read.
class TableSet {
public:
    // Each loader name is to be added once: a second call would replace the file, but the byte
    // count would still include both texts.
    void add(const std::string& loader, const std::string& xml) {
        m_xmlBytes += xml.size();
        // The floors give these packed bytes directly to libdeflate's zlib reader, so what is
        // stored has to be one zlib stream per file.
        m_files[loader] = vexar::TablePack::pack(xml);
    }
    const std::map<std::string, Bytes, std::less<>>& files() const { return m_files; }
    std::size_t xmlBytes() const { return m_xmlBytes; }

private:
    // The transparent comparison lets content() look up a string_view without building a string
    // for it.
    std::map<std::string, Bytes, std::less<>> m_files;
    std::size_t m_xmlBytes = 0;
};

// Writes five files of 1500 rows each. Ids run from 2001 to 3500 in each file, the range from
// which the fates below take their equipID.
void addEquipment(TableSet& set) {
    // One row per file: loader name, element name, name of the base value attribute, name of its
    // growth attribute, and any further attributes, which must end in a space if present.
    const char* kinds[][5] = {{"weaponconf", "weapon", "baseAtk", "atkStrGrowth", "attackType=\"1\" "},
                              {"mechanearconf", "mecha", "nearDefBace", "nearDefStrGrowth", ""},
                              {"mechafarconf", "mecha", "farDefBace", "farDefStrGrowth", ""},
                              {"powerconf", "power", "basespeed", "speedStrGrowth", ""},
                              {"energyconf", "energy", "baseHp", "hpStrGrowth", ""}};
    for (int kind = 0; kind < 5; ++kind) {
        std::string xml = "<root>";
        for (int i = 0; i < 1500; ++i) {
            // For i = 1234 this gives id 3235, quality 5, base value 54, growth 2.5, exAttr
            // "1,334|104,34|" and sellSilver 400. The first literal is wrapped in a std::string
            // because two character pointers cannot be joined with +.
            xml += std::string("<") + kinds[kind][1] + " id=\"" + n(2001 + i) + "\" " +
                   localised("name", 4, i) + "quality=\"" + n(1 + i % 5) + "\" " + kinds[kind][4] +
                   kinds[kind][2] + "=\"" + n(20 + i % 80) + "\" " + kinds[kind][3] + "=\"" + n(i % 7) +
                   ".5\" exAttr=\"1," + n(i % 900) + "|104," + n(i % 50) + "|\" sellSilver=\"" +
                   n(100 * (i % 30)) + "\"/>\n";
        }
        set.add(kinds[kind][0], xml + "</root>");
    }
}

void addItems(TableSet& set) {
    std::string art = "<root>";
    std::string items = "<root>";
    // Both files are written in one loop so that each id from 3001 to 9000 has a row in each.
    for (int i = 0; i < 6000; ++i) {
        const std::string id = n(3001 + i);
        art += "<item id=\"" + id + "\" url=\"res\\item\\item" + id + ".png\"/>\n";
        // The localised tips make up the largest part of a row: 45 characters twice in Chinese,
        // then about 112 bytes in each of three western languages.
        items += "<item id=\"" + id + "\" icon=\"icon" + id + "\" param=\"" + n(i % 100) + "\" param2=\"" +
                 n(i % 7) + "\" sell=\"" + n(i % 500) + "\" " + localised("name", 5, i) +
                 localised("brief", 12, i) + localised("tips", 45, i) + "type=\"" + n(i % 14) +
                 "\" quality=\"" + n(1 + i % 5) + "\"/>\n";
    }
    set.add("itemresconf", art + "</root>");
    set.add("itemconf", items + "</root>");
}

// Writes the one deeply nested file: 1000 skills with ten levels each, and in each level two items
// and three effects, so 30000 effect elements in all. The ids 1 to 1000 are those the skillId
// attribute in addMechs refers to.
void addSkills(TableSet& set) {
    std::string xml = "<root>";
    for (int i = 0; i < 1000; ++i) {
        xml += "<skill id=\"" + n(1 + i) + "\" " + localised("name", 4, i) + localised("txt", 40, i) +
               "maxsp=\"" + n(60 + i % 60) + "\">\n";
        for (int level = 0; level < 10; ++level) {
            // Level ids stay unique because a skill has fewer than 100 levels: the skill at i = 12
            // has levels 1200 to 1209. The item ids named here, 3001 to 3010 and 3100 to 3109,
            // exist in the item file.
            xml += "  <lv id=\"" + n(i * 100 + level) + "\" " + localised("txt", 24, i + level) +
                   ">\n    <lvUpItem><item id=\"" + n(3001 + level) + "\" num=\"" + n(level + 1) +
                   "\"/><item id=\"" + n(3100 + level) + "\" num=\"1\"/></lvUpItem>\n";
            for (int effect = 0; effect < 3; ++effect) {
                xml += "    <effect target=\"" + n(1 + effect % 2) + "\" type=\"" + n(effect) + "\" pos=\"" +
                       n(effect + 1) + "\" param=\"1." + n(level) + "\" round=\"" + n(1 + effect) + "\"/>\n";
            }
            xml += "  </lv>\n";
        }
        xml += "</skill>\n";
    }
    set.add("skillconf", xml + "</root>");
}

void addMechs(TableSet& set) {
    std::string art = "<root>";
    std::string mechs = "<root>";
    for (int i = 0; i < 2000; ++i) {
        const std::string id = n(1 + i);
        art += "<vexar id=\"" + id + "\" normaleff=\"" + n(i % 40) + "\" normalhurteff=\"" +
               n(1000 + i % 40) + "\" skilleff=\"" + n(i % 30) + "\" skillhurteff=\"" + n(1000 + i % 30) +
               "\" url=\"vexar" + id + "\"/>\n";
        // The references wrap round so that they stay within the other files: skillId within 1 to
        // 1000, so two rows share a skill, and advancePlan within 1 to 200, so ten rows share a
        // plan.
        mechs +=
            "<vexar id=\"" + id + "\" " + localised("name", 4, i) + localised("prefer", 14, i) + "series=\"" +
            n(i % 6) + "\" quality=\"" + n(1 + i % 5) + "\" skillId=\"" + n(1 + i % 1000) +
            "\" slotNum=\"5\" kind=\"1\" attackType=\"1\" baseMaxHp=\"600\" hpLvGrowth=\"30.5\" "
            "baseAtk=\"100\" atkLvGrowth=\"5.5\" baseNearDef=\"80\" nearDefLvGrowth=\"4\" baseFarDef=\"60\" "
            "farDefLvGrowth=\"3\" basespeed=\"50\" speedLvGrowth=\"1.5\" baseHitRate=\"50\" "
            "baseCritRate=\"20\" "
            "baseAntiCrit=\"10\" baseDodgeRate=\"15\" baseExp=\"100\" maxAdvanceLv=\"10\" sell=\"" +
            n(i * 10) + "\" advancePlan=\"" + n(1 + i % 200) + "\"/>\n";
    }
    set.add("vexarresconf", art + "</root>");
    set.add("vexarconf", mechs + "</root>");
}

void addAdvances(TableSet& set) {
    std::string steps = "<root>";
    for (int quality = 1; quality <= 5; ++quality) {
        for (int level = 1; level <= 10; ++level) {
            // One row for each pair of quality and level, 50 in all. Only the quality attribute
            // depends on the outer loop: level 3 has needLv 30, developRate 1500, cost
            // "3001,3|3002,6|", costVexar 1 and costSilver 15000 at all five qualities.
            steps += "<advance lv=\"" + n(level) + "\" needLv=\"" + n(level * 10) + "\" developRate=\"" +
                     n(level * 500) + "\" cost=\"3001," + n(level) + "|3002," + n(level * 2) +
                     "|\" costVexar=\"" + n(level % 2) + "\" costSilver=\"" + n(level * 5000) +
                     "\" quality=\"" + n(quality) + "\"/>\n";
        }
    }
    set.add("advanceconf", steps + "</root>");
    std::string bonuses = "<root>";
    for (int i = 0; i < 1000; ++i) {
        bonuses += "<advance id=\"" + n(1 + i) + "\" type=\"" + n(17 + i % 20) + "\" param=\"" + n(i % 900) +
                   "\" " + localised("name", 4, i) + localised("txt", 10, i) + "percentOrNum=\"" +
                   n(1 + i % 2) + "\" open=\"1\"/>\n";
    }
    set.add("advanceidconf", bonuses + "</root>");
    std::string plans = "<root>";
    for (int i = 0; i < 200; ++i) {
        std::string level;
        for (int step = 0; step < 10; ++step) {
            // The comma goes before each step but the first, so the list has none at its ends. The
            // modulo keeps the ids within the 1000 rows written above: plan 1 lists 1 to 10, plan
            // 100 lists 991 to 1000, and plan 101 starts at 1 again.
            level += (step ? "," : "") + n(1 + (i * 10 + step) % 1000);
        }
        plans += "<advanceplan id=\"" + n(1 + i) + "\" level=\"" + level + "\"/>\n";
    }
    set.add("advanceplanconf", plans + "</root>");
}

void addPeopleAndLinks(TableSet& set) {
    std::string pilots = "<root>";
    for (int i = 0; i < 2000; ++i) {
        pilots += "<pilot pilotId=\"" + n(1001 + i) + "\" " + localised("name", 3, i) + "baseAgile=\"" +
                  n(i % 90) + "\" baseFight=\"" + n(i % 80) + "\" baseShot=\"" + n(i % 70) +
                  "\" edition=\"A\" maxTalent=\"4\" pilotRank=\"" + n(1 + i % 5) + "\" series=\"" + n(i % 4) +
                  "\" cost=\"" + n(i * 10) + "\" sellSee=\"" + n(i % 100) + "\"/>\n";
    }
    set.add("pilotconf", pilots + "</root>");
    std::string fates = "<root>";
    for (int i = 0; i < 4000; ++i) {
        // The rows take turns in what they name besides their three vexarID entries: an equipID
        // when i % 3 is 0, a pilotID when it is 1, neither when it is 2. So i = 0 gives equipID
        // 2001, pilotID 0 and vexarID "1,8,14", and i = 1 gives equipID 0 and pilotID 1002.
        fates += "<fate id=\"" + n(1 + i) + "\" type=\"" + n(1 + i % 2) + "\" buffType=\"" + n(1 + i % 11) +
                 "\" param=\"" + n(100 + i % 900) + "\" equipID=\"" + n(i % 3 ? 0 : 2001 + i % 1500) +
                 "\" pilotID=\"" + n(i % 3 == 1 ? 1001 + i % 1500 : 0) + "\" vexarID=\"" + n(1 + i % 2000) +
                 "," + n(1 + (i + 7) % 2000) + "," + n(1 + (i + 13) % 2000) + "\"/>\n";
    }
    set.add("fateconf", fates + "</root>");
    std::string crisps = "<root>";
    for (int i = 0; i < 3000; ++i) {
        crisps += "<crisp id=\"" + n(6001 + i) + "\" toVexarId=\"" + n(1 + i) + "\" " +
                  localised("name", 6, i) + "quality=\"" + n(1 + i % 5) + "\" needNum=\"" + n(10 + i % 90) +
                  "\"/>\n";
    }
    set.add("crispconf", crisps + "</root>");
    std::string groups = "<root>";
    for (int i = 0; i < 500; ++i) {
        groups += "<group id=\"" + n(4001 + i) + "\" txt=\"礼包" + n(i) + "\">";
        for (int entry = 0; entry < 6; ++entry) {
            // Entries alternate between two ids: the first group holds 1, 3001, 1, 3001, 1, 3001
            // with params 1 to 6, so an id comes up three times within a group and only its param
            // tells the entries apart.
            groups += "<item id=\"" + n(entry % 2 ? 3001 + i : 1 + i) + "\" param=\"" + n(entry + 1) + "\"/>";
        }
        groups += "</group>\n";
    }
    set.add("groupconf", groups + "</root>");
}

void addLadders(TableSet& set) {
    std::string errors = "<root>";
    for (int i = 0; i < 1500; ++i) {
        errors += "<error id=\"" + n(i) + "\" " + localised("txt", 14, i) + "/>\n";
    }
    set.add("errorconfig", errors + "</root>");
    std::string costs = "<root>";
    for (int i = 0; i < 300; ++i) {
        // The one table here whose ids are words rather than numbers, COST_0 to COST_299.
        costs +=
            "<cost id=\"COST_" + n(i) + "\" type=\"" + n(1 + i % 3) + "\" count=\"" + n(i * 10) + "\"/>\n";
    }
    set.add("costconfig", costs + "</root>");
    std::string vips = "<root>";
    // Both ends count, so there are 16 rows, starting with level 0.
    for (int level = 0; level <= 15; ++level) {
        // The divisions round down, so values rise in steps: level 9 has trainOpen 3, washOpen 2
        // and floorTime 4, and both flags are 1.
        vips += "<vip level=\"" + n(level) + "\" pay=\"" + n(level * 1000) + "\" trainOpen=\"" +
                n(1 + level / 4) + "\" washOpen=\"" + n(1 + level / 6) + "\" inviteNum=\"" + n(level) +
                "\" " + localised("txt", 80, level) + "pressTime=\"" + n(level) + "\" dailyBattleNoCd=\"" +
                n(level > 5) + "\" dailyBattleTimes=\"" + n(3 + level) + "\" floorTime=\"" +
                n(1 + level / 3) + "\" autosignvip=\"" + n(level > 8) + "\"/>\n";
    }
    set.add("vipconf", vips + "</root>");
    std::string levels = "<root>";
    std::string mechLevels = "<root>";
    for (int level = 1; level <= 150; ++level) {
        // The largest product, 150 * 150 * 100 = 2250000, fits well within an int.
        levels += "<userLv lv=\"" + n(level) + "\" exp=\"" + n(level * level * 100) + "\"/>\n";
        mechLevels += "<vexarExp lv=\"" + n(level) + "\" C=\"" + n(level * level * 10) + "\" B=\"" +
                      n(level * level * 12) + "\" A=\"" + n(level * level * 15) + "\" S=\"" +
                      n(level * level * 20) + "\" SS=\"" + n(level * level * 25) + "\"/>\n";
    }
    set.add("userlvconf", levels + "</root>");
    set.add("vexarexpconf", mechLevels + "</root>");
    std::string titles = "<root>";
    for (int i = 0; i < 50; ++i) {
        titles += "<title id=\"" + n(1 + i) + "\" " + localised("name", 3, i) + "needHonor=\"" + n(i * 500) +
                  "\" salary=\"" + n(i * 100) + "\" giveVexar=\"" + n(i % 3 ? 0 : 1 + i) + "\" costMoney=\"" +
                  n(i * 50) + "\" buff=\"" + n(i * 20) + "\" buyNum=\"" + n(i % 4) + "\" tax=\"" + n(i % 10) +
                  "\"/>\n";
    }
    set.add("titleconf", titles + "</root>");
    std::string attrs = "<root>";
    // Two runs of types, 1 to 11 and 101 to 111; those above 100 get percentOrNumber 2. Types 1
    // and 104, which the equipment rows use in exAttr, are among them.
    for (int type :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}) {
        attrs += "<attr type=\"" + n(type) + "\" " + localised("name", 3, type) + "percentOrNumber=\"" +
                 n(type > 100 ? 2 : 1) + "\"/>\n";
    }
    set.add("exAttrconf", attrs + "</root>");
}

// The one file that is not XML: plain lines, each ended by a carriage return and a line feed. This
// is why inflateAnd treats its loader name apart.
void addWordList(TableSet& set) {
    std::string words;
    for (int i = 0; i < 3000; ++i) {
        words += "banned" + n(i) + "word\r\n";
    }
    set.add("wordfilterconf", words);
}

const TableSet& tableSet() {
    // Built on the first call and kept until the program ends, so the cases share one set and
    // references to it stay valid. Callers fetch it before their timing loop, which keeps the
    // generating and packing out of the figures.
    static const TableSet set = [] {
        TableSet generated;
        addEquipment(generated);
        addItems(generated);
        addSkills(generated);
        addMechs(generated);
        addAdvances(generated);
        addPeopleAndLinks(generated);
        addLadders(generated);
        addWordList(generated);
        return generated;
    }();
    return set;
}

// Hands out the generated files and keeps them when a reader releases them, for the next run.
class BenchTableSource : public vexar::TableSource {
public:
    // Only a reference is kept, so the set has to outlive the source; the static one from
    // tableSet() does.
    explicit BenchTableSource(const TableSet& set) : m_set(set) {}
    // The pointer leads into the set's map and stays valid because the set is not changed after it
    // is built. An unknown name gives null.
    const std::vector<std::uint8_t>* content(std::string_view loader) const override {
        const auto found = m_set.files().find(loader);
        return found == m_set.files().end() ? nullptr : &found->second;
    }
    void release(std::string_view) override {}
    std::string getUrl(std::string path) const override { return path; }

private:
    const TableSet& m_set;
};

// The fold over the comma operator runs from left to right and finishes one reader, made and
// added, before the next is made. The order of the template arguments is therefore the order of
// loading.
template <typename... Readers> void registerReaders(platform::Container& container) {
    (container.addBean(platform::BeanAddition::of(std::make_shared<Readers>())), ...);
}

// Every reader of the start-up chain, in its order, each loading as it is added.
std::unique_ptr<platform::Container> loadTables(platform::EventDispatcher& root,
                                                const std::shared_ptr<vexar::TableSource>& source) {
    // The source goes in with the container's construction, so that it is already registered when
    // the first reader is added.
    auto container = std::make_unique<platform::Container>(
        root, platform::ViewGroups{}, std::vector{platform::BeanAddition::as<vexar::TableSource>(source)});
    registerReaders<vexar::WordFilterConfig, vexar::ExAttrConfig, vexar::ErrorConfig, vexar::CostConfig,
                    vexar::VipConfig, vexar::EquipConfig, vexar::ItemConfig, vexar::SkillConfig,
                    vexar::AdvanceConfig, vexar::AdvanceidConfig, vexar::AdvancePlanConfig,
                    vexar::VexarConfig, vexar::CrispConfig, vexar::PlayerExpConfig, vexar::TitleConfig,
                    vexar::ItemGroupConfig, vexar::PilotConfig, vexar::VexarExpConfig, vexar::FateConfig>(
        *container);
    return container;
}

struct DecompressorDeleter {
    // Memory from libdeflate has to go back through its own function; the default deleter would
    // call delete on it.
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};
using Decompressor = std::unique_ptr<libdeflate_decompressor, DecompressorDeleter>;

// The inflated sizes, known beforehand, so that the floors inflate into a buffer of the exact size
// and spend nothing on finding it.
const std::map<std::string, std::size_t, std::less<>>& inflatedSizes(const TableSet& set) {
    // The static is filled from the set of the first call, and later calls ignore their argument.
    // This works because the cases all pass the one set from tableSet().
    static const auto sizes = [&] {
        std::map<std::string, std::size_t, std::less<>> found;
        const Decompressor decompressor(libdeflate_alloc_decompressor());
        // The sizes are not known yet, so one scratch buffer far larger than the whole set serves
        // for each file in turn. It is filled with zeros when made and freed on return, a cost
        // that belongs outside the measurements.
        Bytes out(256u * 1024u * 1024u);
        for (const auto& [loader, packed] : set.files()) {
            std::size_t size = 0;
            // Passing the size pointer is what allows an output shorter than the buffer; with
            // null, libdeflate demands that the buffer be filled exactly.
            libdeflate_zlib_decompress(decompressor.get(), packed.data(), packed.size(), out.data(), out.size(),
                                       &size);
            found[loader] = size;
        }
        return found;
    }();
    return sizes;
}

// What a minimal tokeniser finds in a text: its tags, and the names and values of their
// attributes, each read up to its end. The sums stand for what a reader would keep of them.
struct Tokens {
    // Closing tags count as well. The text <a id="12"></a> gives 2 tags, 1 attribute, 4 name bytes
    // (a, id, a) and 2 value bytes.
    std::size_t tags = 0;
    std::size_t attributes = 0;
    std::size_t nameBytes = 0;
    // Raw bytes between the quotes, with entities left at their written length.
    std::size_t valueBytes = 0;
};

bool isTokenBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The slash and the bracket are included so that <a/> and <a> both give the name "a" without a
// blank after it.
bool endsTokenName(char c) {
    return isTokenBlank(c) || c == '=' || c == '>' || c == '/';
}

// Cuts the text into tokens, passing over comments, processing instructions and CDATA sections;
// no entity is decoded, no nesting checked, nothing written. Stops at the first broken tag.
Tokens tokenise(const char* text, std::size_t size) {
    Tokens tokens;
    const char* at = text;
    const char* const end = text + size;
    // Moves the shared position behind the closing mark, or to the end if there is none. The main
    // loop then searches an empty range, finds no further tag and returns.
    const auto skipPast = [&](const char* closing, std::size_t length) {
        const std::string_view rest(at, static_cast<std::size_t>(end - at));
        const std::size_t found = rest.find(std::string_view(closing, length));
        at = found == std::string_view::npos ? end : at + found + length;
    };
    while (true) {
        // Jumps straight to the next tag, so text between elements is passed over without being
        // counted.
        const char* const open = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
        if (open == nullptr) {
            return tokens;
        }
        at = open + 1;
        // A '<' as the very last byte leaves nothing to look at; without this test the next lines
        // would read past the text.
        if (at == end) {
            return tokens;
        }
        if (*at == '!') {
            // The length test comes first because at[2] may lie beyond the end.
            if (end - at >= 3 && at[1] == '-' && at[2] == '-') {
                skipPast("-->", 3);
            } else {
                skipPast(">", 1);
            }
            continue;
        }
        if (*at == '?') {
            skipPast("?>", 2);
            continue;
        }
        // The slash of a closing tag is stepped over here, since it would otherwise end the name
        // at once and leave it empty.
        const bool closing = *at == '/';
        at += closing ? 1 : 0;
        const char* const name = at;
        while (at != end && !endsTokenName(*at)) {
            ++at;
        }
        ++tokens.tags;
        tokens.nameBytes += static_cast<std::size_t>(at - name);
        // One attribute per turn. The loop is left at the '>' or '/' that ends the tag, while a
        // text that ends early or breaks off returns the counts reached so far.
        while (true) {
            while (at != end && isTokenBlank(*at)) {
                ++at;
            }
            if (at == end) {
                return tokens;
            }
            if (*at == '>' || *at == '/') {
                break;
            }
            const char* const attribute = at;
            while (at != end && !endsTokenName(*at)) {
                ++at;
            }
            tokens.nameBytes += static_cast<std::size_t>(at - attribute);
            // Blanks on either side of the equals sign are accepted, so a = "x" reads like a="x".
            while (at != end && (isTokenBlank(*at) || *at == '=')) {
                ++at;
            }
            // A value must be quoted, with either kind of quote. Otherwise the scan ends here,
            // with the name's bytes already counted but not the attribute.
            if (at == end || (*at != '"' && *at != '\'')) {
                return tokens;
            }
            // Steps past the opening quote and remembers which kind it was, so that the other kind
            // may stand inside the value.
            const char quote = *at++;
            const char* const close =
                static_cast<const char*>(std::memchr(at, quote, static_cast<std::size_t>(end - at)));
            if (close == nullptr) {
                return tokens;
            }
            ++tokens.attributes;
            tokens.valueBytes += static_cast<std::size_t>(close - at);
            at = close + 1;
        }
        // The position is on '>' or '/' here, so it can be read without a test. After a slash it
        // may have reached the end, hence the test in the next step.
        at += *at == '/' ? 1 : 0;
        at += at != end && *at == '>' ? 1 : 0;
    }
}

// Chooses what inflateAnd does with each XML text once it is inflated.
enum class Floor { PARSE, TOKENISE };

// What loading cannot do without: each file inflated, and each XML file parsed or tokenised, then
// freed.
void inflateAnd(const TableSet& set, Floor floor) {
    const auto& sizes = inflatedSizes(set);
    const Decompressor decompressor(libdeflate_alloc_decompressor());
    for (const auto& [loader, packed] : set.files()) {
        // The lookup is used unchecked, so the set must be the one the sizes were taken from.
        const std::size_t size = sizes.find(loader)->second;
        // Leaves the memory unset. Plain make_unique would first fill it with zeros, and the floor
        // would be charged for that pass.
        const auto plain = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        std::size_t inflated = 0;
        libdeflate_zlib_decompress(decompressor.get(), packed.data(), packed.size(), plain.get(), size, &inflated);
        // The word list is not XML, so inflating is all that is done to it; marking the buffer as
        // used keeps the work from being optimised away.
        if (loader == "wordfilterconf") {
            benchmark::DoNotOptimize(plain.get());
            continue;
        }
        if (floor == Floor::TOKENISE) {
            const Tokens tokens = tokenise(reinterpret_cast<const char*>(plain.get()), inflated);
            benchmark::DoNotOptimize(tokens);
            continue;
        }
        // pugixml parses in place and the document keeps pointing into the buffer. Declared after
        // the buffer, the document is destroyed before it.
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer_inplace(plain.get(), inflated));
    }
}

// Every table loaded; the tables are torn down after the clock stops.
double loadOnce(const std::shared_ptr<vexar::TableSource>& source) {
    // Made before the clock starts and declared before the container, so it is not timed and
    // outlives the container that uses it.
    platform::EventDispatcher root;
    const auto start = std::chrono::steady_clock::now();
    auto container = loadTables(root, source);
    // Asks the last reader in the list for a record, so that the loading has a result that is
    // used. Fate 1 is the first row the generator writes.
    benchmark::DoNotOptimize(container->find<vexar::FateConfig>()->getFate(1));
    // The return value is computed before the locals are destroyed, which is what leaves the
    // container's teardown out of the time.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double baselineOnce(const TableSet& set, Floor floor) {
    // Makes sure the sizes exist before the clock starts; a first call inside inflateAnd would add
    // a full extra inflation and the large scratch buffer to the time.
    inflatedSizes(set);
    const auto start = std::chrono::steady_clock::now();
    inflateAnd(set, floor);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What one measure costs in a child process forked from this one.
struct ChildCost {
    double seconds = 0;
    // Pages the system had to map in while measuring: a fresh process meets each page of the
    // heap for the first time.
    long pageFaults = 0;
};

// The count of faults served without disk access, running since the process began, so callers take
// the difference of two readings.
long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs the measure in a forked child and gets the result back as the raw bytes of a ChildCost,
// which works because the struct holds plain numbers and both ends run the same program. If the
// pipe, the fork or the child fails, the result is a cost of zeros.
template <typename Measure> ChildCost inChildProcess(Measure measure) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const long faultsBefore = minorPageFaults();
        ChildCost cost;
        cost.seconds = measure();
        // Read after the measure has returned, so for loadOnce the faults include tearing the
        // tables down, while the seconds do not.
        cost.pageFaults = minorPageFaults() - faultsBefore;
        const bool written = write(channel[1], &cost, sizeof cost) == sizeof cost;
        // _exit leaves without running exit handlers or flushing the output buffers copied from
        // the parent, which could print their contents twice. It also keeps the child from
        // carrying on with the parent's benchmark loop.
        _exit(written ? 0 : 1);
    }
    // Has to come before the read: if the child dies without writing, the read ends only once no
    // write end is open, and the parent's own copy would keep it waiting for good.
    close(channel[1]);
    ChildCost cost;
    // The child > 0 test covers a failed fork, which gives -1. The :: is needed because the
    // variable being declared hides the function of the same name.
    const bool read = child > 0 && ::read(channel[0], &cost, sizeof cost) == sizeof cost;
    close(channel[0]);
    if (child > 0) {
        // Collects the ended child so that it does not stay behind as a zombie, and makes sure it
        // is gone before the next measure starts.
        waitpid(child, nullptr, 0);
    }
    return read ? cost : ChildCost{};
}

// The seconds and page faults of all rounds of one measure.
struct Totals {
    double seconds = 0;
    long pageFaults = 0;
    void add(const ChildCost& cost) {
        seconds += cost.seconds;
        pageFaults += cost.pageFaults;
    }
};

// A round's figures over each floor's, and each floor's time and page faults per round.
void report(benchmark::State& state, const Totals& loading, const Totals& parse, const Totals& tokens,
            std::size_t xmlBytes) {
    const double rounds = static_cast<double>(state.iterations());
    // A ratio of sums, not a mean of each round's ratio: loadings of 30 and 50 ms over floors of
    // 10 and 20 ms give 80 / 30 = 2.67. The test avoids dividing by zero when no floor time was
    // recorded.
    state.counters["ratio"] = parse.seconds > 0 ? loading.seconds / parse.seconds : 0;
    state.counters["ratio_tokens"] = tokens.seconds > 0 ? loading.seconds / tokens.seconds : 0;
    // Seconds to milliseconds, then per round: 0.12 s over 6 rounds gives 20.
    state.counters["parse_ms"] = 1e3 * parse.seconds / rounds;
    state.counters["tokens_ms"] = 1e3 * tokens.seconds / rounds;
    state.counters["page_faults"] = static_cast<double>(loading.pageFaults) / rounds;
    state.counters["parse_page_faults"] = static_cast<double>(parse.pageFaults) / rounds;
    state.counters["tokens_page_faults"] = static_cast<double>(tokens.pageFaults) / rounds;
    state.counters["xml_MB"] = static_cast<double>(xmlBytes) / 1e6;
    // The throughput is based on the text before packing, not on the smaller packed files.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xmlBytes));
}

// The seconds and the page faults of the measure, run here.
template <typename Measure> ChildCost inThisProcess(Measure measure) {
    const long faultsBefore = minorPageFaults();
    ChildCost cost;
    cost.seconds = measure();
    cost.pageFaults = minorPageFaults() - faultsBefore;
    return cost;
}

void BM_LoadTablesFreshProcess(benchmark::State& state) {
    const TableSet& set = tableSet();
    // The set and the sizes are built in the parent before the first fork. The children inherit
    // them and need not build either while being measured.
    inflatedSizes(set);
    const auto source = std::make_shared<BenchTableSource>(set);
    Totals loading;
    Totals parse;
    Totals tokens;
    for (auto _ : state) {
        // The loading may come first here, unlike in BM_LoadTables, because each child starts from
        // the parent's memory and sees nothing of what the others did.
        const ChildCost load = inChildProcess([&] { return loadOnce(source); });
        parse.add(inChildProcess([&] { return baselineOnce(set, Floor::PARSE); }));
        tokens.add(inChildProcess([&] { return baselineOnce(set, Floor::TOKENISE); }));
        loading.add(load);
        // The case is registered with manual time, so this is the only time the library sees; the
        // forks and floors appear in the counters alone.
        state.SetIterationTime(load.seconds);
    }
    report(state, loading, parse, tokens, set.xmlBytes());
}

// The floors run in each round just before the loading, so that all meet the heap in the same
// state: a floor measured once before the rounds meets pages the allocator has not reused yet,
// and spends most of its time on the system filling them with zeros.
void BM_LoadTables(benchmark::State& state) {
    const TableSet& set = tableSet();
    const auto source = std::make_shared<BenchTableSource>(set);
    Totals loading;
    Totals parse;
    Totals tokens;
    for (auto _ : state) {
        parse.add(inThisProcess([&] { return baselineOnce(set, Floor::PARSE); }));
        tokens.add(inThisProcess([&] { return baselineOnce(set, Floor::TOKENISE); }));
        const ChildCost load = inThisProcess([&] { return loadOnce(source); });
        loading.add(load);
        // Only the loading counts as the round's time, although the round also ran both floors.
        state.SetIterationTime(load.seconds);
    }
    report(state, loading, parse, tokens, set.xmlBytes());
}

// Each floor on its own, with "ratio_tokens" its time over the tokenising floor's in the same
// rounds (1 for that floor itself).
void floorCase(benchmark::State& state, Floor floor) {
    const TableSet& set = tableSet();
    // Done before the rounds so that building the sizes does not show up in the first round's page
    // faults.
    inflatedSizes(set);
    Totals measured;
    Totals tokens;
    for (auto _ : state) {
        // Run in each round as the divisor, even when the measured floor is the same one; that
        // case tokenises twice a round and its ratio comes out close to 1.
        tokens.add(inThisProcess([&] { return baselineOnce(set, Floor::TOKENISE); }));
        const ChildCost cost = inThisProcess([&] { return baselineOnce(set, floor); });
        measured.add(cost);
        state.SetIterationTime(cost.seconds);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["ratio_tokens"] = tokens.seconds > 0 ? measured.seconds / tokens.seconds : 0;
    state.counters["page_faults"] = static_cast<double>(measured.pageFaults) / rounds;
    state.counters["xml_MB"] = static_cast<double>(set.xmlBytes()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.xmlBytes()));
}

void BM_InflateAndParseSameFiles(benchmark::State& state) {
    floorCase(state, Floor::PARSE);
}

void BM_InflateAndTokeniseSameFiles(benchmark::State& state) {
    floorCase(state, Floor::TOKENISE);
}

} // namespace

// Registered first, and the library runs cases in this order by default, so its children are
// forked before the parent has loaded a table itself. The number of rounds is fixed at 6, each
// taking three child processes.
BENCHMARK(BM_LoadTablesFreshProcess)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
// Without a fixed count the library picks the rounds from the manual time, which leaves out the
// floors, so the case runs longer than its reported time suggests.
BENCHMARK(BM_LoadTables)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAndParseSameFiles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAndTokeniseSameFiles)->UseManualTime()->Unit(benchmark::kMillisecond);
