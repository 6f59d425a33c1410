// The login window drawn off screen as the client shows it, with the pictures of the login layout
// and the Debian fonts: the panel, the shown panel's controls, and nothing of the hidden panels;
// and the role window with the sample content's head pictures of its roles.
#include "enums/EnumEventType.h"
#include "login/RoleVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/Colours.h"
#include "support/PngHeader.h"
#include "uis/common/IconProxy.h"
#include "uis/login/RoleItemUI.h"
#include "uis/login/RolesWnd.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <tuple>

namespace vexar {
namespace {

using testsupport::colourNear;

// How far a drawn pixel may stray from the layout's colour (scaling and font smoothing).
constexpr int PIXEL_TOLERANCE = 6;

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;

// The layout's pictures (loginui.atlas.json) and places (spr_login_en in loginlayout.json).
constexpr std::uint32_t PANEL_BORDER = 0x4A78A8;
constexpr std::uint32_t PANEL_FILL = 0x15263D;
constexpr std::uint32_t INPUT_FILL = 0x0A1420;
constexpr std::uint32_t GREEN = 0x1E8449;
constexpr std::uint32_t ORANGE = 0xCA6F1E;
constexpr std::uint32_t GREY = 0x566573;
constexpr std::uint32_t WHITE = 0xFFFFFF;
// The portraits' helmet (tools/portraits) and the role row's background (commonui.atlas.json).
constexpr std::uint32_t HELMET = 0xC8CDD7;
constexpr std::uint32_t ROW_FILL = 0x212F3D;

class LoginScreenshotTest : public testing::Test {
protected:
    void openWith(const std::string& account) {
        Edition edition;
        edition.pictures = pictures;
        harness.emplace(edition);
        if (!account.empty()) {
            harness->putLocal("username", account);
        }
        harness->dispatcher().dispatch(EnumEventType::SHOW_LOGIN);
        canvas.render(*harness->windows.stage);
    }
    int countNear(int x, int y, int width, int height, std::uint32_t colour, int tolerance = 40) const {
        return testsupport::countNear(canvas, x, y, width, height, colour, tolerance);
    }

    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    std::optional<LoginWindowsHarness> harness;
    platform::OffscreenCanvas canvas{960, 640, pictures, std::make_shared<platform::FontLibrary>()};
};

TEST_F(LoginScreenshotTest, TheRememberedAccountsPanelDrawsItsNameAndTwoButtons) {
    openWith("pilot7");
    ASSERT_TRUE(canvas.isReady());
    // The panel: 560 x 420 at (200, 110) with a 6-pixel border.
    EXPECT_TRUE(colourNear(canvas.pixel(202, 112), PANEL_BORDER, PIXEL_TOLERANCE)) << "border";
    EXPECT_TRUE(colourNear(canvas.pixel(220, 130), PANEL_FILL, PIXEL_TOLERANCE)) << "inside";
    // The name box at (280, 200), 400 x 50, with the name centred in white.
    EXPECT_TRUE(colourNear(canvas.pixel(300, 230), INPUT_FILL, PIXEL_TOLERANCE)) << "name box";
    EXPECT_GT(countNear(420, 205, 120, 40, WHITE), 30) << "the account name";
    // Log in (green) at (290, 320) and another account (grey) at (510, 320), with their captions.
    EXPECT_TRUE(colourNear(canvas.pixel(300, 330), GREEN, PIXEL_TOLERANCE)) << "log in";
    EXPECT_TRUE(colourNear(canvas.pixel(520, 330), GREY, PIXEL_TOLERANCE)) << "another account";
    EXPECT_GT(countNear(290, 320, 160, 50, WHITE), 20) << "the caption of log in";
    // The guest button of the hidden first choice would cover (405, 205).
    EXPECT_TRUE(colourNear(canvas.pixel(405, 205), INPUT_FILL, PIXEL_TOLERANCE)) << "nothing of the hidden panels";

    // Saved as a PNG of the screen's size: the signature and the header's size come first.
    const auto file = harness->scope.folder.path() / "login.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    std::ifstream saved(file, std::ios::binary);
    std::vector<char> start(24);
    ASSERT_TRUE(saved.read(start.data(), static_cast<std::streamsize>(start.size())));
    const auto expected = testsupport::pngHeader(960, 640);
    EXPECT_TRUE(std::equal(start.begin(), start.end(), expected.begin(),
                           [](char byte, std::uint8_t wanted) { return static_cast<std::uint8_t>(byte) == wanted; }));
}

TEST_F(LoginScreenshotTest, TheFirstChoiceDrawsItsThreeButtons) {
    openWith("");
    ASSERT_TRUE(canvas.isReady());
    EXPECT_TRUE(colourNear(canvas.pixel(410, 210), ORANGE, PIXEL_TOLERANCE)) << "guest";
    EXPECT_TRUE(colourNear(canvas.pixel(410, 290), GREEN, PIXEL_TOLERANCE)) << "account";
    EXPECT_TRUE(colourNear(canvas.pixel(410, 370), GREY, PIXEL_TOLERANCE)) << "register";
    EXPECT_TRUE(colourNear(canvas.pixel(300, 230), PANEL_FILL, PIXEL_TOLERANCE)) << "no name box of the hidden panel";
    EXPECT_GT(countNear(400, 200, 160, 50, WHITE), 20) << "the caption of guest";
}

TEST_F(LoginScreenshotTest, TheRoleWindowShowsTheHeadPictureOfEachRole) {
    Edition edition;
    edition.pictures = pictures;
    harness.emplace(edition);
    RoleVO::List roles;
    for (const auto& [id, name, head] : {std::tuple{11, "Ann", 1205}, std::tuple{12, "Bo", 1424},
                                         std::tuple{13, "Cyd", 1310}}) {
        auto made = loginwndtest::role(id, name, 10);
        made->nheadid = head;
        made->iconurl = "res/pilot/pilot" + std::to_string(head) + ".png";
        roles.push_back(made);
    }
    harness->dispatcher().dispatch(EnumEventType::SHOW_ROLES, roles);
    const auto window = harness->shown<RolesWnd>();
    ASSERT_NE(window, nullptr);
    harness->windows.advance(500);
    canvas.render(*harness->windows.stage);
    ASSERT_TRUE(canvas.isReady());
    ASSERT_TRUE(canvas.savePng(testing::TempDir() + "vexar_roles_window.png"));

    ASSERT_EQ(window->rows().size(), roles.size());
    std::vector<std::uint32_t> backgrounds;
    for (const auto& row : window->rows()) {
        std::shared_ptr<IconProxy> head;
        for (std::int32_t child = 0; child < row->numChildren() && !head; ++child) {
            head = std::dynamic_pointer_cast<IconProxy>(row->getChildAt(child));
        }
        ASSERT_NE(head, nullptr) << row->role()->strname;
        const auto box = head->getBounds(nullptr);
        SCOPED_TRACE(row->role()->strname + " at " + std::to_string(box.x) + ", " + std::to_string(box.y));
        ASSERT_GE(box.width, 100) << "the picture is shown";
        const int x = static_cast<int>(box.x);
        const int y = static_cast<int>(box.y);
        EXPECT_GT(countNear(x, y, 104, 104, HELMET, PIXEL_TOLERANCE), 1000) << "the helmet of the portrait";
        EXPECT_GT(countNear(x, y + 80, 104, 24, WHITE, PIXEL_TOLERANCE), 100) << "the pilot's number";
        EXPECT_LT(countNear(x, y, 104, 104, ROW_FILL, PIXEL_TOLERANCE), 100) << "no blank head";
        backgrounds.push_back(canvas.pixel(x + 2, y + 2));
    }
    std::sort(backgrounds.begin(), backgrounds.end());
    EXPECT_EQ(std::adjacent_find(backgrounds.begin(), backgrounds.end()), backgrounds.end())
        << "every pilot has a portrait of its own";
}

} // namespace
} // namespace vexar
