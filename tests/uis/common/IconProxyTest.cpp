/*
 * Exercises IconProxy from request to shown picture, including caching, sharing, failure,
 * alignment, badges and disposal. A request puts a loader into a common icon group under the given
 * name, and that name, not the location, decides whether a load or its texture is reused.
 * picture() supplies an image of a given size and returns its location, and completeLoads() lets
 * the waiting loads finish. Sizes often differ between images so that the width alone tells which
 * one is shown.
 */
#include "uis/common/IconProxy.h"

#include "models/vo/VexarBaseVO.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/LoaderGroup.h"
#include "support/IconFixture.h"
#include "support/LogCapture.h"
#include "tqfw/util/ObjectPool.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

using icontest::IconTest;
using Icon = icontest::Probe<>;

TEST_F(IconTest, ARequestShowsItsPictureWhenTheLoadCompletes) {
    // The constructor with a location and a name already makes the request, so the loader can be
    // found in the group before anything has loaded.
    const auto icon = std::make_shared<Icon>(picture("icons/item.png", 90, 80), "Item3001");
    EXPECT_FALSE(icon->showsPicture()) << "waiting";
    ASSERT_TRUE(iconGroup()) << "the icon group is made on the first request";
    ASSERT_EQ(iconGroup()->children().size(), 1u);
    EXPECT_EQ(iconGroup()->child("Item3001"), icon->request());
    EXPECT_EQ(icon->request()->kind(), platform::LoaderKind::Texture);

    completeLoads();

    ASSERT_TRUE(icon->showsPicture());
    EXPECT_EQ(icon->picture()->width(), 90);
    EXPECT_EQ(icon->picture()->height(), 80);
    EXPECT_EQ(icon->picture()->y(), 0);
}

// The second proxy asks for another image, 64 x 64, under the known name and still gets the first
// texture. A name must therefore stand for one picture only.
TEST_F(IconTest, AKnownNameShowsItsCachedPictureAtOnceWhateverTheLocation) {
    const auto first = std::make_shared<Icon>(picture("icons/gold.png", 40, 40), "gold");
    completeLoads();
    const auto loader = first->request();

    const auto second = std::make_shared<Icon>();
    second->setUrl(picture("icons/other.png", 64, 64), "gold");

    ASSERT_TRUE(second->showsPicture()) << "shown before setUrl returns, without a poll";
    EXPECT_EQ(second->picture()->texture(), first->picture()->texture());
    EXPECT_EQ(second->request(), loader);
    EXPECT_EQ(iconGroup()->children().size(), 1u) << "no second download";
}

TEST_F(IconTest, ASecondRequestCancelsTheFirstAndOnlyItsPictureShows) {
    const auto icon = std::make_shared<Icon>();
    icon->setUrl(picture("icons/a.png", 10, 10), "A");
    const auto first = icon->request();
    icon->setUrl(picture("icons/b.png", 20, 30), "B");

    // Nobody else waits on "A", so its load is paused as soon as the proxy turns to "B".
    EXPECT_EQ(first->status(), platform::LoaderStatus::Paused);
    completeLoads();

    ASSERT_TRUE(icon->showsPicture());
    EXPECT_EQ(icon->picture()->width(), 20);
    EXPECT_EQ(icon->picture()->height(), 30);
}

TEST_F(IconTest, ProxiesWaitingOnOneNameAllShowItsPicture) {
    const std::string url = picture("icons/shared.png", 50, 50);
    const auto a = std::make_shared<Icon>(url, "Pilot1001");
    const auto b = std::make_shared<Icon>(url, "Pilot1001");
    completeLoads();

    EXPECT_TRUE(a->showsPicture());
    EXPECT_TRUE(b->showsPicture());
}

// Unlike a load with a single proxy, a shared one has to go on when one of its proxies turns away,
// or the other would wait for ever.
TEST_F(IconTest, RePointingOneOfTwoWaitingProxiesLeavesTheOtherItsLoad) {
    const std::string url = picture("icons/shared.png", 50, 50);
    const auto a = std::make_shared<Icon>(url, "Pilot1001");
    const auto b = std::make_shared<Icon>(url, "Pilot1001");
    a->setUrl(picture("icons/else.png", 30, 30), "Pilot1002");
    completeLoads();

    ASSERT_TRUE(b->showsPicture()) << "the shared load was not cancelled under it";
    EXPECT_EQ(b->picture()->width(), 50);
    ASSERT_TRUE(a->showsPicture());
    EXPECT_EQ(a->picture()->width(), 30);
}

// BOTTOM_LEFT moves the picture up by its own height: an image 200 high gets y -200 and stands on
// the origin. x stays 0 in both cases.
TEST_F(IconTest, TheAlignmentPutsThePictureBelowOrAboveTheOrigin) {
    const struct {
        std::int32_t align;
        double y;
    } cases[] = {{IconProxy::TOP_LEFT, 0}, {IconProxy::BOTTOM_LEFT, -200}};
    const std::string url = picture("icons/bust.png", 120, 200);
    for (const auto& c : cases) {
        const auto icon = std::make_shared<Icon>(url, "head1", c.align);
        completeLoads();
        ASSERT_TRUE(icon->showsPicture());
        EXPECT_EQ(icon->picture()->y(), c.y) << c.align;
        EXPECT_EQ(icon->picture()->x(), 0);
    }
}

TEST_F(IconTest, AFittedPictureIsScaledDownIntoItsBoxAndCentred) {
    // The scale is the smaller of 90/width and 90/height, but at most 1. For 120 x 60 that is
    // 0.75, giving 90 x 45 and y (90 - 45) / 2 = 22.5. The 80 x 80 picture is not enlarged and
    // sits at (90 - 80) / 2 = 5.
    const struct {
        int width;
        int height;
        double scale;
        double x;
        double y;
    } cases[] = {{100, 100, 0.9, 0, 0}, {120, 60, 0.75, 0, 22.5}, {80, 80, 1, 5, 5}, {90, 90, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto icon = std::make_shared<Icon>();
        icon->fitInto(90, 90);
        // The size is part of the name as well, because a repeated name would show the cached
        // picture of the case before. BOTTOM_LEFT is passed to show that it has no effect inside a
        // box.
        icon->setUrl(picture("icons/fit" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png", c.width, c.height),
                     "Fit" + std::to_string(c.width) + "x" + std::to_string(c.height), IconProxy::BOTTOM_LEFT);
        completeLoads();
        ASSERT_TRUE(icon->showsPicture());
        EXPECT_DOUBLE_EQ(icon->picture()->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(icon->picture()->x(), c.x);
        EXPECT_DOUBLE_EQ(icon->picture()->y(), c.y) << "the alignment gives way to the box";
    }
    // The 180 x 180 picture is halved to fit. If that scale were kept, the 45 x 45 one would also
    // be drawn at half size; at scale 1 it is centred at (90 - 45) / 2 = 22.5.
    const auto reused = std::make_shared<Icon>();
    reused->fitInto(90, 90);
    reused->setUrl(picture("icons/big.png", 180, 180), "Big");
    completeLoads();
    reused->setUrl(picture("icons/small.png", 45, 45), "Small");
    completeLoads();
    EXPECT_DOUBLE_EQ(reused->picture()->scaleX(), 1) << "a reused picture starts again at its own size";
    EXPECT_DOUBLE_EQ(reused->picture()->x(), 22.5);
}

TEST_F(IconTest, EachCompletionShowsTheBadgesItsRequestAsksForOnTop) {
    const auto icon = std::make_shared<Icon>();
    const auto other = std::make_shared<platform::Sprite>();
    icon->addQuiackChild(other);

    // The last two arguments ask for the fragment badge and the upgrade badge, in that order. With
    // the child added before, the picture and two badges, the icon has 4 children.
    icon->setUrl(picture("icons/crisp.png", 100, 100), "VexarSmallIcon_vexar7", IconProxy::TOP_LEFT, true,
                 true);
    completeLoads();
    ASSERT_EQ(icon->numChildren(), 4);
    EXPECT_EQ(icon->getChildAt(0), other);
    EXPECT_EQ(icon->getChildAt(1), icon->picture()) << "the picture above the other children";
    // Both badges share one place at the picture's upper right and let touches through to what
    // lies below.
    for (int badge : {2, 3}) {
        EXPECT_EQ(icon->getChildAt(badge)->x(), 80);
        EXPECT_EQ(icon->getChildAt(badge)->y(), -15);
        EXPECT_FALSE(icon->getChildAt(badge)->touchable());
    }

    // The name is cached by now, so the request completes inside setUrl and the badges change
    // without completeLoads().
    icon->setUrl(picture("icons/crisp.png", 100, 100), "VexarSmallIcon_vexar7", IconProxy::TOP_LEFT, false,
                 true);
    ASSERT_EQ(icon->numChildren(), 3) << "the fragment badge goes, the upgrade badge stays";
    icon->setUrl(picture("icons/crisp.png", 100, 100), "VexarSmallIcon_vexar7");
    EXPECT_EQ(icon->numChildren(), 2);
}

TEST_F(IconTest, ClearingHidesThePictureAndStopsTheLoad) {
    const auto icon = std::make_shared<Icon>(picture("icons/a.png", 10, 10), "A");
    completeLoads();
    icon->setUrl(picture("icons/b.png", 10, 10), "B");
    const auto loading = icon->request();

    // The proxy shows "A" while "B" is still loading, so clear() has two things to undo: the
    // visible picture and the pending request.
    icon->clear();
    completeLoads();

    EXPECT_EQ(loading->status(), platform::LoaderStatus::Paused);
    EXPECT_FALSE(icon->request());
    EXPECT_FALSE(icon->showsPicture());
}

TEST_F(IconTest, AProxyGivenBackToThePoolIsCleared) {
    auto& pool = ObjectPool::getPool<IconProxy>();
    const auto icon = std::make_shared<Icon>(picture("icons/a.png", 10, 10), "A");
    completeLoads();
    ASSERT_TRUE(icon->showsPicture());

    pool.returnObject(icon);

    EXPECT_FALSE(icon->showsPicture());
    EXPECT_FALSE(icon->request());
    // The pool is shared and outlives the test, so it is emptied here; otherwise a later borrower
    // would receive this test's probe.
    while (pool.size() > 0) {
        pool.borrowObject();
    }
}

// The launcher's entry for "res/icon/p.png" replaces both the path and the version of the request:
// "?ver=1" becomes the stored location with "?ver=77". Its 4321 bytes become the loader's
// estimate, while a location that is not translated gets an estimate of 1.
TEST_F(IconTest, AContentServerLocationLoadsWhereTheLauncherNowHasTheResource) {
    launcher.place("res/icon/p.png", picture("storage/res/icon/p.png", 33, 44) + "?ver=77", 4321);

    const auto icon = std::make_shared<Icon>("http://cdn.example/res/icon/p.png?ver=1", "Pilot1003");

    EXPECT_EQ(icon->request()->url(), "temp:/storage/res/icon/p.png?ver=77");
    EXPECT_EQ(icon->request()->estimatedBytes(), 4321);
    completeLoads();
    ASSERT_TRUE(icon->showsPicture());
    EXPECT_EQ(icon->picture()->width(), 33);

    const auto plain = std::make_shared<Icon>(picture("res/icon/q.png", 5, 5), "Pilot1004");
    EXPECT_EQ(plain->request()->url(), "temp:/res/icon/q.png") << "any other location is loaded unchanged";
    EXPECT_EQ(plain->request()->estimatedBytes(), 1);
}

// No image exists at the location during the first load. A failed loader must not count as a known
// name, or the second request would find it and never show the image supplied in between.
TEST_F(IconTest, AFailedLoadShowsNothingAndTheNextRequestUnderItsNameLoadsAgain) {
    const std::string url = "temp:/icons/late.png";
    const auto icon = std::make_shared<Icon>(url, "Equip2001");
    completeLoads();
    EXPECT_FALSE(icon->showsPicture());
    EXPECT_EQ(icon->request()->status(), platform::LoaderStatus::Failed);

    picture("icons/late.png", 12, 12);
    icon->setUrl(url, "Equip2001");
    completeLoads();

    EXPECT_TRUE(icon->showsPicture());
}

TEST_F(IconTest, DisposingTheIconGroupDropsItsTexturesAndTheNextRequestMakesItAgain) {
    const std::string url = picture("icons/energy.png", 24, 24);
    const auto icon = std::make_shared<Icon>(url, "energy");
    completeLoads();
    // The texture is registered under the group's name, a colon and the loader's name.
    ASSERT_TRUE(harness.assets->getTexture("icongroup:energy"));

    iconGroup()->dispose();
    EXPECT_FALSE(harness.assets->getTexture("icongroup:energy"));

    const auto again = std::make_shared<Icon>(url, "energy");
    ASSERT_TRUE(iconGroup());
    // `icon` still holds the old loader, so a different pointer proves that a new one was made.
    EXPECT_NE(again->request(), icon->request());
    completeLoads();
    EXPECT_TRUE(again->showsPicture());
}

// The texture belongs to the group and not to the proxy. The new proxy shows it without
// completeLoads(), so it came from the cache.
TEST_F(IconTest, DisposingAProxyLeavesTheTextureCachedUnderItsName) {
    const std::string url = picture("icons/honor.png", 24, 24);
    auto icon = std::make_shared<Icon>(url, "honor");
    completeLoads();
    icon->dispose();

    const auto next = std::make_shared<Icon>(url, "honor");
    EXPECT_TRUE(next->showsPicture());
}

TEST_F(IconTest, ARequestWithoutANameIsRefused) {
    testsupport::LogCapture log;
    const auto icon = std::make_shared<Icon>(picture("icons/a.png", 10, 10), "");

    EXPECT_FALSE(icon->request());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no loader name"));
}

// Each of a mech's pictures is asked for at its own location, under its kind's prefix and the
// mech's art id.
TEST_F(IconTest, AMechsPicturesAreRequestedUnderTheirArtId) {
    // The art id comes from `url` alone; the icon locations hold no such id. "vexar101" follows
    // the prefix of each kind, which keeps the three pictures of one mech under separate names.
    VexarBaseVO mech;
    mech.url = "res/vexar/vexar101.xatf";
    mech.urlBigIcon = picture("icons/big.png", 300, 200);
    mech.urlSmallIcon = picture("icons/small.png", 60, 50);
    mech.urlCoolIcon = picture("icons/cool.png", 120, 90);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one loop
    // run all three setters.
    const struct {
        void (*request)(IconProxy& icon, const VexarBaseVO& mech);
        const char* name;
        int width;
    } cases[] = {
        {[](IconProxy& icon, const VexarBaseVO& m) { icon.setVexarBigIcon(m); }, "VexarBigIcon_vexar101",
         300},
        {[](IconProxy& icon, const VexarBaseVO& m) { icon.setVexarSmallIcon(m); }, "VexarSmallIcon_vexar101",
         60},
        {[](IconProxy& icon, const VexarBaseVO& m) { icon.setVexarCoolIcon(m); }, "VexarCoolIcon_vexar101",
         120},
    };
    for (const auto& c : cases) {
        const auto icon = std::make_shared<Icon>();
        c.request(*icon, mech);
        ASSERT_TRUE(icon->request()) << c.name;
        EXPECT_EQ(iconGroup()->child(c.name), icon->request()) << c.name;
        completeLoads();
        ASSERT_TRUE(icon->showsPicture()) << c.name;
        EXPECT_EQ(icon->picture()->width(), c.width) << c.name;
    }
    EXPECT_EQ(IconProxy::vexarSmallIconName(mech), "VexarSmallIcon_vexar101");
}

// A "vexar" without digits behind it is passed over, as the folder in
// "res/icon/vexar/small_vexar23_b.png" is. When several have digits the first wins, so
// "res/vexar12/vexar7.png" gives "vexar12", and a path with none gives an empty id.
TEST(IconProxyTest, TheArtIdIsTheFirstVexarWithDigitsOfThePath) {
    const struct {
        const char* url;
        const char* id;
    } cases[] = {
        {"res/vexar/vexar101.xatf", "vexar101"},
        {"res/icon/vexar/small_vexar23_b.png", "vexar23"},
        {"res/vexar12/vexar7.png", "vexar12"},
        {"res/icon/pilot1.png", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconProxy::vexarArtId(c.url), c.id) << c.url;
    }
}

} // namespace
} // namespace vexar
