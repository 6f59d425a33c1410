// The rectangle algebra the frame damage merges its areas with, checked pixel by pixel on a small
// grid where it matters what is covered.
#include "platform/render/PixelAreas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::PixelAreas;

constexpr int GRID = 64;

// The right and bottom edges lie outside, as SDL_PointInRect has it: {0, 0, 10, 10} covers x 9 but
// not x 10, so areas that only touch share no pixel.
bool covers(const std::vector<SDL_Rect>& areas, int x, int y) {
    const SDL_Point point{x, y};
    return std::any_of(areas.begin(), areas.end(),
                       [&point](const SDL_Rect& area) { return SDL_PointInRect(&point, &area) == SDL_TRUE; });
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_RectEquals(&a, &b) == SDL_TRUE;
}

struct UnionCase {
    std::string name;
    std::vector<SDL_Rect> boxes;
    std::vector<SDL_Rect> kept;
};

// Leaves open how the union is split up: the rectangles must only keep apart from each other and
// from the kept areas, and together cover exactly the wanted pixels.
TEST(PixelAreasUnion, CoversTheBoxesWithoutTheKeptAreasInRectanglesApart) {
    const std::vector<UnionCase> cases{
        {"a cross", {{10, 0, 10, 40}, {0, 15, 40, 10}}, {}},
        {"one box inside another", {{0, 0, 30, 30}, {5, 5, 10, 10}}, {}},
        {"boxes touching at a corner", {{0, 0, 10, 10}, {10, 10, 10, 10}}, {}},
        {"a kept area through the middle", {{0, 0, 40, 20}, {20, 10, 30, 30}}, {{15, 5, 10, 40}}},
        {"a kept area holding a box", {{5, 5, 10, 10}, {30, 30, 5, 5}}, {{0, 0, 20, 20}}},
        {"a staircase", {{0, 0, 20, 10}, {5, 5, 20, 10}, {10, 10, 20, 10}, {15, 15, 20, 10}}, {}},
    };
    for (const UnionCase& each : cases) {
        std::vector<SDL_Rect> out;
        PixelAreas::unionApart(each.boxes, each.kept, out);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_FALSE(PixelAreas::meetsAny(out[i], each.kept)) << each.name;
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                EXPECT_EQ(SDL_HasIntersection(&out[i], &out[j]), SDL_FALSE) << each.name << ": " << i << ", " << j;
            }
        }
        // Every box in the cases ends before 64, so the grid holds all the wanted pixels. A pixel
        // counts as wrong whether it is missing or covered without need.
        int wrong = 0;
        for (int y = 0; y < GRID; ++y) {
            for (int x = 0; x < GRID; ++x) {
                const bool wanted = covers(each.boxes, x, y) && !covers(each.kept, x, y);
                wrong += covers(out, x, y) != wanted ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << each.name;
    }
}

// The third box starts at y 10, but the covered run is x 0 to 20 both above and below that edge,
// so the edge must not split the rectangle from y 5 to 20.
TEST(PixelAreasUnion, ARunGoingOnIntoTheNextBandStaysOneRectangle) {
    std::vector<SDL_Rect> out;
    PixelAreas::unionApart({{0, 0, 10, 20}, {10, 5, 10, 15}, {0, 10, 20, 10}}, {}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(same(out[0], {0, 0, 10, 5}));
    EXPECT_TRUE(same(out[1], {0, 5, 20, 15}));
}

TEST(PixelAreasAbsorb, AnAreaJoinsEveryAreaItReachesThroughTheOthers) {
    // The new area meets only the first; the box of both meets the second.
    std::vector<SDL_Rect> areas{{0, 0, 10, 10}, {22, 8, 10, 10}, {50, 50, 5, 5}};
    // The new area ends at y 7 and misses the second, which starts at y 8. Joined with the first
    // it becomes {0, 0, 25, 10}, which does reach it. The joined area goes to the end of the list.
    PixelAreas::absorb(areas, {5, 5, 20, 2});
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_TRUE(same(areas[0], {50, 50, 5, 5}));
    EXPECT_TRUE(same(areas[1], {0, 0, 32, 18}));
}

TEST(PixelAreasJoin, JoinsThePairWhoseBoxAddsTheFewestPixels) {
    std::vector<SDL_Rect> areas{{0, 0, 10, 10}, {100, 100, 10, 10}, {12, 0, 10, 10}};
    // The first and third fit a box of 22 x 10, 20 pixels more than their own 200; a pair with the
    // far area would add over 10000.
    PixelAreas::joinCheapestPair(areas);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_TRUE(same(areas[0], {100, 100, 10, 10}));
    EXPECT_TRUE(same(areas[1], {0, 0, 22, 10}));
}

TEST(PixelAreasGrow, AnAreaCuttingAPictureGrowsToHoldItAndTakesInWhatItThenReaches) {
    const std::vector<SDL_Rect> pictures{{20, 0, 20, 20}};
    std::vector<SDL_Rect> areas{{15, 5, 10, 5}, {45, 0, 5, 5}, {0, 40, 5, 5}};
    // The first area cuts the picture at x 20 and grows to x 15 to 40, y 0 to 20. The second
    // starts at x 45, beyond that, and stays apart.
    PixelAreas::growOver(areas, pictures);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_TRUE(covers(areas, 15, 5));
    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [](const SDL_Rect& area) { return same(area, {15, 0, 25, 20}); }));

    // Both areas cut the picture here, so growing over it brings them together into one box.
    std::vector<SDL_Rect> reaching{{15, 5, 10, 5}, {38, 18, 10, 10}};
    PixelAreas::growOver(reaching, pictures);
    ASSERT_EQ(reaching.size(), 1u);
    EXPECT_TRUE(same(reaching[0], {15, 0, 33, 28}));

    // An area that already holds the whole picture has nothing to grow for.
    std::vector<SDL_Rect> holding{{10, 0, 40, 30}};
    PixelAreas::growOver(holding, pictures);
    ASSERT_EQ(holding.size(), 1u);
    EXPECT_TRUE(same(holding[0], {10, 0, 40, 30}));
}

} // namespace
