// The kept pictures of texts: one for each look, kept while drawn, let go once not drawn for a
// few seconds of frames.
#include "platform/render/TextPictures.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::FontFace;
using platform::TextFilter;
using platform::TextPictures;

TEST(TextPicturesKey, EveryPartOfTheLookMakesAnotherPicture) {
    const std::vector<TextFilter> outline{{TextFilter::Kind::Outline, 0x000000, 2.0, 1.0}};
    const std::vector<TextFilter> glow{{TextFilter::Kind::Glow, 0x000000, 2.0, 1.0}};
    const std::vector<TextFilter> wider{{TextFilter::Kind::Outline, 0x000000, 3.0, 1.0}};
    // Seven looks differ from the first in one part each: text, face, size, colour or filters. The
    // last also differs from the outlined one in the filter's size alone. Equal keys would merge
    // in the set, so its size shows that the keys are distinct.
    const std::vector<TextPictures::Look> looks{
        {"Vexar", FontFace::Sans, 14, 0xFFFFFF, {}},
        {"Vexar!", FontFace::Sans, 14, 0xFFFFFF, {}},
        {"Vexar", FontFace::SansBold, 14, 0xFFFFFF, {}},
        {"Vexar", FontFace::Sans, 15, 0xFFFFFF, {}},
        {"Vexar", FontFace::Sans, 14, 0xFFFF00, {}},
        {"Vexar", FontFace::Sans, 14, 0xFFFFFF, outline},
        {"Vexar", FontFace::Sans, 14, 0xFFFFFF, glow},
        {"Vexar", FontFace::Sans, 14, 0xFFFFFF, wider},
    };
    std::set<std::string> keys;
    for (const TextPictures::Look& look : looks) {
        keys.insert(TextPictures::keyOf(look));
    }
    EXPECT_EQ(keys.size(), looks.size());
    // The same look built a second time gives the same key, so a key depends on the contents and
    // not on the object.
    EXPECT_EQ(TextPictures::keyOf(looks[5]), TextPictures::keyOf({"Vexar", FontFace::Sans, 14, 0xFFFFFF, outline}));
}

TEST(TextPicturesKeeping, KeepsATextWhileItIsDrawnAndLetsItGoAfterTheKeptFrames) {
    TextPictures texts;
    // The widths 20 and 30 tell the two texts apart when one is dropped.
    texts.keep("shown", TextPictures::Drawn{{nullptr, nullptr, 20, 10}, 2, 0}, 1);
    texts.keep("gone", TextPictures::Drawn{{nullptr, nullptr, 30, 10}, 0, 0}, 1);
    std::vector<int> dropped;
    const auto drop = [&dropped](const TextPictures::Drawn& drawn) { dropped.push_back(drawn.pixels.width); };

    // The last frame in which a text drawn in frame 1 is still kept.
    const std::uint64_t last = 1 + TextPictures::KEPT_FRAMES;
    // Finding a text counts as drawing it: this renews the first text, while the other one still
    // dates from frame 1.
    ASSERT_NE(texts.find("shown", last), nullptr);
    texts.dropUnused(last, drop);
    EXPECT_EQ(texts.size(), 2u) << "not drawn for the kept frames only";
    // One frame later the unrenewed text is KEPT_FRAMES + 1 frames old and goes; the other is one
    // frame old and stays.
    texts.dropUnused(last + 1, drop);
    EXPECT_EQ(dropped, std::vector<int>{30});
    EXPECT_EQ(texts.find("gone", last + 1), nullptr);
    const TextPictures::Drawn* shown = texts.find("shown", last + 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->inset, 2);
}

} // namespace
