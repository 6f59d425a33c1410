// The one-pass scan of a table's XML: what it reads as pugixml reads it, what it passes over,
// and the texts it refuses.
#include "configs/TableRow.h"
#include "configs/TableScanner.h"
#include "support/ContentFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {
namespace {

// Every element below the root as "name a=v b=w", depth first in document order, as the
// scanner's rows give them.
void listScanned(const TableRow& row, const std::string& indent, std::vector<std::string>& out,
                 const TableScanner& table, std::uint32_t element) {
    std::string line = indent + table.at(table.element(element).name);
    for (const TableScanner::Attribute& attribute : table.attributes(table.element(element))) {
        line += " " + std::string(table.at(attribute.name)) + "=" + table.valueOf(attribute);
        // Each attribute is also looked up by name through the row, so this walk checks TableRow's
        // access along with the scanner's own list.
        EXPECT_EQ(row.text(AttributeName(table.at(attribute.name))), table.valueOf(attribute));
    }
    out.push_back(line);
    // Elements are numbered in document order, and subtreeEnd is the number after an element's
    // last descendant. In <t><r><x/></r><r/></t> the numbers are t 0, r 1, x 2, r 3: the first
    // child of t is 1, whose subtreeEnd 3 is the next child, and 4 ends the walk. An element
    // without children ends at its own number plus one.
    const std::uint32_t end = table.element(element).subtreeEnd;
    for (std::uint32_t child = element + 1; child < end; child = table.element(child).subtreeEnd) {
        listScanned(TableRow(table, child), indent + " ", out, table, child);
    }
}

// The line format must stay the same as in listScanned, since the tests compare the two lists as
// text.
void listParsed(const pugi::xml_node node, const std::string& indent, std::vector<std::string>& out) {
    std::string line = indent + node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        line += std::string(" ") + attribute.name() + "=" + attribute.value();
    }
    out.push_back(line);
    for (const pugi::xml_node child : node.children()) {
        // pugixml also hands out text and CDATA as children; only elements have a counterpart in
        // the scanner's list.
        if (child.type() == pugi::node_element) {
            listParsed(child, indent + " ", out);
        }
    }
}

// Keeps the text beside the table scanned from it, so that the characters live as long as the
// table does.
struct Scanned {
    std::string text;
    TableScanner table;
    bool ok = false;
};

// The text is moved into its final place before its address is taken. The object lives on the heap
// because a short string keeps its characters inside itself: returning the struct by value could
// move them away from the address the scanner was given.
std::unique_ptr<Scanned> scan(std::string text) {
    auto scanned = std::make_unique<Scanned>();
    scanned->text = std::move(text);
    // A refused text is returned too, with ok false, so that callers can read the reason and the
    // offset.
    scanned->ok = scanned->table.scan({scanned->text.data(), scanned->text.size()});
    return scanned;
}

// Uses EXPECT and an empty list for a refused text, because gtest's ASSERT cannot be used in a
// function that returns a value. The comparison in the calling test then fails as well, with the
// reason already printed.
std::vector<std::string> scannedLines(std::string text) {
    const auto scanned = scan(std::move(text));
    EXPECT_TRUE(scanned->ok) << scanned->table.reason();
    std::vector<std::string> lines;
    if (scanned->ok) {
        listScanned(TableRow(scanned->table, TableScanner::ROOT), "", lines, scanned->table, TableScanner::ROOT);
    }
    return lines;
}

// Takes its own copy of the text, since parsing in place changes the buffer and leaves the
// document pointing into it. The lines are copied out as strings before both are gone.
std::vector<std::string> parsedLines(std::string text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer_inplace(text.data(), text.size()));
    std::vector<std::string> lines;
    listParsed(document.document_element(), "", lines);
    return lines;
}

TEST(TableScannerTest, ReadsEverySampleTableAsPugixmlDoes) {
    const std::filesystem::path folder = testsupport::sourcePath("content/tables");
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        // Binary mode keeps line ends as they are in the file, so both readers have to normalise
        // the same bytes.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(scannedLines(text), parsedLines(text)) << entry.path();
        ++tables;
    }
    // Without this count a folder with no tables in it would pass without comparing anything.
    EXPECT_GT(tables, 20);
}

TEST(TableScannerTest, DecodesValuesAndPassesOverWhatIsNoElement) {
    // The comment, the CDATA section and the processing instruction each contain something that
    // looks like an r element, and none may become a row. The document type has a '>' inside its
    // brackets that must not end it.
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<!DOCTYPE t [<!ENTITY x \"y\">]>\n"
                             "<!-- <r id=\"commented\"/> -->\n"
                             "<t>\n"
                             "  <r id='1' txt=\"a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos;\"/>\n"
                             "  text <![CDATA[<r id=\"cdata\"/>]]> more text\n"
                             "  <r id=\"2\" txt=\"&#26426;&#x4F53; &#65;&#x42;\" other = \"x\" />\n"
                             "  <r id=\"3\" txt=\"line\r\nbreak\ttab\nnew\rcr\"></r>\n"
                             "  <r id=\"4\" txt=\"&unknown; & &#; &#xZZ; &#12a;\"/>\n"
                             "  <?pi <r id=\"pi\"/> ?>\n"
                             "</t>\n";
    // The unknown and malformed references in row 4 have no expected text here; they only have to
    // come out as pugixml gives them.
    EXPECT_EQ(scannedLines(text), parsedLines(text));
    EXPECT_EQ(scannedLines(text)[2], " r id=2 txt=机体 AB other=x");
}

// A value is found after its name past whatever blanks stand around '=' and either quote, even
// when it holds the other quote or nothing.
TEST(TableScannerTest, FindsValuesPastBlanksAndEitherQuote) {
    const std::string text = "<t><r a = \"x'y\" b\n=\t'p\"q' c=\"\" d='&apos;'/></t>";
    EXPECT_EQ(scannedLines(text), parsedLines(text));
    // Spelled out as well as compared: c keeps its name with an empty value, and d holds the quote
    // decoded from its reference.
    EXPECT_EQ(scannedLines(text)[1], " r a=x'y b=p\"q c= d='");
}

// Plain runs of a value are passed over many bytes at a time: whatever ends one is found at
// every place, near the start, the middle and the end of such a stretch.
TEST(TableScannerTest, DecodesWhatEndsAPlainRunWhereverItStands) {
    // References, blanks that get normalised, the other quote, a character of several bytes and a
    // control byte: each is placed after runs of 0 to 39 plain letters.
    const std::string marks[] = {"&amp;", "&#x4F53;", "\t", "\n", "\r\n", "'", "机", "\x01"};
    for (const std::string& mark : marks) {
        std::string text = "<t>";
        for (std::size_t before = 0; before < 40; ++before) {
            // The id after the value shows that reading resumed at the right byte once the value
            // had ended.
            text += "<r txt=\"" + std::string(before, 'a') + mark + "b\" id=\"" + std::to_string(before) + "\"/>";
        }
        text += "</t>";
        EXPECT_EQ(scannedLines(text), parsedLines(text)) << mark;
    }
    // The quote of the other kind is text, wherever it stands in a value.
    std::string text = "<t>";
    // The same positions again with the quotes exchanged: the value stands in single quotes and
    // holds a double one.
    for (std::size_t before = 0; before < 40; ++before) {
        text += "<r txt='" + std::string(before, 'a') + "\"b' id='" + std::to_string(before) + "'/>";
    }
    text += "</t>";
    EXPECT_EQ(scannedLines(text), parsedLines(text));
    EXPECT_EQ(scannedLines(text)[40], " r txt=" + std::string(39, 'a') + "\"b id=39");
}

TEST(TableScannerTest, FindsChildrenBySkippingSubtrees) {
    // Between lv 10 and lv 11 stand a nested x and an fx, so finding the second lv means passing
    // over a subtree and an element of another name.
    const auto scanned = scan(R"(<t><r id="1"><lv id="10"><x/></lv><fx n="1"/><lv id="11"/></r><r id="2"/></t>)");
    ASSERT_TRUE(scanned->ok);
    const TableRow root(scanned->table, TableScanner::ROOT);
    std::vector<std::int32_t> rows;
    std::vector<std::int32_t> levels;
    // The inner walk runs inside the outer one over the same table, and neither may disturb the
    // other's place.
    root.forEachChild("r", [&](const TableRow& row) {
        rows.push_back(row.int32("id"));
        row.forEachChild("lv", [&](const TableRow& level) { levels.push_back(level.int32("id")); });
    });
    EXPECT_EQ(rows, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(levels, (std::vector<std::int32_t>{10, 11}));
    EXPECT_EQ(root.child("r").child("fx").int32("n"), 1);
    // A child that is not there still gives a row that can be asked for children and attributes,
    // so a chain needs no check at each step.
    EXPECT_EQ(root.child("missing").child("fx").text("n"), "");
}

TEST(TableScannerTest, CountsTheChildrenOfANameAsAParsedDocumentDoes) {
    const std::string text = R"(<t><r id="1"><lv id="10"><lv/></lv><fx n="1"/><lv id="11"/></r><r id="2"/><rr/></t>)";
    const auto scanned = scan(text);
    ASSERT_TRUE(scanned->ok);
    // Parsed in place, this copy must outlive the document, hence its place before it.
    std::string parsedText = text;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer_inplace(parsedText.data(), parsedText.size()));
    struct Case {
        const char* what;
        TableRow root;
    };
    // Both sources sit behind the same TableRow type, so the same expectations run once over the
    // scanned table and once over the parsed document.
    for (const Case& c : {Case{"scanned", TableRow(scanned->table, TableScanner::ROOT)},
                          Case{"parsed", TableRow(document.document_element())}}) {
        // A grandchild of the same name is not counted, nor a name that only starts alike.
        EXPECT_EQ(c.root.childCount("r"), 2u) << c.what;
        // Row 1 has lv 10 and lv 11 as children; the lv inside lv 10 would make it three if
        // grandchildren counted.
        EXPECT_EQ(c.root.child("r").childCount("lv"), 2u) << c.what;
        EXPECT_EQ(c.root.child("r").childCount("x"), 0u) << c.what;
        EXPECT_EQ(c.root.child("missing").childCount("lv"), 0u) << c.what;
    }
}

TEST(TableScannerTest, FindsAttributesInAnyOrderOfReading) {
    const auto scanned = scan(R"(<t><r a="1" b="2" c="3" d="4"/></t>)");
    ASSERT_TRUE(scanned->ok);
    const TableRow row = TableRow(scanned->table, TableScanner::ROOT).child("r");
    // Reads the last attribute first, goes back, repeats one and asks for a missing one. The
    // answer may not depend on where the previous lookup ended.
    EXPECT_EQ(row.int32("d"), 4);
    EXPECT_EQ(row.int32("a"), 1);
    EXPECT_EQ(row.int32("c"), 3);
    EXPECT_EQ(row.int32("c"), 3);
    EXPECT_EQ(row.text("e"), "");
    EXPECT_EQ(row.int32("b"), 2);
    EXPECT_EQ(row.real("a"), 1.0);
}

// Every byte placed inside an attribute name: a name character lengthens the name, any other
// byte breaks the attribute.
TEST(TableScannerTest, ANameHoldsOnlyNameCharacters) {
    // Takes an int because a plain char may be signed, which would make bytes from 0x80 up
    // negative. Those bytes count as name characters, as they are parts of characters longer than
    // one byte.
    const auto isNameCharacter = [](int c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == ':' || c == '-' || c == '.' || c >= 0x80;
    };
    for (int c = 1; c < 256; ++c) {
        // The tested byte has twenty letters before it and three after. With '-' the result is one
        // name of 24 bytes; with a blank the first twenty letters become a name without '=' and
        // the text is refused.
        const std::string name = std::string(20, 'a') + static_cast<char>(c) + "bcd";
        const auto scanned = scan("<t " + name + "=\"1\"/>");
        if (isNameCharacter(c)) {
            ASSERT_TRUE(scanned->ok) << c << ": " << scanned->table.reason();
            // Looking up the whole name proves that the byte became part of it and did not merely
            // get past the scan.
            EXPECT_EQ(TableRow(scanned->table, TableScanner::ROOT).text(name), "1") << c;
        } else {
            EXPECT_FALSE(scanned->ok) << c;
        }
    }
}

// The offset counts bytes from the start of the text. For a tag that is not closed it is the tag's
// '<', for a broken attribute the place where reading failed, and for an element left open the end
// of the text.
struct RefusedCase {
    const char* text;
    const char* reason;
    std::size_t offset;
};

TEST(TableScannerTest, RefusesTextsThatAreNoXml) {
    // In <t><r id=1/></t> the value should open with a quote at byte 9, so 9 is reported. With a
    // quote that is opened but not closed, the value runs on to the end of the text, hence 17.
    const std::vector<RefusedCase> cases = {
        {"", "no root element", 0},
        {"just text", "no root element", 0},
        {"<!-- only a comment -->", "no root element", 0},
        {"<t><r id=\"1\"/>", "element \"t\" is not closed", 14},
        {"<t><r id=\"1\"", "the tag of element \"r\" is not closed", 3},
        {"<t><r id=\"1/></t>", "broken attribute in element \"r\"", 17},
        {"<t><r id=1/></t>", "broken attribute in element \"r\"", 9},
        {"<t><r id/></t>", "broken attribute in element \"r\"", 8},
        {"<t><r id=\"1\"id=\"2\"/></t>", "broken attribute in element \"r\"", 12},
        {"<t><r/ ></t>", "broken tag of element \"r\"", 5},
        {"<t></r></t>", "end tag \"r\" closes no open element of that name", 3},
        {"<t><r></t>", "end tag \"t\" closes no open element of that name", 6},
        {"<t></t x>", "broken end tag \"t\"", 3},
        {"<t><", "a tag is cut off", 3},
        {"<t>< r/></t>", "unrecognised tag", 3},
        {"<t><!-- open</t>", "a comment is not closed", 3},
        {"<t><![CDATA[ open</t>", "a CDATA section is not closed", 3},
        {"<?xml version=\"1.0\"", "a processing instruction is not closed", 0},
        {"<!DOCTYPE t [ <t/>", "the document type is not closed", 0},
        {"<!ELEMENT t><t/>", "unrecognised tag", 0},
        // Texts that stop inside a name, after a value or in the blanks of a tag.
        {"<t", "the tag of element \"t\" is not closed", 0},
        {"<t ", "the tag of element \"t\" is not closed", 0},
        {"<t a", "broken attribute in element \"t\"", 4},
        {"<t a ", "broken attribute in element \"t\"", 5},
        {"<t a=", "broken attribute in element \"t\"", 5},
        {"<t a=\"1\"", "the tag of element \"t\" is not closed", 0},
        {"<t a='1' ", "the tag of element \"t\" is not closed", 0},
        {"<t></", "end tag \"\" closes no open element of that name", 3},
        {"<t></t", "broken end tag \"t\"", 3},
        {"<t></t ", "broken end tag \"t\"", 3},
    };
    for (const RefusedCase& c : cases) {
        // The text alone, with nothing after it to end a name or a run of blanks.
        const std::string_view text(c.text);
        // A std::string keeps a NUL behind its last character; this array has exactly the text's
        // bytes. The scanner must therefore stop by the size alone, and a memory checker can
        // report a read past the end.
        const auto exact = std::make_unique<char[]>(text.size());
        std::copy(text.begin(), text.end(), exact.get());
        TableScanner table;
        EXPECT_FALSE(table.scan({exact.get(), text.size()})) << c.text;
        // The second scan works on a std::string, so each text is refused with and without a NUL
        // behind it. Reason and offset are checked on this one.
        const auto scanned = scan(c.text);
        EXPECT_FALSE(scanned->ok) << c.text;
        EXPECT_EQ(scanned->table.reason(), c.reason) << c.text;
        EXPECT_EQ(scanned->table.offset(), c.offset) << c.text;
    }
}

} // namespace
} // namespace vexar
