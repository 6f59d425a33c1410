/*
 * Builds display objects from JSON layouts and compares them with what the layout describes:
 * sprites, images, buttons, text fields, movie clips and components. A fixture provides a texture
 * store with two atlases and a loose texture, a juggler that drives the clips, and a helper that
 * makes a library from JSON text. Faults are covered on three levels: content that is no layout, a
 * single symbol that is left out, and names that cannot be resolved while building. In those cases
 * the library is expected to log and hand out a placeholder, so the callers get an object and not
 * null.
 */
#include "platform/layout/LayoutLibrary.h"

#include "platform/anim/Juggler.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "support/AtlasFile.h"
#include "support/ChildPath.h"
#include "support/LogCapture.h"
#include "support/PngHeader.h"

#include <any>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

using platform::Button;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Image;
using platform::LayoutLibrary;
using platform::LogLevel;
using platform::MovieClip;
using platform::Rect;
using platform::Scale9Image;
using platform::Sprite;
using platform::TextField;
using testsupport::childAs;
using testsupport::childAt;
using testsupport::LogCapture;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string regions(const std::string& list) {
    return R"({"regions": [)" + list + "]}";
}

// Gives one atlas region as JSON. The name is inserted without escaping, so it must not contain
// quotes or backslashes.
std::string region(const std::string& name, int x, int y, int width, int height) {
    return R"({"name": ")" + name + R"(", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) + "}";
}

// Packs the region list together with a picture made by pngHeader for the given size. The store
// uses a SizeOnlyTextureFactory, so the tests look at sizes and identities of textures and not at
// pixels.
std::vector<std::uint8_t> atlas(const std::string& regionList, std::uint32_t width, std::uint32_t height) {
    const auto picture = testsupport::pngHeader(width, height);
    return testsupport::atlasFile(regions(regionList), std::string(picture.begin(), picture.end()));
}

// Lists the direct children only, in their order within the container, so a comparison checks the
// order as well as the names.
std::vector<std::string> childNames(const DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

// The layout most tests build from. It lists only "testui" as its atlas, while the texture "solo"
// has to come from elsewhere in the store. The last child of spr_gold has no name, btn_plain has
// no "down" skin, and the part "txt" of mc_attack is placed on no frame; each of these is checked
// by a test below.
constexpr const char* kLayout = R"({
  "name": "testlayout",
  "frameRate": 12,
  "atlases": ["testui"],
  "symbols": {
    "img_ok": {"kind": "image", "texture": "ok"},
    "img_solo": {"kind": "image", "texture": "solo"},
    "s9_panel": {"kind": "scale9", "texture": "panel", "grid": [10, 10, 10, 10]},
    "spr_gold": {"kind": "sprite", "children": [
      {"symbol": "img_ok", "name": "icon", "x": 4, "y": 6, "scaleX": 2, "scaleY": 0.5, "rotation": 90, "alpha": 0.5},
      {"kind": "text", "name": "txtnum", "x": 40, "width": 120, "height": 30, "text": "100", "font": "Arial Rounded MT Bold",
       "size": 20, "colour": "#FFCC00", "align": "right", "valign": "center", "autoScale": true, "markup": true,
       "filters": [{"kind": "outline", "colour": "#101010", "size": 3}, {"kind": "glow", "alpha": 0.5}]},
      {"kind": "sprite", "name": "menuitems", "children": [{"symbol": "btn_blue", "name": "btnegg", "x": 7}]},
      {"symbol": "s9_panel", "name": "bg", "width": 200, "height": 80},
      {"symbol": "img_ok"}
    ]},
    "btn_blue": {"kind": "button",
      "up": [{"symbol": "img_ok"}, {"kind": "text", "name": "txtname", "width": 60, "height": 20}],
      "down": [{"kind": "image", "name": "pressed", "texture": "cancel"}]},
    "btn_plain": {"kind": "button", "up": [{"symbol": "img_ok"}]},
    "spr_dialog": {"kind": "sprite", "x": 240, "y": 170, "children": [{"symbol": "btn_plain", "name": "btnclose", "x": 436}]},
    "spr_dialogs": {"kind": "sprite", "children": [{"symbol": "spr_dialog", "name": "placed", "x": 12, "y": 8}]},
    "mc_attack": {"kind": "movieclip", "loop": false,
      "parts": [{"kind": "image", "name": "body", "texture": "ok", "x": 5, "y": 6},
                {"kind": "sprite", "name": "fire"},
                {"kind": "text", "name": "txt"}],
      "frames": [
        {"label": "start", "placements": [{"part": 0}]},
        {"placements": [{"part": 0, "x": 10}, {"part": 1, "x": 40, "y": -20, "rotation": 180, "alpha": 0.5}],
         "events": [{"name": "fire"}, {"name": "gotoandplay", "data": 3}, {"name": "speed", "data": 1.5},
                    {"name": "tag", "data": "x"}, {"name": "flag", "data": true}],
         "duration": 3},
        {"label": "end"}
      ]}
  }
})";

class Layouts : public testing::Test {
protected:
    platform::Juggler juggler;
    std::shared_ptr<platform::TQAssetManager> store =
        std::make_shared<platform::TQAssetManager>(std::make_shared<platform::SizeOnlyTextureFactory>());

    void SetUp() override {
        // "other" is added first and holds an "ok" too: the layout's own atlas must win.
        ASSERT_TRUE(store->addTextureAtlas("other", atlas(region("ok", 0, 0, 8, 8), 16, 16)));
        // Here "ok" is 20 by 10, against 8 by 8 in the other atlas, so the width of a built image
        // tells which of the two was taken.
        ASSERT_TRUE(store->addTextureAtlas("testui", atlas(region("ok", 0, 0, 20, 10) + "," +
                                                               region("cancel", 20, 0, 30, 12) + "," +
                                                               region("panel", 0, 16, 30, 30),
                                                           64, 64)));
        // A loose texture that belongs to no atlas, for the search beyond the layout's own list.
        ASSERT_TRUE(store->addTexture("solo", testsupport::pngHeader(40, 24)));
    }

    // Without a rate the library uses the one in the file. The component registry is a new empty
    // one for each library, so no factory registered elsewhere can affect the result.
    std::unique_ptr<LayoutLibrary> library(std::string_view json = kLayout,
                                           std::optional<double> framesPerSecond = std::nullopt) {
        return std::make_unique<LayoutLibrary>(bytes(json), store, juggler, framesPerSecond,
                                               std::make_shared<platform::ComponentRegistry>());
    }
};

} // namespace

TEST_F(Layouts, BuildsASpriteWithNamedPlacedChildren) {
    const auto layout = library();
    ASSERT_TRUE(layout->isLoaded());
    EXPECT_EQ(layout->name(), "testlayout");
    const auto gold = layout->createSprite("spr_gold");
    EXPECT_EQ(gold->name(), "spr_gold");
    // The names come out in the order of the "children" list, which is also the order of the
    // children in the sprite.
    EXPECT_EQ(childNames(*gold), (std::vector<std::string>{"icon", "txtnum", "menuitems", "bg", "img_ok"}))
        << "an unnamed instance keeps its symbol's name";

    const auto icon = childAs<Image>(gold, "icon");
    ASSERT_TRUE(icon);
    EXPECT_DOUBLE_EQ(icon->x(), 4);
    EXPECT_DOUBLE_EQ(icon->y(), 6);
    EXPECT_DOUBLE_EQ(icon->scaleX(), 2);
    EXPECT_DOUBLE_EQ(icon->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(icon->rotation(), std::numbers::pi / 2) << "degrees in the file";
    EXPECT_DOUBLE_EQ(icon->alpha(), 0.5);

    // The path goes through the inline sprite "menuitems" to a button that is itself a symbol, so
    // it crosses both ways of describing a child.
    const auto egg = childAs<Button>(gold, "menuitems.btnegg");
    ASSERT_TRUE(egg) << "nested symbols inside sprites of their own are found by dotted path";
    EXPECT_DOUBLE_EQ(egg->x(), 7);
    EXPECT_NE(layout->createSprite("spr_gold"), gold) << "every build is a new object";
}

TEST_F(Layouts, ASymbolBuiltByNameStandsWhereItsOwnXAndYPlaceIt) {
    const auto layout = library();
    const auto dialog = layout->createSprite("spr_dialog");
    EXPECT_DOUBLE_EQ(dialog->x(), 240);
    EXPECT_DOUBLE_EQ(dialog->y(), 170);
    const auto close = childAs<Button>(dialog, "btnclose");
    ASSERT_TRUE(close);
    EXPECT_DOUBLE_EQ(close->x(), 436) << "its children stand within it as before";

    // The instance gives 12 and 8 while its symbol gives 240 and 170. The instance replaces these
    // values: adding them would put it at 252 and 178.
    const auto placed = childAs<Sprite>(layout->createSprite("spr_dialogs"), "placed");
    ASSERT_TRUE(placed);
    EXPECT_DOUBLE_EQ(placed->x(), 12) << "an instance stands where its element places it";
    EXPECT_DOUBLE_EQ(placed->y(), 8);
    EXPECT_DOUBLE_EQ(layout->createSprite("spr_gold")->x(), 0) << "a symbol without x and y stands at 0";
}

TEST_F(Layouts, TakesTexturesFromItsOwnAtlasesFirstThenFromAnywhereInTheStore) {
    LogCapture log;
    const auto layout = library();
    const auto ok = layout->createImage("img_ok");
    // Compares with the texture the store hands out for that atlas, so an equal-looking one from
    // another place does not pass.
    EXPECT_EQ(ok->texture(), store->getTexture("testui", "ok"));
    EXPECT_DOUBLE_EQ(ok->width(), 20);
    EXPECT_EQ(layout->createImage("img_solo")->texture(), store->getTexture("solo"));
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);

    // Removed after the layout was read and one image was built. The next build has to look the
    // texture up again and notice that it is gone.
    store->removeTexture("solo");
    const auto missing = layout->createImage("img_solo");
    EXPECT_EQ(missing->texture().id, 0u) << "an empty picture in place of a texture nobody registered";
    EXPECT_DOUBLE_EQ(missing->width(), 0);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "layout \"testlayout\", symbol \"img_solo\": no texture \"solo\""));
}

TEST_F(Layouts, StretchesScale9ImagesToTheSizeTheirInstanceGives) {
    const auto layout = library();
    const auto panel = layout->createS9Image("s9_panel");
    // The grid is taken over as left, top, width and height, just as the four numbers stand in the
    // layout.
    EXPECT_EQ(panel->grid(), (Rect{10, 10, 10, 10}));
    EXPECT_EQ(panel->ownArea(), (Rect{0, 0, 30, 30})) << "a symbol on its own keeps its texture's size";
    const auto bg = childAs<Scale9Image>(layout->createSprite("spr_gold"), "bg");
    ASSERT_TRUE(bg);
    // The size becomes the image's own area. Had it been reached by scaling the 30 by 30 texture,
    // scaleX would be about 6.7 and the borders would be stretched with it.
    EXPECT_EQ(bg->ownArea(), (Rect{0, 0, 200, 80}));
    EXPECT_DOUBLE_EQ(bg->scaleX(), 1);
}

TEST_F(Layouts, MakesTextFieldsAsTheLayoutDescribesThem) {
    // The library and the sprite are temporaries that end with this statement. The field is held
    // by its own shared pointer and stays readable.
    const auto field = childAs<TextField>(library()->createSprite("spr_gold"), "txtnum");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "100");
    EXPECT_EQ(field->fontName(), "Arial Rounded MT Bold");
    EXPECT_DOUBLE_EQ(field->fontSize(), 20);
    EXPECT_EQ(field->colour(), 0xFFCC00u);
    EXPECT_EQ(field->hAlign(), platform::HAlign::Right);
    EXPECT_EQ(field->vAlign(), platform::VAlign::Center);
    EXPECT_TRUE(field->autoScale());
    EXPECT_TRUE(field->markup());
    EXPECT_EQ(field->autoSize(), platform::TextAutoSize::None);
    EXPECT_DOUBLE_EQ(field->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(field->boxHeight(), 30);
    EXPECT_DOUBLE_EQ(field->x(), 40);
    using platform::TextFilter;
    // The outline gives no alpha and gets 1. The glow gives only its alpha and gets black as its
    // colour and 2 as its size.
    EXPECT_EQ(field->filters(), (std::vector<TextFilter>{{TextFilter::Kind::Outline, 0x101010, 3, 1},
                                                         {TextFilter::Kind::Glow, 0x000000, 2, 0.5}}))
        << "in their order, with the defaults for what a filter leaves out";
}

namespace {

// Replaces every font with one of its own, as the client's library does for fonts a device lacks.
class FontReplacingLibrary final : public LayoutLibrary {
public:
    using LayoutLibrary::LayoutLibrary;

    std::shared_ptr<TextField> createTextField(const std::string& name,
                                               const platform::TextFieldSpec& spec) override {
        made.push_back(name);
        // The base class makes the field from the whole specification first. A font set before
        // that would have nothing to act on, since the field does not exist yet.
        auto field = LayoutLibrary::createTextField(name, spec);
        field->setFontName("Arial");
        return field;
    }

    std::vector<std::string> made;
};

} // namespace

TEST_F(Layouts, MakesEveryTextFieldThroughTheOverridableFactory) {
    FontReplacingLibrary layout(bytes(kLayout), store, juggler);
    const auto gold = layout.createSprite("spr_gold");
    const auto clip = layout.createMovieClip("mc_attack");
    // In building order: the sprite's own field, then the one in the skin of the nested button,
    // then the part of the clip.
    EXPECT_EQ(layout.made, (std::vector<std::string>{"txtnum", "txtname", "txt"}))
        << "text fields of sprites, of button skins inside them and of clip parts";
    EXPECT_EQ(childAs<TextField>(gold, "txtnum")->fontName(), "Arial");
    // No placement mentions this part, so it is not among the clip's children on its first frame,
    // yet the clip keeps it and finds it by name.
    const auto txt = std::dynamic_pointer_cast<TextField>(clip->getChildByName("txt"));
    ASSERT_TRUE(txt) << "a part is found by name also on frames that do not show it";
    EXPECT_EQ(txt->fontName(), "Arial");
}

TEST_F(Layouts, BuildsButtonsWithUpAndDownSkins) {
    const auto layout = library();
    const auto blue = layout->createButton("btn_blue");
    ASSERT_TRUE(blue->upSkin() && blue->downSkin());
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(childAt(blue->upSkin(), "txtname")))
        << "the caption lives in the skin";
    EXPECT_TRUE(childAs<Image>(blue->downSkin(), "pressed"));
    // Only the up skin is in the display list of a button nobody presses. The down skin is reached
    // through downSkin().
    EXPECT_EQ(blue->numChildren(), 1);
    EXPECT_EQ(blue->getChildAt(0), blue->upSkin());
    // A button whose layout gives no "down" list has no down skin at all, not an empty one, so
    // code that uses it must allow for null.
    EXPECT_EQ(layout->createButton("btn_plain")->downSkin(), nullptr);
}

TEST_F(Layouts, BuildsMovieClipsWithTheirTimeline) {
    // The library is gone after this statement, so the clip has to work without it.
    const auto clip = library()->createMovieClip("mc_attack");
    // The three entries become frames 0, 1 to 3, and 4. Labels and jumps count these expanded
    // frames, which is why "end" is at 4 and not at 2.
    EXPECT_EQ(clip->totalFrames(), 5) << "1 + a frame held for 3 + 1";
    EXPECT_FALSE(clip->loop());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->frameOfLabel("start"), 0);
    EXPECT_EQ(clip->frameOfLabel("end"), 4);
    EXPECT_EQ(childNames(*clip), std::vector<std::string>{"body"});
    // Taken from the list of all parts, in the order of "parts" in the layout, and not from the
    // children shown on the current frame.
    const auto& body = clip->parts()[0];
    EXPECT_DOUBLE_EQ(body->x(), 5) << "a placement without numbers keeps the part where the layout put it";
    EXPECT_DOUBLE_EQ(body->y(), 6);

    // Keeps the order in which the events are raised, so that the checks below can go by index.
    std::vector<std::pair<std::string, std::any>> events;
    for (const char* name : {"fire", "gotoandplay", "speed", "tag", "flag"}) {
        clip->addEventListener(
            name, [&events, name](const platform::Event& event) { events.emplace_back(name, event.data); });
    }
    // Frame 1 is the first of the held frames and the one that carries the five events. They are
    // expected during this call, without any playing.
    clip->gotoAndStop(1);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"body", "fire"}));
    EXPECT_DOUBLE_EQ(body->x(), 10);
    // The placement on this frame gives only x. The y of 6 comes from the part itself.
    EXPECT_DOUBLE_EQ(body->y(), 6);
    const auto& fire = clip->parts()[1];
    EXPECT_DOUBLE_EQ(fire->x(), 40);
    EXPECT_DOUBLE_EQ(fire->y(), -20);
    EXPECT_DOUBLE_EQ(fire->rotation(), std::numbers::pi);
    EXPECT_DOUBLE_EQ(fire->alpha(), 0.5);
    ASSERT_EQ(events.size(), 5u);
    // An event written without "data" arrives with empty data, not with a zero or an empty text.
    EXPECT_FALSE(events[0].second.has_value());
    EXPECT_EQ(std::any_cast<std::int32_t>(events[1].second), 3) << "whole numbers arrive as int32_t";
    EXPECT_DOUBLE_EQ(std::any_cast<double>(events[2].second), 1.5);
    EXPECT_EQ(std::any_cast<std::string>(events[3].second), "x");
    EXPECT_TRUE(std::any_cast<bool>(events[4].second));

    events.clear();
    // Frame 3 is the last of the three that show the second entry, so its placements still hold
    // while its events belong to frame 1 alone.
    clip->gotoAndStop(3);
    EXPECT_TRUE(events.empty()) << "held frames raise no events of their own";
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"body", "fire"}));
    EXPECT_DOUBLE_EQ(body->x(), 10);
}

TEST_F(Layouts, ClipsOfOneLibraryRunOnItsFrameRateAndFollowAChangeAtOnce) {
    const auto layout = library();
    EXPECT_DOUBLE_EQ(layout->framesPerSecond(), 12) << "the file's rate";
    const auto clip = layout->createMovieClip("mc_attack");
    const auto other = layout->createMovieClip("mc_attack");
    clip->play();
    other->play();
    // At 12 frames per second this is the length of one frame, so both clips move from frame 0 to
    // 1.
    juggler.advanceTime(1.0 / 12);
    EXPECT_EQ(clip->currentFrame(), 1);
    layout->setFramesPerSecond(24);
    // One frame at the new rate of 24. At the old rate it would be half a frame and the clips
    // would still be on frame 1, so this shows that clips already playing take up the change.
    juggler.advanceTime(1.0 / 24);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(other->currentFrame(), 2);

    EXPECT_DOUBLE_EQ(library(kLayout, 30)->framesPerSecond(), 30) << "the rate given wins over the file's";
    // Neither the file nor the caller gives a rate here, which leaves the default of 24.
    EXPECT_DOUBLE_EQ(library(R"({"symbols": {}})")->framesPerSecond(), 24);
}

TEST_F(Layouts, BuildsComponentsThroughTheFactoryRegisteredForTheirKind) {
    constexpr const char* json = R"({"name": "loginlayout", "atlases": ["testui"], "symbols": {
      "img_ok": {"kind": "image", "texture": "ok"},
      "spr_login": {"kind": "sprite", "children": [
        {"kind": "component", "component": "TextInput", "name": "txtaccount", "x": 30, "y": 40,
         "properties": {"maxChars": 16, "displayAsPassword": true, "prompt": "账号", "skin": "img_ok"}},
        {"kind": "component", "component": "Slider", "name": "volume"}
      ]}}})";
    auto registry = std::make_shared<platform::ComponentRegistry>();
    std::vector<platform::LayoutComponent> asked;
    // A factory receives the description and also the library, so it can build its parts from the
    // same layout. It sets neither name nor position on what it returns; the library does that
    // afterwards.
    registry->add("TextInput", [&asked](const platform::LayoutComponent& component, LayoutLibrary& layout) {
        // Kept as a copy, so the description can be checked after the factory has returned.
        asked.push_back(component);
        auto input = std::make_shared<Sprite>();
        input->addQuiackChild(layout.createImage(component.properties.text("skin")));
        return input;
    });
    // Set up before the library is made, so that warnings from reading the layout would be caught
    // along with those from building.
    LogCapture log;
    LayoutLibrary layout(bytes(json), store, juggler, std::nullopt, registry);
    const auto login = layout.createSprite("spr_login");

    // The layout has two components, but only "TextInput" has a factory, so only one call is
    // recorded.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, "TextInput");
    EXPECT_EQ(asked[0].name, "txtaccount");
    EXPECT_DOUBLE_EQ(asked[0].properties.number("maxChars"), 16);
    EXPECT_TRUE(asked[0].properties.flag("displayAsPassword"));
    EXPECT_EQ(asked[0].properties.text("prompt"), "账号");
    const auto input = childAs<Sprite>(login, "txtaccount");
    ASSERT_TRUE(input) << "what the factory made is named as the layout names it";
    // The position comes from the layout's element, as it does for any other child.
    EXPECT_DOUBLE_EQ(input->x(), 30);
    EXPECT_DOUBLE_EQ(input->y(), 40);
    ASSERT_EQ(input->numChildren(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Image>(input->getChildAt(0))->texture(),
              store->getTexture("testui", "ok"))
        << "the factory built its skin from the layout";

    const auto volume = childAs<Sprite>(login, "volume");
    ASSERT_TRUE(volume) << "a kind nobody makes leaves an empty placeholder";
    EXPECT_EQ(volume->numChildren(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no factory makes components of kind \"Slider\""));
}

TEST_F(Layouts, AFactoryThatMakesNothingLeavesAPlaceholder) {
    auto registry = std::make_shared<platform::ComponentRegistry>();
    // Returning null is a legal answer from a factory. The library has to put an empty sprite in
    // its place, so that a lookup by name still finds something.
    registry->add("TextInput", [](const platform::LayoutComponent&, LayoutLibrary&) { return nullptr; });
    LogCapture log;
    LayoutLibrary layout(
        bytes(
            R"({"symbols": {"spr": {"kind": "sprite", "children": [{"kind": "component", "component": "TextInput", "name": "txt"}]}}})"),
        store, juggler, std::nullopt, registry);
    EXPECT_TRUE(childAs<Sprite>(layout.createSprite("spr"), "txt"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"TextInput\""));
}

TEST_F(Layouts, AMissingSymbolYieldsAnEmptyPlaceholderOfTheKindAskedFor) {
    const auto layout = library();
    // Starts after the layout was read, so the warnings it holds come from the missing symbols
    // alone.
    LogCapture log;
    const auto sprite = layout->createSprite("spr_vip");
    const auto button = layout->createButton("btn_vip");
    const auto image = layout->createImage("img_vip");
    const auto panel = layout->createS9Image("s9_vip");
    const auto clip = layout->createMovieClip("mc_vip");
    const auto any = layout->createDisplayObject("vip");
    // Shared pointers to the base class let one loop check the name and the warning for all six
    // kinds.
    const std::vector<std::pair<std::shared_ptr<DisplayObject>, std::string>> made{
        {sprite, "spr_vip"}, {button, "btn_vip"}, {image, "img_vip"},
        {panel, "s9_vip"},   {clip, "mc_vip"},    {any, "vip"}};
    for (const auto& [object, name] : made) {
        ASSERT_TRUE(object) << name;
        EXPECT_EQ(object->name(), name);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "layout \"testlayout\": no symbol \"" + name + "\""))
            << name;
    }
    EXPECT_EQ(sprite->numChildren(), 0);
    // The placeholder button still has an up skin, an empty sprite, so code that looks for a
    // caption in the skin meets no null pointer.
    EXPECT_EQ(std::dynamic_pointer_cast<Sprite>(button->upSkin())->numChildren(), 0);
    EXPECT_EQ(image->texture().id, 0u);
    EXPECT_EQ(clip->totalFrames(), 0);
    // A clip without frames has nothing to play, so play() must leave it stopped.
    clip->play();
    EXPECT_FALSE(clip->isPlaying());
    // When no kind was asked for, the placeholder is a plain sprite.
    EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(any));
}

TEST_F(Layouts, ASymbolOfAnotherKindIsRefusedWithAPlaceholder) {
    const auto layout = library();
    LogCapture log;
    // The symbol exists but is a sprite. The result is an empty clip under the requested name, and
    // the warning tells both kinds.
    const auto clip = layout->createMovieClip("spr_gold");
    EXPECT_EQ(clip->totalFrames(), 0);
    EXPECT_EQ(clip->name(), "spr_gold");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "symbol \"spr_gold\" is a sprite, not a movie clip"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Button>(layout->createDisplayObject("btn_blue")))
        << "any kind when none is asked for";
}

TEST_F(Layouts, ASymbolInsideItselfEndsInAPlaceholderInsteadOfRunningForever) {
    // Covers a loop across two symbols, where spr_a holds spr_b and that holds spr_a again, and a
    // clip that is a part of itself.
    constexpr const char* json = R"({"name": "loops", "symbols": {
      "spr_a": {"kind": "sprite", "children": [{"symbol": "spr_b", "name": "b"}]},
      "spr_b": {"kind": "sprite", "children": [{"symbol": "spr_a", "name": "a"}, {"kind": "text", "name": "txt"}]},
      "mc_self": {"kind": "movieclip", "parts": [{"symbol": "mc_self", "name": "inner"}], "frames": [{"placements": [{"part": 0}]}]}
    }})";
    const auto layout = library(json);
    LogCapture log;
    const auto a = layout->createSprite("spr_a");
    // The build goes from spr_a into "b" and meets spr_a a second time as "a". That second one is
    // the empty placeholder, and the field "txt" next to it is still made.
    const auto inner = childAs<Sprite>(a, "b.a");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_TRUE(childAt(a, "b.txt")) << "the rest of the symbol is built";
    // The warning names spr_b, the symbol whose child list closes the loop, since that is the
    // place to edit in the layout.
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "layout \"loops\", symbol \"spr_b\": symbol \"spr_a\" contains itself"));

    const auto clip = layout->createMovieClip("mc_self");
    const auto innerClip = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("inner"));
    ASSERT_TRUE(innerClip);
    EXPECT_EQ(innerClip->totalFrames(), 0);
    // The build now starts from the other end of the loop. Marks left over from the earlier builds
    // must not make the library refuse it.
    EXPECT_TRUE(layout->createSprite("spr_b")) << "the layout stays usable";
}

TEST_F(Layouts, ABuildOfTooManyObjectsStopsWithAWarning) {
    // Ten levels of ten copies would be ten billion objects.
    std::string json = R"({"symbols": {"spr_0": {"kind": "sprite"})";
    // Each level holds ten instances of the level below: spr_1 has 10 children, spr_2 has 100
    // grandchildren, and spr_10 would reach ten billion at its lowest level. No symbol contains
    // itself, so the check for loops does not stop this.
    for (int level = 1; level <= 10; ++level) {
        std::string children;
        for (int copy = 0; copy < 10; ++copy) {
            children +=
                std::string(copy ? "," : "") + R"({"symbol": "spr_)" + std::to_string(level - 1) + R"("})";
        }
        json +=
            R"(, "spr_)" + std::to_string(level) + R"(": {"kind": "sprite", "children": [)" + children + "]}";
    }
    json += "}}";
    const auto layout = library(json);
    LogCapture log;
    std::size_t count = 0;
    // Counts the objects with a list of pending nodes instead of recursion. The shared pointers in
    // it keep the tree alive, as nothing else holds its root.
    std::vector<std::shared_ptr<DisplayObject>> pending{layout->createSprite("spr_10")};
    while (!pending.empty()) {
        const auto node = pending.back();
        pending.pop_back();
        ++count;
        if (const auto* container = node->asContainer()) {
            pending.insert(pending.end(), container->children().begin(), container->children().end());
        }
    }
    // Up to 200 objects beyond the limit are accepted, which leaves the exact stopping point open
    // but still catches a build that runs on.
    EXPECT_LE(count, LayoutLibrary::kMaxNodesPerBuild + 200);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << "one warning per build";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "more than 100000 objects in one build"));

    log.clear();
    // If the count went on from the build before, it would already be at the limit and this small
    // sprite would come out incomplete.
    EXPECT_EQ(layout->createSprite("spr_1")->numChildren(), 10) << "the next build starts with a fresh count";
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST_F(Layouts, ASymbolWithAFaultIsLeftOutAndTheRestKept) {
    // Wraps one sprite 70 times in the loop and once more at the end, which gives 72 nested
    // sprites against a limit of 64.
    const std::string deep = [] {
        std::string nested = R"({"kind": "sprite"})";
        for (int i = 0; i < 70; ++i) {
            nested = R"({"kind": "sprite", "children": [)" + nested + "]}";
        }
        return R"({"kind": "sprite", "children": [)" + nested + "]}";
    }();
    // Each pair holds the JSON of one faulty symbol and a piece of the warning expected for it.
    // Positions in the messages count from 0, so "child 0" is the first child. The length limit of
    // a clip is on the sum of its durations: 99999 and 2 are each allowed, but together they make
    // 100001.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"kind": "widget"})", R"("kind" is not one of the known values: "widget")"},
        {R"({"children": []})", R"(needs a "kind")"},
        {R"([1, 2])", "is not an object"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "size": "big"}]})",
         R"(child 0: "size" is not a number)"},
        {R"({"kind": "sprite", "children": [{"name": "x"}]})", R"(child 0: needs a "symbol" or a "kind")"},
        {R"({"kind": "sprite", "children": [{"symbol": ""}]})", R"(child 0: needs a non-empty "symbol")"},
        {R"({"kind": "sprite", "children": {"a": 1}})", R"("children" is not a list)"},
        {R"({"kind": "image"})", R"(needs a non-empty "texture")"},
        {R"({"kind": "scale9", "texture": "panel", "grid": [1, 2, 3]})", R"(needs a "grid" of four numbers)"},
        {R"({"kind": "scale9", "texture": "panel", "grid": [1, 2, -3, 4]})",
         R"("grid" has a negative number)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "colour": "#12345G"}]})",
         R"("colour" is not a colour)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "colour": "#-1234F"}]})",
         R"("colour" is not a colour)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "width": -5}]})", R"("width" is negative)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "align": "justify"}]})",
         R"("align" is not one of)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "filters": [{"kind": "shadow"}]}]})",
         R"(child 0: filter 0: "kind" is not one of the known values: "shadow")"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "filters": [{"kind": "glow"}, {"size": 2}]}]})",
         R"(filter 1: a filter needs a "kind")"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "filters": [{"kind": "glow", "alpha": 1.5}]}]})",
         R"("alpha" of a filter is not between 0 and 1)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "filters": [{"kind": "outline", "size": -1}]}]})",
         R"("size" is negative)"},
        {R"({"kind": "sprite", "children": [{"kind": "text", "filters": {"kind": "glow"}}]})",
         R"("filters" is not a list)"},
        {R"({"kind": "button", "up": {"symbol": "img_ok"}})", R"("up" is not a list)"},
        {R"({"kind": "movieclip", "parts": [{"kind": "sprite"}], "frames": [{"placements": [{"part": 1}]}]})",
         R"(frame 0: placement 0: "part" is not the index of one of the 1 parts)"},
        {R"({"kind": "movieclip", "frames": [{}, {"duration": 0}]})",
         R"(frame 1: "duration" is not a whole number)"},
        {R"({"kind": "movieclip", "frames": [{"duration": 1.5}]})", R"("duration" is not a whole number)"},
        {R"({"kind": "movieclip", "frames": [{"duration": 99999}, {"duration": 2}]})",
         "longer than 100000 frames"},
        {R"({"kind": "movieclip", "frames": [{"events": [{"name": "fire", "data": {"n": 1}}]}]})",
         R"(frame 0: event 0: "data" is not a flag, a number or a text)"},
        {R"({"kind": "movieclip", "frames": [{"events": [{"data": 1}]}]})", R"(needs a non-empty "name")"},
        {R"({"kind": "movieclip", "loop": "yes"})", R"("loop" is not true or false)"},
        {R"({"kind": "sprite", "children": [{"kind": "component", "name": "txt"}]})",
         R"(needs a non-empty "component")"},
        {R"({"kind": "sprite", "children": [{"kind": "component", "component": "List", "properties": {"items": [1]}}]})",
         R"(property "items" is not a flag, a number or a text)"},
        {deep, "nested deeper than 64"},
    };
    for (const auto& [symbol, problem] : cases) {
        // The faulty symbol stands next to a good one, so each case also shows that the fault does
        // not spread. The symbol text is inserted as raw JSON and has to be well formed.
        const std::string json =
            R"({"name": "broken", "symbols": {"img_ok": {"kind": "image", "texture": "ok"}, "spr_bad": )" +
            symbol + "}}";
        LogCapture log;
        const auto layout = library(json);
        EXPECT_TRUE(layout->isLoaded()) << symbol;
        EXPECT_FALSE(layout->hasSymbol("spr_bad")) << symbol;
        EXPECT_TRUE(layout->hasSymbol("img_ok")) << symbol;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "layout \"broken\": left out symbol \"spr_bad\": "))
            << symbol;
        // The fault is searched for as a part of the message, because what precedes it depends on
        // how deep in the symbol it lies.
        EXPECT_TRUE(log.contains(LogLevel::Warning, problem)) << symbol;
    }
}

TEST_F(Layouts, ContentThatIsNoLayoutBuildsOnlyPlaceholders) {
    // Faults in the outer structure make the whole content unusable, so they are logged as errors.
    // A fault inside one symbol, as in the test above, is only a warning and leaves the layout
    // loaded.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not JSON"},
        {"{\"symbols\": ", "not JSON"},
        {"[]", "is not an object"},
        {R"({"name": "x"})", R"(needs a "symbols" object)"},
        {R"({"symbols": []})", R"(needs a "symbols" object)"},
        {R"({"symbols": {}, "frameRate": 0})", R"("frameRate" is not a positive number)"},
        {R"({"symbols": {}, "atlases": [1]})", R"("atlases" holds something other than names)"},
        {R"({"symbols": {}, "name": 7})", R"("name" is not a text)"},
    };
    for (const auto& [content, problem] : cases) {
        LogCapture log;
        const auto layout = library(content);
        EXPECT_FALSE(layout->isLoaded()) << content;
        EXPECT_TRUE(log.contains(LogLevel::Error, problem)) << content;
        // A library that loaded nothing still answers each request with a named placeholder, so a
        // window built on it gets its objects.
        EXPECT_EQ(layout->createSprite("spr_gold")->name(), "spr_gold") << content;
    }
}

// What an editor or another exporter may write, taken as any JSON reader takes it: a byte order
// mark in front, escaped characters in names and texts, whole numbers where decimals could stand,
// whole numbers beyond an int32_t in event data, and a symbol given twice, of which the last counts.
TEST_F(Layouts, ReadsLayoutsAsEditorsWriteThem) {
    // The byte order mark is an ordinary literal because a raw string would take the escapes as
    // plain characters. In the raw part they are meant to stay unresolved, so that the JSON reader
    // has to decode them.
    const std::string json = "\xEF\xBB\xBF"
                             R"({"name": "edited", "atlases": ["testui"], "symbols": {
      "img_caf\u00e9": {"kind": "image", "texture": "\u006fk"},
      "spr_twice": {"kind": "image", "texture": "ok"},
      "spr_twice": {"kind": "sprite", "x": 3, "y": 2.5, "children": [{"symbol": "img_caf\u00e9", "scaleX": 2}]},
      "mc_count": {"kind": "movieclip", "frames": [{"events": [{"name": "small", "data": -7},
                                                              {"name": "large", "data": 3000000000}]}]}
    }})";
    LogCapture log;
    const auto layout = library(json);
    ASSERT_TRUE(layout->isLoaded());
    EXPECT_EQ(layout->name(), "edited");
    // The symbol given twice causes no warning either; it is accepted in silence.
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);

    // Here the compiler resolves the escape, whereas in the layout the JSON reader does. The
    // lookup succeeds only if both arrive at the same bytes.
    EXPECT_DOUBLE_EQ(layout->createImage("img_caf\u00e9")->width(), 20)
        << "the texture \"ok\" of the layout's atlas";
    EXPECT_EQ(layout->symbolKind("spr_twice"), platform::LayoutSymbolKind::Sprite) << "the last of the two";
    const auto twice = layout->createSprite("spr_twice");
    EXPECT_DOUBLE_EQ(twice->x(), 3);
    EXPECT_DOUBLE_EQ(twice->y(), 2.5);
    ASSERT_EQ(twice->numChildren(), 1);
    EXPECT_DOUBLE_EQ(twice->getChildAt(0)->scaleX(), 2);

    const auto clip = layout->createMovieClip("mc_count");
    std::vector<std::any> data;
    for (const char* name : {"small", "large"}) {
        clip->addEventListener(name, [&data](const platform::Event& event) { data.push_back(event.data); });
    }
    // The clip is new and already stands on frame 0, yet going there must raise the events of that
    // frame.
    clip->gotoAndStop(0);
    ASSERT_EQ(data.size(), 2u);
    // -7 fits an int32_t and keeps that type. 3000000000 is above its largest value of 2147483647,
    // so a listener for such data has to read a double.
    EXPECT_EQ(std::any_cast<std::int32_t>(data[0]), -7);
    EXPECT_DOUBLE_EQ(std::any_cast<double>(data[1]), 3e9)
        << "a whole number no int32_t holds arrives as a double";
}

TEST_F(Layouts, ReleasingForgetsTheSymbolsAndLeavesBuiltObjectsAndTexturesAlone) {
    const auto layout = library();
    const auto gold = layout->createSprite("spr_gold");
    const auto clip = layout->createMovieClip("mc_attack");
    // Both objects were built before this call and are checked after it, which shows that they do
    // not depend on the library's symbols.
    layout->release();
    EXPECT_FALSE(layout->isLoaded());
    EXPECT_FALSE(layout->hasSymbol("spr_gold"));
    // After the release a known name is treated like a missing one: an empty sprite comes back,
    // not null.
    EXPECT_EQ(layout->createSprite("spr_gold")->numChildren(), 0);
    EXPECT_EQ(gold->numChildren(), 5);
    EXPECT_TRUE(store->hasTextureAtlas("testui"));
    clip->play();
    // One frame at the file's rate of 12, so the rate has to survive the release.
    juggler.advanceTime(1.0 / 12);
    EXPECT_EQ(clip->currentFrame(), 1) << "clips built before go on playing on the library's clock";
}

// The tabs of one window, or the items of a list, each make a library of the window's layout:
// they share one reading, which none of them can spoil for the others.
TEST_F(Layouts, LibrariesOfTheSameContentShareOneReadingThatEachKeepsAsItsOwn) {
    // One good symbol and one faulty one, so that each reading of this content has exactly one
    // thing to warn about.
    const std::string broken =
        R"({"name": "broken", "symbols": {"img_ok": {"kind": "image", "texture": "ok"}, "spr_bad": {"kind": "widget"}}})";
    // Must exist before the libraries, since the warnings are written while they are constructed.
    LogCapture log;
    const auto first = library(broken);
    const auto second = library(broken);
    // One warning for each of the two libraries. A shared reading that warned only when it was
    // first made would give 1.
    EXPECT_EQ(log.count(LogLevel::Warning), 2u) << "what the reading left out is told for every library";

    const auto third = library();
    EXPECT_TRUE(third->hasSymbol("spr_gold")) << "other content, its own reading";
    EXPECT_FALSE(second->hasSymbol("spr_gold"));

    // The first library gives up its share only. If it emptied the reading itself, the second
    // would lose its symbols as well.
    first->release();
    EXPECT_FALSE(first->hasSymbol("img_ok"));
    EXPECT_EQ(first->name(), "broken") << "a released library keeps its name";
    EXPECT_TRUE(second->isLoaded()) << "one library let go of its symbols, the other keeps them";
    EXPECT_TRUE(second->hasSymbol("img_ok"));
    EXPECT_EQ(second->createImage("img_ok")->name(), "img_ok");

    // Now neither library holds this content any more, and the third one holds other content, so
    // the next library cannot find a reading to share.
    second->release();
    const auto again = library(broken);
    EXPECT_TRUE(again->hasSymbol("img_ok")) << "read anew once nobody held the reading";
    // The new reading leaves out the faulty symbol just as the first one did.
    EXPECT_FALSE(again->hasSymbol("spr_bad"));
}

TEST_F(Layouts, TellsTheKindOfEachSymbol) {
    const auto layout = library();
    EXPECT_EQ(layout->symbolKind("btn_blue"), platform::LayoutSymbolKind::Button);
    EXPECT_EQ(layout->symbolKind("s9_panel"), platform::LayoutSymbolKind::Scale9);
    EXPECT_EQ(layout->symbolKind("mc_attack"), platform::LayoutSymbolKind::MovieClip);
    // An unknown name gives an empty optional, so a caller can tell a missing symbol from one of
    // any kind without building it.
    EXPECT_FALSE(layout->symbolKind("spr_vip").has_value());
}
