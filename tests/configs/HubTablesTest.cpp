// The help topics and the announcement board's pages: each language reads its own attributes,
// rows come in file order, other elements are left alone, and a table without rows (or without
// its loader) leaves the reader empty.
#include "configs/AnnounceConfig.h"
#include "configs/DirectConfig.h"

#include "TableTest.h"
#include "models/vo/AnnounceVO.h"
#include "models/vo/DirectVO.h"

#include <gtest/gtest.h>

namespace configtest {
namespace {

using vexar::AnnounceConfig;
using vexar::DirectConfig;

// The values of topic 4 differ from one language to the next, so reading the wrong attribute shows
// up at once. German takes its name from deName but its text from geTxt. Topic 1 carries the
// swapped spellings deTxt and geName, which must not be read.
constexpr const char* kTopics = R"(<errors>
  <error id="4" name="n4" txt="t4" twName="tw4" twTxt="twt4" enName="en4" enTxt="ent4" deName="de4" geTxt="ge4" esName="es4" esTxt="est4"/>
  <note id="9" name="not a topic"/>
  <error id="1" name="n1" txt="t1" deTxt="wrongly spelt" geName="not read"/>
</errors>)";

class HubTablesTest : public TableTest {};

TEST_F(HubTablesTest, EachLanguageReadsTheNameAndTextOfItsOwnAttributes) {
    struct Case {
        const char* language;
        std::string name;
        std::string txt;
        std::string secondName;
        std::string secondTxt;
    };
    // Topic 1 has just the plain name and txt, so in cn_t, en, de and es both come back empty:
    // there is no fallback to the plain attributes. The language fr, which has no attributes here,
    // reads the plain ones as cn_s does.
    const std::vector<Case> cases{
        {"cn_s", "n4", "t4", "n1", "t1"},   {"cn_t", "tw4", "twt4", "", ""}, {"en", "en4", "ent4", "", ""},
        {"de", "de4", "ge4", "", ""},       {"es", "es4", "est4", "", ""},   {"fr", "n4", "t4", "n1", "t1"},
    };
    for (const auto& c : cases) {
        // The reset drops the table and reader of the previous language, so the loop's checks see
        // what was read under the current one.
        reset();
        setLanguage(c.language);
        table(DirectConfig::LOADER, kTopics);
        const auto topics = add<DirectConfig>();
        ASSERT_EQ(topics->vec.size(), 2u) << c.language;
        EXPECT_EQ(topics->vec[0]->id, 4) << c.language;
        EXPECT_EQ(topics->vec[0]->name, c.name) << c.language;
        EXPECT_EQ(topics->vec[0]->txt, c.txt) << c.language;
        EXPECT_EQ(topics->vec[1]->id, 1) << c.language;
        EXPECT_EQ(topics->vec[1]->name, c.secondName) << c.language;
        EXPECT_EQ(topics->vec[1]->txt, c.secondTxt) << c.language;
        EXPECT_FALSE(topics->vec[0]->bSelect);
    }
}

TEST_F(HubTablesTest, WithoutTopicRowsOrWithoutItsLoaderTheHelpListIsEmpty) {
    // The table is present here but its one row is a note, so the list is empty for want of
    // matching elements. After the reset below, it is empty because no table is filed at all.
    table(DirectConfig::LOADER, R"(<errors><note id="1" name="x"/></errors>)");
    EXPECT_TRUE(add<DirectConfig>()->vec.empty());
    reset();
    EXPECT_TRUE(add<DirectConfig>()->vec.empty());
}

TEST_F(HubTablesTest, TheBoardReadsItsTitleAndItsPagesWithTheirBodiesInFileOrder) {
    // The first title wins over the second. CDATA lets the font markup through as plain text
    // instead of child elements, and the note between the pages is skipped without leaving a gap.
    // Page 2 stands before page 1 to show that ids do not set the order.
    table(AnnounceConfig::LOADER, R"(<announces>
  <title><![CDATA[<font color="#FF0000">News</font>]]></title>
  <title>second title, not read</title>
  <announcement id="2" name="Second">Body two</announcement>
  <note id="7">not a page</note>
  <announcement id="1" name="First"><![CDATA[Line one
Line <font color="#00FF00">two</font>]]></announcement>
</announces>)");
    const auto board = add<AnnounceConfig>();
    EXPECT_EQ(board->title, R"(<font color="#FF0000">News</font>)");
    ASSERT_EQ(board->vec.size(), 2u);
    EXPECT_EQ(board->vec[0]->id, 2);
    EXPECT_EQ(board->vec[0]->name, "Second");
    EXPECT_EQ(board->vec[0]->info, "Body two");
    EXPECT_EQ(board->vec[1]->id, 1);
    // The line break inside the CDATA block reaches the page body as a newline, so a body may span
    // several lines.
    EXPECT_EQ(board->vec[1]->info, "Line one\nLine <font color=\"#00FF00\">two</font>");
}

TEST_F(HubTablesTest, WithoutPagesOrWithoutItsLoaderTheBoardIsEmpty) {
    table(AnnounceConfig::LOADER, "<announces><title>Only a title</title></announces>");
    // The title does not depend on there being pages. The board returned here is read before the
    // reset; the second one, added afterwards, finds no table and has neither title nor pages.
    const auto titled = add<AnnounceConfig>();
    EXPECT_EQ(titled->title, "Only a title");
    EXPECT_TRUE(titled->vec.empty());
    reset();
    const auto missing = add<AnnounceConfig>();
    EXPECT_TRUE(missing->title.empty());
    EXPECT_TRUE(missing->vec.empty());
}

} // namespace
} // namespace configtest
