// The count of changes a display tree keeps of what it shows: what moves it, and what leaves it
// alone because nothing drawn changed.
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using platform::Quad;
using platform::Sprite;

// A root, a container in it and a quad and a text in that.
struct Tree {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(50, 50, 0xFF0000);
    std::shared_ptr<platform::TextField> text = std::make_shared<platform::TextField>(100, 20, "ready");
    std::shared_ptr<platform::Image> image =
        std::make_shared<platform::Image>(platform::Texture::whole(1, 16, 16));

    // The order of adding sets the child indexes: quad 0, text 1, image 2. The "reorder" change
    // relies on it when it moves the quad to index 2.
    Tree() {
        root->addQuiackChild(box);
        box->addQuiackChild(quad);
        box->addQuiackChild(text);
        box->addQuiackChild(image);
    }
};

// One edit to a fresh Tree, with the name that is printed when a check on it fails.
struct Change {
    const char* what;
    std::function<void(Tree&)> apply;
};

// Each entry has to differ from the state Tree starts in, because writing a value that is already
// there counts nothing. Each one also acts on the box's children or their list and not on the
// box's own properties, so that hiding the box covers them all.
const Change CHANGES[] = {
    {"move", [](Tree& tree) { tree.quad->setX(10); }},
    {"scale", [](Tree& tree) { tree.quad->setScale(2); }},
    {"rotate", [](Tree& tree) { tree.quad->setRotation(1); }},
    {"fade", [](Tree& tree) { tree.quad->setAlpha(0.5); }},
    {"colour", [](Tree& tree) { tree.quad->setColour(0x00FF00); }},
    {"clip", [](Tree& tree) { tree.quad->setClipRect(platform::Rect{0, 0, 5, 5}); }},
    {"text", [](Tree& tree) { tree.text->setText("steady"); }},
    {"texture", [](Tree& tree) { tree.image->setTexture(platform::Texture::whole(2, 16, 16)); }},
    {"hide", [](Tree& tree) { tree.quad->setVisible(false); }},
    {"add", [](Tree& tree) { tree.box->addQuiackChild(std::make_shared<Quad>(5, 5)); }},
    {"remove", [](Tree& tree) { tree.box->removeChild(tree.quad.get()); }},
    {"reorder", [](Tree& tree) { tree.box->setChildIndex(tree.quad.get(), 2); }},
};

TEST(TreeRevision, EveryChangeToWhatShowsMovesTheCountOfItsTreeSeenFromAnyNode) {
    for (const Change& change : CHANGES) {
        // A new tree for each change keeps one edit from hiding or undoing the next.
        Tree tree;
        const auto before = tree.root->treeRevision();
        change.apply(tree);
        EXPECT_GT(tree.root->treeRevision(), before) << change.what;
        // The text is a leaf that most of the changes do not touch, yet reading the count from it
        // gives the same number as reading it from the root.
        EXPECT_EQ(tree.text->treeRevision(), tree.root->treeRevision()) << change.what << ": one count per tree";
    }
}

TEST(TreeRevision, ChangesBelowAHiddenNodeMoveNothingUntilItShowsAgain) {
    for (const Change& change : CHANGES) {
        Tree tree;
        tree.box->setVisible(false);
        // Read after hiding the box, because hiding it is itself a visible change and moves the
        // count.
        const auto hidden = tree.root->treeRevision();
        change.apply(tree);
        EXPECT_EQ(tree.root->treeRevision(), hidden) << change.what;
        // The edits made while hidden were not counted one by one. Showing the box moves the
        // count, so a reader that compares counts still learns that it has to look again.
        tree.box->setVisible(true);
        EXPECT_GT(tree.root->treeRevision(), hidden) << change.what << ": showing the box shows its changes";
    }
}

TEST(TreeRevision, AChangeInATreeApartMovesOnlyThatTree) {
    for (const Change& change : CHANGES) {
        // Both trees are alive together, which shows that the count belongs to a tree and is not
        // one number shared by all nodes.
        Tree shown;
        Tree apart;
        const auto shownBefore = shown.root->treeRevision();
        const auto apartBefore = apart.root->treeRevision();
        change.apply(apart);
        EXPECT_EQ(shown.root->treeRevision(), shownBefore) << change.what;
        EXPECT_GT(apart.root->treeRevision(), apartBefore) << change.what;
    }
}

TEST(TreeRevision, ATreeTakenOutCountsInItsNewParentsTreeWhenItComesBack) {
    Tree tree;
    // The fixture's own pointer keeps the box and its children alive while no parent holds them.
    tree.root->removeChild(tree.box.get());
    // Read after the removal, which is a visible change of its own. What follows can then only
    // come from the quad.
    const auto without = tree.root->treeRevision();
    tree.quad->setX(30);
    EXPECT_EQ(tree.root->treeRevision(), without) << "the box is a tree of its own now";
    tree.root->addQuiackChild(tree.box);
    EXPECT_GT(tree.root->treeRevision(), without);
}

// A node counts a change once until the next read; one that changed in a tree it has left since
// counts again in the tree it lies in now.
TEST(TreeRevision, AChangeCountsInItsNodesTreeOfNowRightAfterOneCountedInTheTreeItLeft) {
    Tree tree;
    tree.root->removeChild(tree.box.get());
    // The baseline is the box's count while it stands alone. From here to the last line no count
    // may be read, since a read would let the quad count afresh and the case would no longer be
    // tested.
    const auto apart = tree.box->treeRevision();
    tree.root->addQuiackChild(tree.box);
    // Counted in the root's tree, which leaves the quad marked as having counted already.
    tree.quad->setX(10);
    tree.root->removeChild(tree.box.get());
    // That mark must not swallow this change: the quad now lies in the box's tree, where the
    // change has not been counted.
    tree.quad->setX(20);
    EXPECT_GT(tree.box->treeRevision(), apart);
}

TEST(TreeRevision, AChangeCountsInTheTreeOfAChildWhoseParentIsGone) {
    Tree tree;
    auto quad = tree.quad;
    tree.box->removeChild(quad.get());
    const auto alone = quad->treeRevision();
    auto holder = std::make_shared<Sprite>();
    holder->addQuiackChild(quad);
    quad->setX(10);
    // This was the only pointer to the holder, so the parent goes while the quad lives on through
    // the pointers kept here. The quad is then the top of its own tree, and its next change has to
    // count there.
    holder.reset();
    quad->setX(20);
    EXPECT_GT(quad->treeRevision(), alone);
}

TEST(TreeRevision, EachReadSeesTheChangesSinceThePreviousOne) {
    Tree tree;
    // Starts at 1 because the quad's x is 0 at first, and writing 0 again would be no change.
    for (int frame = 1; frame <= 3; ++frame) {
        const auto before = tree.root->treeRevision();
        tree.quad->setX(frame);
        tree.text->setText("frame " + std::to_string(frame));
        // Two nodes change in each round, but only growth is promised, not a step of one or two.
        EXPECT_GT(tree.root->treeRevision(), before) << frame;
    }
}

TEST(TreeRevision, WritesOfTheSameValueAndHiddenChildrenCountNothing) {
    Tree tree;
    const auto before = tree.root->treeRevision();
    // The values written up to the text are those the tree already has, either from its
    // constructors or by default.
    tree.quad->setPosition(0, 0);
    tree.quad->setScale(1);
    tree.quad->setAlpha(1);
    tree.quad->setColour(0xFF0000);
    tree.quad->setVisible(true);
    tree.text->setText("ready");
    auto hiddenChild = std::make_shared<Quad>(5, 5);
    // Hidden before it is added, so neither its arrival nor its removal alters what is drawn.
    hiddenChild->setVisible(false);
    tree.box->addQuiackChild(hiddenChild);
    tree.box->removeChild(hiddenChild.get());
    EXPECT_EQ(tree.root->treeRevision(), before);

    tree.root->setVisible(false);
    EXPECT_GT(tree.root->treeRevision(), before) << "the root's own visibility shows";
}

} // namespace
