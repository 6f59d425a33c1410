/*
 * Checks how a server's file list is held against the local one, and which verdict lines come out.
 * The helper localList parses the local lines into a FileList, compare passes it on with an
 * optional list of kept names, and each test matches the whole result, order included. Server
 * lines read path, md5, size; local lines carry a fourth field. A file that needs nothing yields
 * no line.
 */
#include "launcher/ServerListComparison.h"

#include <gtest/gtest.h>

#include <ostream>

using vexar::FileList;
using vexar::ServerListComparison;
using Verdict = ServerListComparison::Verdict;
using Line = ServerListComparison::Line;

namespace vexar {

// Stands in namespace vexar, where argument-dependent lookup finds it when gtest compares two
// vectors of Line.
bool operator==(const ServerListComparison::Line& a, const ServerListComparison::Line& b) {
    return a.verdict == b.verdict && a.path == b.path && a.md5 == b.md5 && a.sizeText == b.sizeText &&
           a.isNew == b.isNew;
}

// gtest finds this by the same lookup and uses it to print a Line when a comparison fails; the
// verdict shows as its enum number.
void PrintTo(const ServerListComparison::Line& line, std::ostream* out) {
    *out << "{" << static_cast<int>(line.verdict) << ", " << line.path << ", " << line.md5 << ", "
         << line.sizeText << (line.isNew ? ", new}" : "}");
}

} // namespace vexar

namespace {

FileList localList(const std::vector<std::string>& lines) {
    FileList list;
    list.readLocalLines(lines);
    return list;
}

std::vector<Line> compare(const std::vector<std::string>& server, const FileList& local,
                          const std::vector<std::string>& kept = {}) {
    return ServerListComparison::compare(server, local, kept);
}

} // namespace

TEST(ServerListComparison, OnlyChangedAndNewFilesAreAskedForInTheListsOrder) {
    const FileList local = localList({"res/a.png,a1,5,1", "res/b.png,b1,6,0"});
    EXPECT_EQ(compare({"res/b.png,b2,7", "res/a.png,a1,5", "res/c.png,c1,8"}, local),
              (std::vector<Line>{{Verdict::Download, "res/b.png", "b2", "7", false},
                                 {Verdict::Download, "res/c.png", "c1", "8", true}}));
    // b.png has another size (99 against 6) but the same md5, so it counts as unchanged: the md5
    // decides, not the size.
    EXPECT_TRUE(compare({"res/a.png,a1,5", "res/b.png,b1,99"}, local).empty());
}

TEST(ServerListComparison, MechTexturesAreRecordedNeverDownloaded) {
    const FileList local = localList({"res/vexar/vexar12.xatf,t1,50,1"});
    // The third line brings back the local list's own md5, t1, yet is still reported, coming after
    // a line that gave t2 for the same path.
    EXPECT_EQ(compare({"res/vexar/vexar12.xatf,t2,60", "res/vexar/vexar3.xatf,t3,70", "res/vexar/vexar12.xatf,t1,50"},
                      local),
              (std::vector<Line>{{Verdict::MechTexture, "res/vexar/vexar12.xatf", "t2", "60", false},
                                 {Verdict::MechTexture, "res/vexar/vexar3.xatf", "t3", "70", true},
                                 {Verdict::MechTexture, "res/vexar/vexar12.xatf", "t1", "50", false}}));
}

TEST(ServerListComparison, BrokenLinesAreToldAndBlankOnesPassedOver) {
    const FileList local;
    // The empty line and the one with an empty path yield nothing. A refused or incomplete line
    // keeps only its path: even the md5 s1 that was there is dropped, and isNew stays false
    // although the local list is empty. A backslash in a path becomes a slash.
    EXPECT_EQ(compare({"", ",x,1", "../outside.png,o1,3", "/etc/passwd,p1,3", "res\\win.png,w1,2", "res/short.png,s1",
                       "res/bare.png"},
                      local),
              (std::vector<Line>{{Verdict::Refused, "../outside.png", "", "", false},
                                 {Verdict::Refused, "/etc/passwd", "", "", false},
                                 {Verdict::Download, "res/win.png", "w1", "2", true},
                                 {Verdict::Incomplete, "res/short.png", "", "", false},
                                 {Verdict::Incomplete, "res/bare.png", "", "", false}}));
}

TEST(ServerListComparison, PathsContainingAKeptNameAreNeverReplaced) {
    const FileList local = localList({"vxrGame.swf,g1,5,0"});
    // The kept name font.swf also holds back lib/font.swf, as it need only occur within the path.
    // This covers changed files (vxrGame.swf) and new ones (lib/font.swf) alike.
    EXPECT_EQ(compare({"vxrGame.swf,g2,6", "lib/font.swf,f1,7", "res/a.png,a1,5"}, local, {"vxrGame.swf", "font.swf"}),
              (std::vector<Line>{{Verdict::Download, "res/a.png", "a1", "5", true}}));
}

TEST(ServerListComparison, APathListedAgainIsHeldAgainstWhatItsEarlierLineRecorded) {
    const FileList local = localList({"res/old.png,o1,5,1"});
    // The second new.png line is asked for again with the same md5, but no longer as new. For
    // old.png, o2 differs from the local o1 and is downloaded; the later o1 line still matches the
    // local entry and yields nothing.
    EXPECT_EQ(compare({"res/new.png,n1,5", "res/new.png,n1,5", "res/old.png,o2,6", "res/old.png,o1,5"}, local),
              (std::vector<Line>{{Verdict::Download, "res/new.png", "n1", "5", true},
                                 {Verdict::Download, "res/new.png", "n1", "5", false},
                                 {Verdict::Download, "res/old.png", "o2", "6", false}}));
}
