// The mail box drawn off screen over the city, with the pictures of the common and city atlases
// and the Debian fonts: its frame, its title, and one row per mail with the unread mark on the
// unread one and the read mark on the other.
#include "commands/mail/ShowMailBoxCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "mediators/mail/MailBoxWndMediator.h"
#include "models/MailModel.h"
#include "models/vo/MailVO.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/ui/ListCollection.h"
#include "support/Colours.h"
#include "support/PngHeader.h"
#include "support/client/CityHarness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace vexar {
namespace {

using testsupport::colourNear;

// Flat fills are compared this tightly. Text is counted through countNear with its looser default
// of 40, since the edges of glyphs blend into what lies behind them.
constexpr int PIXEL_TOLERANCE = 8;

// The pictures of commonui.atlas.json.
constexpr std::uint32_t DIALOG_BORDER = 0x5499C7;
constexpr std::uint32_t DIALOG_FILL = 0x17202A;
constexpr std::uint32_t ROW_FILL = 0x283747;
constexpr std::uint32_t TITLE_BAND = 0x4A235A;
constexpr std::uint32_t UNREAD = 0xF39C12;
constexpr std::uint32_t READ = 0x7F8C8D;
constexpr std::uint32_t WHITE = 0xFFFFFF;

std::shared_ptr<MailVO> mail(std::int32_t id, const std::string& title, bool read) {
    auto shown = std::make_shared<MailVO>();
    shown->id = id;
    shown->title = title;
    shown->time = "2016-06-13 09:00:00";
    shown->bRead = read;
    return shown;
}

// Members are initialised in the order of their declaration, so the picture factory has to stay
// first: the harness and the canvas both take it while they are being built.
class MailBoxScreenshotTest : public testing::Test {
protected:
    // The mediator and the command have to be registered before SHOW_MAILBOX is dispatched, and
    // both mails are in the model by then. The unread mail 8 goes in first and so takes the top
    // row. The stage is rendered once, at the end, and the tests work on that one picture.
    MailBoxScreenshotTest() {
        harness.windows.add(platform::BeanAddition::of(std::make_shared<MailBoxWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowMailBoxCMD>(EnumEventType::SHOW_MAILBOX));
        harness.openCity();
        harness.mailModel->lstMail->addItem(mail(8, "Maintenance tonight", false));
        harness.mailModel->lstMail->addItem(mail(7, "Welcome, Commander", true));
        harness.dispatcher().dispatch(EnumEventType::SHOW_MAILBOX);
        harness.windows.advance(50);
        canvas.render(*harness.windows.stage);
    }
    int countNear(int x, int y, int width, int height, std::uint32_t colour, int tolerance = 40) const {
        return testsupport::countNear(canvas, x, y, width, height, colour, tolerance);
    }

    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    citytest::CityHarness harness{{.pictures = pictures}};
    platform::OffscreenCanvas canvas{960, 640, pictures, std::make_shared<platform::FontLibrary>()};
};

TEST_F(MailBoxScreenshotTest, TheBoxFrameAndTitleStandOverTheCity) {
    ASSERT_TRUE(canvas.isReady());
    EXPECT_TRUE(colourNear(canvas.pixel(236, 320), DIALOG_BORDER, PIXEL_TOLERANCE)) << "the frame's left edge";
    EXPECT_TRUE(colourNear(canvas.pixel(700, 560), DIALOG_FILL, PIXEL_TOLERANCE)) << "inside the frame";
    EXPECT_TRUE(colourNear(canvas.pixel(380, 50), TITLE_BAND, PIXEL_TOLERANCE)) << "the title band";
    // The box holds 200 * 40 = 8000 pixels and more than 20 of them must be near the title's
    // colour, which shows that text was drawn without fixing the shape of its glyphs.
    EXPECT_GT(countNear(374, 45, 200, 40, 0xF7DC6F), 20) << "the title";
}

// The second row's points lie 160 px below the first's: the fill at 215 and 375, the mark at 162
// and 322, the title at 107 and 267. The point at y 240 falls between the rows, where the dialog's
// own fill must show.
TEST_F(MailBoxScreenshotTest, EachMailHasItsRowWithItsTitleAndMark) {
    ASSERT_TRUE(canvas.isReady());
    EXPECT_TRUE(colourNear(canvas.pixel(300, 215), ROW_FILL, PIXEL_TOLERANCE)) << "the first row";
    EXPECT_TRUE(colourNear(canvas.pixel(300, 375), ROW_FILL, PIXEL_TOLERANCE)) << "the second row";
    EXPECT_TRUE(colourNear(canvas.pixel(330, 240), DIALOG_FILL, PIXEL_TOLERANCE)) << "the gap between them";
    EXPECT_TRUE(colourNear(canvas.pixel(630, 162), UNREAD, PIXEL_TOLERANCE)) << "the first is unread";
    EXPECT_TRUE(colourNear(canvas.pixel(630, 322), READ, PIXEL_TOLERANCE)) << "the second is read";
    EXPECT_GT(countNear(292, 107, 300, 36, WHITE), 30) << "the first title";
    EXPECT_GT(countNear(292, 267, 300, 36, WHITE), 30) << "the second title";
}

TEST_F(MailBoxScreenshotTest, TheScreenshotIsSavedAsAPng) {
    ASSERT_TRUE(canvas.isReady());
    const auto file = harness.windows.files.path() / "mailbox.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    std::ifstream saved(file, std::ios::binary);
    // A PNG starts with 8 signature bytes, then the length and type of its IHDR chunk (8 bytes),
    // then width and height (8 bytes). These 24 bytes therefore prove both the format and the 960
    // by 640 size.
    std::vector<char> start(24);
    ASSERT_TRUE(saved.read(start.data(), static_cast<std::streamsize>(start.size())));
    const auto expected = testsupport::pngHeader(960, 640);
    // The cast matters where char is signed: the signature's first byte, 0x89, would otherwise
    // compare as a negative number and never match.
    EXPECT_TRUE(std::equal(start.begin(), start.end(), expected.begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
}

} // namespace
} // namespace vexar
