/*
 * Checks how a reward text such as "3001,2|2001,1" becomes gifts. The parse cases cover the split
 * into id and count entries under both modes, with blanks, missing fields and numbers that do not
 * fit. The append tests send whole texts through FakeReader, whose resolver turns an entry into a
 * gift or into null, and then check which gifts the group holds and in what order. The last test
 * pins the id ranges that this resolver relies on to choose a kind.
 */
#include "models/vo/RewardList.h"

#include "enums/EnumGiftType.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/VexarBaseVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vexar {
namespace {

using Entry = RewardList::Entry;
using Mode = RewardList::Mode;
using platform::LogLevel;

struct ParseCase {
    std::string text;
    Mode mode;
    std::vector<Entry> expected;
};

// Names the case by its text with blanks other than spaces spelled out, so test names stay on
// one line.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"';
    for (const char ch : c.text) {
        switch (ch) {
        case '\t':
            *out << "\\t";
            break;
        case '\r':
            *out << "\\r";
            break;
        case '\n':
            *out << "\\n";
            break;
        default:
            *out << ch;
        }
    }
    *out << (c.mode == Mode::ExactPairs ? "\" exact pairs" : "\" count optional");
}

class RewardListParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RewardListParse, GivesTheEntriesInTextOrder) {
    testsupport::LogCapture log;
    const ParseCase& c = GetParam();
    EXPECT_EQ(RewardList::parse(c.text, c.mode), c.expected) << '"' << c.text << '"';
}

// ExactPairs keeps a piece only if it has exactly two fields: "3001" and "8000,1,2" vanish, while
// "3001," has an empty second field that reads as 0. CountOptional reads a missing count as 0,
// ignores a third field and turns an empty piece into {0, 0}, so there a trailing separator adds
// an entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardListParse,
    testing::Values(ParseCase{"3001,2|2001,1", Mode::ExactPairs, {{3001, 2}, {2001, 1}}},
                    ParseCase{"3001,2|", Mode::ExactPairs, {{3001, 2}}}, ParseCase{"", Mode::ExactPairs, {}},
                    ParseCase{"3001", Mode::ExactPairs, {}}, ParseCase{"8000,1,2", Mode::ExactPairs, {}},
                    ParseCase{"3001,|3002,4", Mode::ExactPairs, {{3001, 0}, {3002, 4}}},
                    ParseCase{" 3001 , 2 |\t2001,1\r\n", Mode::ExactPairs, {{3001, 2}, {2001, 1}}},
                    ParseCase{"-5,+3", Mode::ExactPairs, {{-5, 3}}}, ParseCase{"|||", Mode::ExactPairs, {}},
                    ParseCase{"3001", Mode::CountOptional, {{3001, 0}}},
                    ParseCase{"3001,2,9", Mode::CountOptional, {{3001, 2}}},
                    ParseCase{"3001,2|", Mode::CountOptional, {{3001, 2}, {0, 0}}},
                    ParseCase{"", Mode::CountOptional, {{0, 0}}},
                    ParseCase{"2147483647,-2147483648", Mode::ExactPairs, {{2147483647, -2147483648}}}));

// The pieces fail for different reasons: letters, trailing characters, a sign without digits, a
// blank inside the number, or a value beyond 32 bits. None is cut down to its readable part, so
// "3001,2x" does not count as 2.
TEST(RewardListTest, EntriesThatAreNoNumbersAreDroppedWithAWarning) {
    const std::vector<std::string> malformed = {
        "abc,2",  "3001,two", "3001,2x",  "3001,2.5", "0x10,1", "3001,99999999999", "99999999999999999999,1",
        "3001,-", "3001,+-1", "3001,1 2",
    };
    for (const std::string& piece : malformed) {
        // A new capture for each piece ties the expected warning to this parse and not to an
        // earlier one.
        testsupport::LogCapture log;
        // The valid piece behind the bad one must survive, so a bad piece may not end the parse.
        EXPECT_EQ(RewardList::parse(piece + "|3002,1", Mode::ExactPairs), (std::vector<Entry>{{3002, 1}}))
            << piece;
        EXPECT_TRUE(log.contains(LogLevel::Warning, piece)) << piece;
    }
}

// A reader with a small item table and the common partition, with the currencies tested first.
class FakeReader {
public:
    FakeReader() {
        auto potion = std::make_shared<ItemBaseVO>();
        potion->id = 3001;
        m_items[3001] = potion;
        auto mech = std::make_shared<VexarBaseVO>();
        mech->id = 12;
        m_mechs[12] = mech;
    }

    std::shared_ptr<GiftItemVO> resolve(const Entry& entry) const {
        auto gift = std::make_shared<GiftItemVO>();
        gift->count = entry.count;
        // Silver has to be tested before the ranges, because commonKind puts its id among the
        // CRISP ids and would hide it.
        if (entry.id == ItemIdRange::SILVER_ID) {
            gift->type = EnumGiftType::SILVER;
            return gift;
        }
        // The kind is empty for ids of 0 and below. An empty optional equals no kind, so the
        // dereferences further down run only when a value is present.
        const std::optional<std::int32_t> kind = ItemIdRange::commonKind(entry.id);
        if (kind == EnumGiftType::ITEM && m_items.count(entry.id) != 0) {
            gift->type = *kind;
            gift->item = m_items.at(entry.id);
            return gift;
        }
        if (kind == EnumGiftType::VEXAR && m_mechs.count(entry.id) != 0) {
            gift->type = *kind;
            gift->item = m_mechs.at(entry.id);
            return gift;
        }
        // Null tells appendGifts to leave the entry out. It is reached for ids without a kind, for
        // kinds without a table here, and for ids missing from their table.
        return nullptr;
    }

    RewardList::Resolver resolver() const {
        // The lambda holds a pointer to this reader, so the reader must outlive the resolver.
        return [this](const Entry& entry) { return resolve(entry); };
    }

private:
    std::map<std::int32_t, std::shared_ptr<ItemBaseVO>> m_items;
    std::map<std::int32_t, std::shared_ptr<VexarBaseVO>> m_mechs;
};

TEST(RewardListTest, GiftsKeepTheTextOrderAfterTheAmountsAndDropWhatNamesNothing) {
    const FakeReader reader;
    GiftGroupVO group;
    // The amount of 0 adds no gift, so the two others fill places 0 and 1 and the gifts from the
    // text start at place 2.
    RewardList::appendAmounts(group, 50, 0, 7);
    // Of the five pieces three become gifts: 4999 lies in the ITEM range but is not in the table,
    // and the last 3001 has no count, which ExactPairs rejects.
    RewardList::appendGifts(group, "3001,2|4999,1|8001,300|12,1|3001", Mode::ExactPairs, reader.resolver());

    ASSERT_EQ(group.vecGift.size(), 5u);
    EXPECT_EQ(group.vecGift[0]->type, EnumGiftType::GOLD);
    EXPECT_EQ(group.vecGift[0]->count, 50);
    EXPECT_EQ(group.vecGift[1]->type, EnumGiftType::YUELI);
    EXPECT_EQ(group.vecGift[1]->count, 7);
    EXPECT_EQ(group.vecGift[2]->type, EnumGiftType::ITEM);
    EXPECT_EQ(group.vecGift[2]->count, 2);
    ASSERT_NE(group.vecGift[2]->itemAs<ItemBaseVO>(), nullptr);
    EXPECT_EQ(group.vecGift[2]->itemAs<ItemBaseVO>()->id, 3001);
    EXPECT_EQ(group.vecGift[3]->type, EnumGiftType::SILVER);
    EXPECT_EQ(group.vecGift[3]->count, 300);
    EXPECT_EQ(group.vecGift[4]->type, EnumGiftType::VEXAR);
    // The gift holds a mech, so asking for it as an item gives null instead of a wrongly typed
    // pointer.
    EXPECT_EQ(group.vecGift[4]->itemAs<ItemBaseVO>(), nullptr);
    EXPECT_NE(group.vecGift[4]->itemAs<VexarBaseVO>(), nullptr);
}

// The modes reach the same result by different ways: ExactPairs drops the empty piece while
// parsing, whereas CountOptional yields {0, 0}, which the resolver answers with null.
TEST(RewardListTest, ATrailingSeparatorStillGivesTheOneItemReward) {
    const FakeReader reader;
    for (const Mode mode : {Mode::ExactPairs, Mode::CountOptional}) {
        GiftGroupVO group;
        RewardList::appendGifts(group, "3001,2|", mode, reader.resolver());
        ASSERT_EQ(group.vecGift.size(), 1u);
        EXPECT_EQ(group.vecGift[0]->count, 2);
    }
}

// A null resolver becomes an empty std::function, and calling that would throw, so appendGifts has
// to check before use.
TEST(RewardListTest, NoResolverAddsNothing) {
    GiftGroupVO group;
    RewardList::appendGifts(group, "3001,2", Mode::ExactPairs, nullptr);
    EXPECT_TRUE(group.vecGift.empty());
}

struct RangeCase {
    std::int32_t id;
    std::optional<std::int32_t> kind;
};

// Both ends of each closed range are tested, since an off-by-one would show there first. The CRISP
// range has no upper end within 32 bits.
TEST(ItemIdRangeTest, TheCommonPartitionTellsTheKindFromTheId) {
    const std::vector<RangeCase> cases = {
        {-1, std::nullopt},
        {0, std::nullopt},
        {1, EnumGiftType::VEXAR},
        {1000, EnumGiftType::VEXAR},
        {1001, EnumGiftType::PILOT},
        {2000, EnumGiftType::PILOT},
        {2001, EnumGiftType::EQUIP},
        {3000, EnumGiftType::EQUIP},
        {3001, EnumGiftType::ITEM},
        {5000, EnumGiftType::ITEM},
        {5001, EnumGiftType::CRISP},
        {6500, EnumGiftType::CRISP},
        // A reader that does not test the currencies first finds them among the fragments.
        {ItemIdRange::SILVER_ID, EnumGiftType::CRISP},
        {2147483647, EnumGiftType::CRISP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemIdRange::commonKind(c.id), c.kind) << c.id;
    }
}

} // namespace
} // namespace vexar
