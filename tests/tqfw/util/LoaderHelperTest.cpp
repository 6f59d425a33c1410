/*
 * Checks where LoaderHelper looks for a class: in the named library if a loader of that name
 * exists, and otherwise among the application's classes. The helper is a single shared instance,
 * so the fixture gives it fresh libraries before each test and removes them afterwards.
 * getSpriteInstance builds on the same lookup and returns a new object, or an empty value when no
 * class is found. A last test covers the rule for defining a name twice in a ClassSpace.
 */
#include "tqfw/util/LoaderHelper.h"

#include "support/LogCapture.h"
#include "tqfw/util/ClassSpace.h"
#include "tqfw/util/LinkedClassLibraries.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vexar::ClassDefinition;
using vexar::ClassSpace;
using vexar::LinkedClassLibraries;
using vexar::LoaderHelper;

namespace loaderhelpertest {

struct FontMnjlx {};
struct FontWryh {};
struct Shared {
    int origin = 0;
};

// A loader queue whose lookups fail.
class FailingLibraries final : public vexar::ClassLibraries {
public:
    // The lookup asks this first, so throwing here stands for a failure before any class has been
    // requested.
    bool hasLoader(const std::string&) const override { throw std::runtime_error("queue gone"); }
    std::shared_ptr<const ClassDefinition> getClass(const std::string&, const std::string&) const override {
        return nullptr;
    }
};

} // namespace loaderhelpertest

namespace {

class LoaderHelperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The application's class space lasts for the whole process and keeps the first definition
        // of a name, so once per suite is enough.
        ClassSpace::application().define(ClassDefinition::of<loaderhelpertest::Shared>("loaderhelpertest::Shared"));
    }

    void SetUp() override {
        libraries->define("font", ClassDefinition::of<loaderhelpertest::FontMnjlx>("font_mnjlx"));
        libraries->markLoaded("font");
        // Defined but not marked as loaded, for the test of a library that exists and can't answer
        // yet.
        libraries->define("font2", ClassDefinition::of<loaderhelpertest::FontWryh>("font_hkyt"));
        helper.setLibraries(libraries);
    }
    // The helper outlives the fixture and would otherwise carry these libraries into the next
    // test.
    void TearDown() override { helper.setLibraries(nullptr); }

    std::shared_ptr<LinkedClassLibraries> libraries = std::make_shared<LinkedClassLibraries>();
    LoaderHelper& helper = LoaderHelper::getInstance();
};

} // namespace

TEST_F(LoaderHelperTest, ALoadedLibraryAnswersWithItsClassAndMakesNewInstances) {
    const auto font = helper.getClass("font", "font_mnjlx");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "font_mnjlx");
    const auto first = helper.getSpriteInstance("font", "font_mnjlx");
    const auto second = helper.getSpriteInstance("font", "font_mnjlx");
    using Made = std::shared_ptr<loaderhelpertest::FontMnjlx>;
    // Given a pointer, any_cast returns null for a different type instead of throwing. The type
    // must match exactly, so this also fixes that instances come as a shared_ptr to the class
    // itself.
    ASSERT_TRUE(std::any_cast<Made>(&first));
    ASSERT_TRUE(std::any_cast<Made>(&second));
    EXPECT_NE(std::any_cast<Made>(first), std::any_cast<Made>(second));
    EXPECT_EQ(&LoaderHelper::getInstance(), &helper);
}

TEST_F(LoaderHelperTest, AnExistingLoaderAnswersAloneEvenWithNone) {
    // The application defines the name, but the loader's answer stands.
    EXPECT_EQ(helper.getClass("font", "loaderhelpertest::Shared"), nullptr);
    // A library that is not loaded yet has no classes to give.
    EXPECT_EQ(helper.getClass("font2", "font_hkyt"), nullptr);
    // The definition has been there since SetUp; marking the library as loaded is all that changes
    // the answer.
    libraries->markLoaded("font2");
    EXPECT_TRUE(helper.getClass("font2", "font_hkyt"));
}

TEST_F(LoaderHelperTest, WithoutSuchALoaderTheApplicationsClassesAnswer) {
    const auto shared = helper.getClass("no such loader", "loaderhelpertest::Shared");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->name(), "loaderhelpertest::Shared");
    EXPECT_EQ(helper.getClass("no such loader", "loaderhelpertest::Missing"), nullptr);

    // Without libraries no loader called "font" exists. The application's class is now found under
    // the same arguments that gave none while the loader was there, and font_mnjlx is gone with
    // its library.
    helper.setLibraries(nullptr);
    EXPECT_TRUE(helper.getClass("font", "loaderhelpertest::Shared"));
    EXPECT_EQ(helper.getClass("font", "font_mnjlx"), nullptr);
}

TEST_F(LoaderHelperTest, ALookupThatFailsFallsBackSilently) {
    helper.setLibraries(std::make_shared<loaderhelpertest::FailingLibraries>());
    testsupport::LogCapture log;
    // The exception counts as having no such loader, so the search goes on among the application's
    // classes.
    EXPECT_TRUE(helper.getClass("font", "loaderhelpertest::Shared"));
    EXPECT_EQ(helper.getClass("font", "font_mnjlx"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LoaderHelperTest, FindingNothingMakesNothing) {
    int made = 0;
    // The factory counts its calls, so made stays at 0 as long as lookups fail. The first
    // successful call raises it to 1 and returns that number.
    libraries->define("font", std::make_shared<const ClassDefinition>("counted", [&made] {
                          ++made;
                          return std::any(made);
                      }));
    EXPECT_FALSE(helper.getSpriteInstance("font", "font_missing").has_value());
    EXPECT_FALSE(helper.getSpriteInstance("nowhere", "loaderhelpertest::Missing").has_value());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(std::any_cast<int>(helper.getSpriteInstance("font", "counted")), 1);
}

TEST(ClassSpace, AClassDefinedTwiceKeepsItsFirstDefinition) {
    ClassSpace space;
    const auto first = ClassDefinition::of<loaderhelpertest::FontMnjlx>("vxrClient");
    EXPECT_TRUE(space.define(first));
    // A refused definition returns false and leaves the first one in place, even though the class
    // behind it differs.
    EXPECT_FALSE(space.define(ClassDefinition::of<loaderhelpertest::FontWryh>("vxrClient")));
    EXPECT_EQ(space.getDefinition("vxrClient"), first);
    EXPECT_FALSE(space.define(nullptr));
    // Names have to match in full; the beginning of a defined name finds nothing.
    EXPECT_FALSE(space.hasDefinition("vxr"));
}
