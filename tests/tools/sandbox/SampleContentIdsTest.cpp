// Every id the sample content names has its row in the sample tables (content/tables/): the
// mechs, pilots, talents, equipment, items, fragments, titles, stages and shop entries that the
// stages, the shops and the other tables refer to, and those that every reply of the sandbox's
// scripts (content/sandbox/) names. A gap shows in `make run` as an empty slot, a reward without
// a name or a logged failed lookup, so it fails here with the file and the reference.
#include "models/vo/ItemIdRange.h"
#include "sandbox/MessageCatalogue.h"
#include "sandbox/ReplyBody.h"
#include "sandbox/ReplyScript.h"
#include "support/ContentFiles.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using vexar::ItemIdRange;
using vexar::sandbox::MessageCatalogue;
using vexar::sandbox::ReplyScript;

enum class Kind {
    Mech, Pilot, Talent, Equipment, Item, ItemGroup, Fragment, Title, Stage, HonourShopEntry, MarketRow, GiftCodeRow, MineKind
};

std::string nameOf(Kind kind) {
    switch (kind) {
    case Kind::Mech:
        return "mech";
    case Kind::Pilot:
        return "pilot";
    case Kind::Talent:
        return "talent";
    case Kind::Equipment:
        return "equipment";
    case Kind::Item:
        return "item";
    case Kind::ItemGroup:
        return "item group";
    case Kind::Fragment:
        return "fragment";
    case Kind::Title:
        return "title";
    case Kind::Stage:
        return "stage";
    case Kind::HonourShopEntry:
        return "honour shop entry";
    case Kind::MarketRow:
        return "market row";
    case Kind::GiftCodeRow:
        return "gift-code reward row";
    case Kind::MineKind:
        return "mine kind";
    }
    return "?";
}

// What a referring number names: a row of one kind, nothing at all (0, a currency), or, for
// std::nullopt, no row of any kind.
struct Naming {
    std::optional<Kind> kind;
    bool nothing = false;
};

Naming row(Kind kind) { return {kind, false}; }
Naming nothing() { return {std::nullopt, true}; }
Naming noRow() { return {}; }

using Classifier = std::function<Naming(std::int64_t)>;

Classifier always(Kind kind) {
    return [kind](std::int64_t id) { return id == 0 ? nothing() : row(kind); };
}

bool isCurrency(std::int64_t id) { return id >= ItemIdRange::GOLD_ID && id <= ItemIdRange::GUILDDEVOTE_ID; }

// A stage's award: mechs, equipment, items and fragments by their bounds.
Naming stageAward(std::int64_t id) {
    if (id == 0) {
        return nothing();
    }
    if (id >= 1 && id <= 1000) {
        return row(Kind::Mech);
    }
    if (id >= 2001 && id <= 3000) {
        return row(Kind::Equipment);
    }
    if (id >= 3001 && id <= 4000) {
        return row(Kind::Item);
    }
    if (id >= 6001 && id <= 6999) {
        return row(Kind::Fragment);
    }
    return noRow();
}

// What the shops offer: mechs, pilots, equipment, items, item groups and fragments by their bounds.
// The goods of a market row, by the market's own bounds: below 1000 a mech, below 2000 a pilot,
// below 3000 equipment, else an item.
Naming marketGoods(std::int64_t id) {
    if (id <= 0) {
        return id == 0 ? nothing() : noRow();
    }
    return row(id < 1000 ? Kind::Mech : id < 2000 ? Kind::Pilot : id < 3000 ? Kind::Equipment : Kind::Item);
}

Naming offer(std::int64_t id) {
    if (id <= 0) {
        return id == 0 ? nothing() : noRow();
    }
    if (id <= ItemIdRange::VEXAR_LAST) {
        return row(Kind::Mech);
    }
    if (id <= ItemIdRange::PILOT_LAST) {
        return row(Kind::Pilot);
    }
    if (id <= ItemIdRange::EQUIP_LAST) {
        return row(Kind::Equipment);
    }
    if (id <= 4000) {
        return row(Kind::Item);
    }
    if (id <= 6000) {
        return row(Kind::ItemGroup);
    }
    return row(Kind::Fragment);
}

// A reward of an answer or a bag entry: a currency or an item of the item table (fragments too
// lie in the bag as items).
Naming bagItem(std::int64_t id) {
    if (id == 0 || isCurrency(id)) {
        return nothing();
    }
    return id >= ItemIdRange::ITEM_FIRST ? row(Kind::Item) : noRow();
}

// A gift code's reward: mechs, pilots and equipment by their bounds, items from 3001 on.
Naming codeReward(std::int64_t id) {
    if (id <= 0) {
        return id == 0 ? nothing() : noRow();
    }
    if (id <= ItemIdRange::VEXAR_LAST) {
        return row(Kind::Mech);
    }
    if (id <= ItemIdRange::PILOT_LAST) {
        return row(Kind::Pilot);
    }
    if (id <= ItemIdRange::EQUIP_LAST) {
        return row(Kind::Equipment);
    }
    return row(Kind::Item);
}

// A gift pack's "id,count" entry: equipment or items.
Naming packEntry(std::int64_t id) {
    if (id == 0) {
        return nothing();
    }
    if (id > ItemIdRange::PILOT_LAST && id <= ItemIdRange::EQUIP_LAST) {
        return row(Kind::Equipment);
    }
    return id > ItemIdRange::EQUIP_LAST ? row(Kind::Item) : noRow();
}

// An item group's entry: mechs below 1000, items above.
Naming groupEntry(std::int64_t id) {
    if (id == 0) {
        return nothing();
    }
    return id < 1000 ? row(Kind::Mech) : row(Kind::Item);
}

std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; from <= text.size();) {
        const auto at = std::min(text.find(separator, from), text.size());
        if (at > from) {
            parts.push_back(text.substr(from, at - from));
        }
        from = at + 1;
    }
    return parts;
}

// How an attribute holds its ids.
enum class Form {
    One,
    // "101,102,103"
    CommaList,
    // "2001,1|3001,5": the first number of each entry
    PairList,
};

std::vector<std::string_view> idsOf(std::string_view value, Form form) {
    switch (form) {
    case Form::One:
        return {value};
    case Form::CommaList:
        return split(value, ',');
    case Form::PairList: {
        std::vector<std::string_view> ids;
        for (const auto entry : split(value, '|')) {
            ids.push_back(split(entry, ',').front());
        }
        return ids;
    }
    }
    return {};
}

pugi::xml_document readTable(const std::string& file) {
    pugi::xml_document document;
    const auto result = document.load_file(testsupport::contentPath("tables/" + file).c_str());
    EXPECT_TRUE(result) << file << ": " << result.description();
    return document;
}

// The ids of the sample tables' rows, by kind.
class SampleRows {
public:
    SampleRows() {
        file(Kind::Mech, "vexarconf.xml", "//vexar", "id");
        file(Kind::Pilot, "pilotconf.xml", "//pilot", "pilotId");
        file(Kind::Talent, "talentconf.xml", "//talent", "id");
        for (const auto& [table, element] : {std::pair{"weaponconf.xml", "//weapon"}, {"mechanearconf.xml", "//mecha"},
                                            {"mechafarconf.xml", "//mecha"}, {"powerconf.xml", "//power"},
                                            {"energyconf.xml", "//energy"}}) {
            file(Kind::Equipment, table, element, "id");
        }
        file(Kind::Item, "itemconf.xml", "//item", "id");
        file(Kind::ItemGroup, "groupconf.xml", "//group", "id");
        file(Kind::Fragment, "crispconf.xml", "//crisp", "id");
        file(Kind::Title, "titleconf.xml", "//title", "id");
        file(Kind::Stage, "battleconf.xml", "//battle", "id");
        file(Kind::HonourShopEntry, "honorShopconf.xml", "//item", "id");
        file(Kind::MarketRow, "shopconf.xml", "//item", "id");
        file(Kind::GiftCodeRow, "cdkeyitemconf.xml", "//item", "id");
        file(Kind::MineKind, "mineconf.xml", "//mine", "id");
    }

    bool has(Kind kind, std::int64_t id) const {
        const auto found = m_ids.find(kind);
        return found != m_ids.end() && found->second.contains(id);
    }
    std::size_t count(Kind kind) const { return m_ids.contains(kind) ? m_ids.at(kind).size() : 0; }

    // "" when the number names a row or nothing; otherwise what is missing.
    std::string missing(const Classifier& classify, std::int64_t id) const {
        const Naming naming = classify(id);
        if (naming.nothing || (naming.kind && has(*naming.kind, id))) {
            return "";
        }
        return naming.kind ? "no " + nameOf(*naming.kind) + " " + std::to_string(id)
                           : std::to_string(id) + " names nothing the tables hold";
    }

private:
    void file(Kind kind, const std::string& table, const char* element, const char* attribute) {
        const auto document = readTable(table);
        for (const auto& node : document.select_nodes(element)) {
            if (const auto id = number(node.node().attribute(attribute).value())) {
                m_ids[kind].insert(*id);
            }
        }
    }

    std::map<Kind, std::set<std::int64_t>> m_ids;
};

// One kind of reference between tables: the attribute of the elements that the path selects.
struct TableReference {
    std::string table;
    std::string path;
    std::string attribute;
    Form form;
    Classifier classify;
};

std::vector<TableReference> tableReferences() {
    return {
        {"battleconf.xml", "//battle/robot/player/vexar", "vexarId", Form::One, always(Kind::Mech)},
        {"battleconf.xml", "//battle/awards/award", "id", Form::One, stageAward},
        {"floorbattleconf.xml", "//battle/robot/player/vexar", "vexarId", Form::One, always(Kind::Mech)},
        {"floorbattleconf.xml", "//battle/robot/player/vexar", "pilotId", Form::One, always(Kind::Pilot)},
        {"floorbattleconf.xml", "//battle/awards/award", "id", Form::One, stageAward},
        {"honorShopconf.xml", "//item", "itemid", Form::One, offer},
        {"shopconf.xml", "//item", "itemid", Form::One, marketGoods},
        {"exchangeconf.xml", "//item", "id", Form::One, offer},
        {"guildshopconf.xml", "//item", "itemid", Form::One, offer},
        {"exchangeconf.xml", "//item", "costItemId", Form::One, always(Kind::Item)},
        {"vipitemconf.xml", "//item", "pilot", Form::CommaList, always(Kind::Pilot)},
        {"vipitemconf.xml", "//item", "vexar", Form::CommaList, always(Kind::Mech)},
        {"vipitemconf.xml", "//item", "item", Form::PairList, packEntry},
        {"cdkeyitemconf.xml", "//item", "item", Form::PairList, codeReward},
        {"groupconf.xml", "//group/item", "id", Form::One, groupEntry},
        {"fateconf.xml", "//fate", "vexarID", Form::CommaList, always(Kind::Mech)},
        {"fateconf.xml", "//fate", "pilotID", Form::One, always(Kind::Pilot)},
        {"fateconf.xml", "//fate", "equipID", Form::One, always(Kind::Equipment)},
        {"crispconf.xml", "//crisp", "toVexarId", Form::One, always(Kind::Mech)},
        {"titleconf.xml", "//title", "giveVexar", Form::One, always(Kind::Mech)},
        {"pilotbattleshowconf.xml", "//pilotBattleShow", "vexarID", Form::One, always(Kind::Mech)},
        {"pilotbattleshowconf.xml", "//pilotBattleShow", "pilotID", Form::One, always(Kind::Pilot)},
        {"itemresconf.xml", "//item", "id", Form::One, always(Kind::Item)},
        {"talentconf.xml", "//talent", "nextLvId", Form::One, always(Kind::Talent)},
    };
}

// The fields of the protocol's records that name a row, by record and field; a field name alone
// stands for that field in every record.
std::map<std::string, Classifier> replyReferences() {
    return {
        {"msgOrganism.nid", always(Kind::Mech)},
        {"msgBattleVexar.nid", always(Kind::Mech)},
        {"msgBattleVexar.npilotid", always(Kind::Pilot)},
        {"Channel2U_OrganismBook.vownorganism", always(Kind::Mech)},
        {"Channel2U_OrganismBook.vseeorganism", always(Kind::Mech)},
        {"Channel2U_CrispToVexar.nvexarid", always(Kind::Mech)},
        {"npilotid", always(Kind::Pilot)},
        {"norganid", always(Kind::Mech)},
        {"nnextorganid", always(Kind::Mech)},
        {"nnextpilotid", always(Kind::Pilot)},
        {"nheadid", always(Kind::Pilot)},
        {"ntalentid", always(Kind::Talent)},
        {"vtalentid", always(Kind::Talent)},
        {"vtalentids", always(Kind::Talent)},
        {"msgComponent.nid", always(Kind::Equipment)},
        {"ncomponentid", always(Kind::Equipment)},
        {"msgItem.nitemid", bagItem},
        {"msgFallItem.nitemid", bagItem},
        {"nfallitem", bagItem},
        {"nawarditemid", bagItem},
        {"Channel2U_CDKey.nawarditemid", always(Kind::GiftCodeRow)},
        {"msgHonorShopInfo.nitemid", always(Kind::HonourShopEntry)},
        {"ntitle", always(Kind::Title)},
        {"nbattleid", always(Kind::Stage)},
        {"nmineid", always(Kind::MineKind)},
    };
}

// Where a number of a reply names a row: its field by record and name, or by name alone.
const Classifier* classifierOf(const std::map<std::string, Classifier>& references, const FieldDescriptor& field) {
    if (const auto found = references.find(field.containing_type()->name() + "." + field.name());
        found != references.end()) {
        return &found->second;
    }
    const auto found = references.find(field.name());
    return found == references.end() ? nullptr : &found->second;
}

std::vector<std::int64_t> integersOf(const Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    std::vector<std::int64_t> values;
    const int count = field.is_repeated() ? reflection.FieldSize(message, &field) : 1;
    for (int at = 0; at < count; ++at) {
        const bool repeated = field.is_repeated();
        switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            values.push_back(repeated ? reflection.GetRepeatedInt32(message, &field, at)
                                      : reflection.GetInt32(message, &field));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            values.push_back(repeated ? reflection.GetRepeatedInt64(message, &field, at)
                                      : reflection.GetInt64(message, &field));
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            values.push_back(repeated ? reflection.GetRepeatedUInt32(message, &field, at)
                                      : reflection.GetUInt32(message, &field));
            break;
        default:
            break;
        }
    }
    return values;
}

// Every number of the message and its records that names a row it lacks, as "record.field: what".
void findGaps(const Message& message, const std::map<std::string, Classifier>& references, const SampleRows& rows,
              std::vector<std::string>& gaps) {
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            const int count = field->is_repeated() ? reflection.FieldSize(message, field) : 1;
            for (int at = 0; at < count; ++at) {
                findGaps(field->is_repeated() ? reflection.GetRepeatedMessage(message, field, at)
                                              : reflection.GetMessage(message, field),
                         references, rows, gaps);
            }
            continue;
        }
        const Classifier* classify = classifierOf(references, *field);
        if (classify == nullptr) {
            continue;
        }
        for (const auto value : integersOf(message, *field)) {
            if (auto gap = rows.missing(*classify, value); !gap.empty()) {
                gaps.push_back(field->containing_type()->name() + "." + field->name() + ": " + gap);
            }
        }
    }
}

std::string readText(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

// A request of the id with one default element in each list of records, whole numbers and texts,
// records a few deep, so that a script's records that copy such a list of the request are written
// once.
std::unique_ptr<Message> sampleRequest(const MessageCatalogue& catalogue, std::optional<std::uint16_t> id) {
    std::string error;
    auto request = id && catalogue.knows(*id) ? catalogue.newMessage(*id, error) : nullptr;
    const std::function<void(Message&, int)> fill = [&fill](Message& message, int depth) {
        const auto& descriptor = *message.GetDescriptor();
        const auto& reflection = *message.GetReflection();
        for (int i = 0; i < descriptor.field_count() && depth > 0; ++i) {
            const FieldDescriptor& field = *descriptor.field(i);
            if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                         : *reflection.MutableMessage(&message, &field),
                     depth - 1);
            } else if (field.is_repeated() && field.cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                reflection.AddString(&message, &field, "");
            } else if (field.is_repeated() && field.cpp_type() == FieldDescriptor::CPPTYPE_INT32) {
                reflection.AddInt32(&message, &field, 0);
            }
        }
    };
    if (request) {
        fill(*request, 3);
    }
    return request;
}

// The request id of a script's file: "4102.txt" and "4102.ndbid=1002.txt" answer 4102; the
// connection's script answers none.
std::optional<std::uint16_t> requestIdOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto id = number(std::string_view(name).substr(0, name.find('.')));
    if (!id || *id <= 0 || *id > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*id);
}

// Each entry of a script as its message, filled from a request of zeros and empty texts and with
// 0 for the start's values and the tallies: what a request or the start fills in names no row of the sample
// content. Null for an entry whose class is not compiled into the program, which the sandbox
// leaves out too.
struct ScriptMessage {
    std::string where;
    std::uint16_t id = 0;
    std::unique_ptr<Message> message;
};

// A body whose sums over the request's fields ("$REQUEST.ntalentid+1") stand for the field
// itself: an id reckoned from what the request named is the request's, like the field.
std::string withoutRequestArithmetic(const std::string& body) {
    static const std::regex reckoned(R"((\$REQUEST\.[A-Za-z0-9_.]*[A-Za-z0-9_])(?:[-+*][0-9]+)+)");
    return std::regex_replace(body, reckoned, "$1");
}

std::vector<ScriptMessage> messagesOf(const fs::path& file, const MessageCatalogue& catalogue) {
    std::string error;
    const auto script = ReplyScript::parse(readText(file), error);
    EXPECT_TRUE(script) << file << ": " << error;
    std::vector<ScriptMessage> messages;
    if (!script) {
        return messages;
    }
    const auto request = sampleRequest(catalogue, requestIdOf(file));
    const std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
    // Tallies start at 0, as on a new connection.
    vexar::sandbox::Placeholders::Tallies tallies;
    for (const auto& entry : script->entries()) {
        ScriptMessage made{name + " line " + std::to_string(entry.line), entry.id, nullptr};
        if (!catalogue.className(entry.id).empty()) {
            made.message = catalogue.newMessage(entry.id, error);
        }
        if (made.message) {
            const auto filled = vexar::sandbox::ReplyBody::fill(
                withoutRequestArithmetic(entry.body), *made.message->GetDescriptor(), request.get(),
                [](std::string_view name) {
                    // A time of this era, so that a script may reckon back from $NOW.
                    return std::optional<std::string>(name == "NOW" ? "1767225600" : "0");
                },
                &tallies);
            google::protobuf::TextFormat::Parser parser;
            parser.AllowPartialMessage(true);
            EXPECT_TRUE(parser.ParseFromString(filled.text, made.message.get())) << made.where;
        }
        messages.push_back(std::move(made));
    }
    return messages;
}

std::vector<fs::path> sandboxScripts() {
    std::vector<fs::path> files;
    for (const char* server : {"login", "game"}) {
        for (const auto& item : fs::directory_iterator(testsupport::contentPath("sandbox") / server)) {
            if (item.path().extension() == ".txt") {
                files.push_back(item.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string listed(const std::vector<std::string>& gaps) {
    std::string text;
    for (const auto& gap : gaps) {
        text += "\n  " + gap;
    }
    return text;
}

TEST(SampleContentIds, TheRowsOfEveryKindAreRead) {
    const SampleRows rows;
    for (const Kind kind : {Kind::Mech, Kind::Pilot, Kind::Talent, Kind::Equipment, Kind::Item, Kind::ItemGroup,
                            Kind::Fragment, Kind::Title, Kind::Stage, Kind::HonourShopEntry, Kind::MarketRow,
                            Kind::GiftCodeRow, Kind::MineKind}) {
        EXPECT_GT(rows.count(kind), 0u) << nameOf(kind) << ": a reference of this kind would never be found";
    }
    EXPECT_TRUE(rows.has(Kind::Mech, 101));
    EXPECT_TRUE(rows.has(Kind::Equipment, 2301)) << "equipment of every table";
    EXPECT_FALSE(rows.has(Kind::Pilot, 101)) << "a mech's id is no pilot's";
}

TEST(SampleContentIds, TheClassificationFindsAGapOfEachKind) {
    const SampleRows rows;
    const struct {
        Classifier classify;
        std::int64_t id;
        std::string gap;
    } cases[] = {
        {always(Kind::Mech), 0, ""},
        {always(Kind::Mech), 101, ""},
        {always(Kind::Mech), 998, "no mech 998"},
        {stageAward, 4500, "4500 names nothing the tables hold"},
        {stageAward, 6101, ""},
        {offer, 1205, ""},
        {offer, 1999, "no pilot 1999"},
        {offer, 5999, "no item group 5999"},
        {bagItem, ItemIdRange::GOLD_ID, ""},
        {bagItem, 3999, "no item 3999"},
        {bagItem, 101, "101 names nothing the tables hold"},
        {packEntry, 1500, "1500 names nothing the tables hold"},
        {groupEntry, 999, "no mech 999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows.missing(c.classify, c.id), c.gap) << c.id;
    }
}

TEST(SampleContentIds, EveryIdTheTablesReferToHasItsRow) {
    const SampleRows rows;
    std::vector<std::string> gaps;
    for (const auto& reference : tableReferences()) {
        const auto document = readTable(reference.table);
        const auto nodes = document.select_nodes(reference.path.c_str());
        EXPECT_FALSE(nodes.empty()) << reference.table << " " << reference.path << ": the reference reads nothing";
        for (const auto& node : nodes) {
            const std::string_view value = node.node().attribute(reference.attribute.c_str()).value();
            for (const auto text : idsOf(value, reference.form)) {
                const auto id = number(text);
                const std::string where = reference.table + " " + reference.attribute + "=\"" + std::string(value) + "\": ";
                if (!id) {
                    gaps.push_back(where + "not a number");
                } else if (auto gap = rows.missing(reference.classify, *id); !gap.empty()) {
                    gaps.push_back(where + gap);
                }
            }
        }
    }
    EXPECT_TRUE(gaps.empty()) << listed(gaps);
}

TEST(SampleContentIds, EveryIdTheSandboxsRepliesNameHasItsRow) {
    std::string error;
    const auto catalogue = MessageCatalogue::load(testsupport::sourcePath("src/protocol/messages.json"), error);
    ASSERT_TRUE(catalogue) << error;
    const SampleRows rows;
    const auto references = replyReferences();
    // The market's bought counts share the honour shop's records, naming market rows instead.
    auto marketReferences = references;
    marketReferences["msgHonorShopInfo.nitemid"] = always(Kind::MarketRow);
    constexpr std::uint16_t MARKET_COUNTS = 4497;
    std::vector<std::string> gaps;
    std::size_t read = 0;
    for (const auto& file : sandboxScripts()) {
        for (const auto& entry : messagesOf(file, *catalogue)) {
            if (!entry.message) {
                continue;
            }
            ++read;
            std::vector<std::string> found;
            findGaps(*entry.message, entry.id == MARKET_COUNTS ? marketReferences : references, rows, found);
            for (const auto& gap : found) {
                gaps.push_back(entry.where + ": " + gap);
            }
        }
    }
    EXPECT_GT(read, 50u) << "the sandbox's replies were read";
    EXPECT_TRUE(gaps.empty()) << listed(gaps);
}

TEST(SampleContentIds, AReplysNumbersAreCheckedByTheirRecordAndFieldThroughEveryRecord) {
    std::string error;
    const auto catalogue = MessageCatalogue::load(testsupport::sourcePath("src/protocol/messages.json"), error);
    ASSERT_TRUE(catalogue) << error;
    const SampleRows rows;
    const auto references = replyReferences();
    const struct {
        std::uint16_t id;
        std::string body;
        std::vector<std::string> gaps;
    } cases[] = {
        {4108, "vorganisms { ndbid: 998 nid: 101 } vorganisms { ndbid: 1 nid: 998 }", {"msgOrganism.nid: no mech 998"}},
        {4107, "vpilots { npilotdbid: 1 npilotid: 1205 vtalentids: 30101 vtalentids: 1 }",
         {"msgPilot.vtalentids: no talent 1"}},
        {4103, "nheadid: 101 ntitle: 3 nuserlevel: 101", {"Channel2U_Login.nheadid: no pilot 101"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto message = catalogue->newMessage(c.id, error);
        ASSERT_TRUE(message) << error;
        google::protobuf::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        ASSERT_TRUE(parser.ParseFromString(c.body, message.get()));
        std::vector<std::string> gaps;
        findGaps(*message, references, rows, gaps);
        EXPECT_EQ(gaps, c.gaps);
    }
}

} // namespace
