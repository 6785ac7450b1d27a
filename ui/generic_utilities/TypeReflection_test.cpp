/*
 * Exercises the registry with small shape types: listing by base, making by name, and the failure
 * paths. The fixture registers three names over two types before each test, and the tests then ask
 * for instances through different bases. One type has two bases and one factory makes nothing, so
 * pointer adjustment and null results are covered as well.
 */
#include "ui/generic_utilities/TypeReflection.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/testing/EngineTest.h"
#include "ui/generic_utilities/KelmHelpers.h"

namespace Kelmwick::Utility::GenericUtilities {
namespace {

struct ReflectedShape {
    virtual ~ReflectedShape() = default;
    virtual std::string Describe() const = 0;
};
struct ReflectedNamed {
    virtual ~ReflectedNamed() = default;
    std::string name = "named";
};
struct ReflectedSquare : ReflectedShape {
    explicit ReflectedSquare(int side) : side_(side) {}
    std::string Describe() const override { return "square " + std::to_string(side_); }
    int side_;
};
struct ReflectedBadge : ReflectedNamed, ReflectedShape {
    std::string Describe() const override { return "badge " + name; }
};

// The lists expected below are exact, so they hold only when the registry is empty before these
// three registrations run.
class TypeReflectionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeReflection::Register<ReflectedSquare, ReflectedShape>(
            "Shapes.ReflectedSquare", [](TypeReflection::Arguments arguments) {
                // With no arguments the side falls back to 1; a first argument that does not hold
                // an int would make any_cast throw std::bad_any_cast.
                return std::make_unique<ReflectedSquare>(
                    arguments.empty() ? 1 : std::any_cast<int>(arguments[0]));
            });
        TypeReflection::Register<ReflectedBadge, ReflectedNamed, ReflectedShape>(
            "Shapes.ReflectedBadge",
            [](TypeReflection::Arguments) { return std::make_unique<ReflectedBadge>(); });
        // The same type under a second name, with a factory that returns null: it still counts as
        // registered and is listed like the others.
        TypeReflection::Register<ReflectedSquare, ReflectedShape>(
            "Shapes.Nothing", [](TypeReflection::Arguments) { return std::unique_ptr<ReflectedSquare>(); });
    }
};

TEST_F(TypeReflectionTest, SubclassesOfTheBaseTypesAreListedInRegistrationOrder) {
    // Registration order decides the result, not the order of the bases asked for. The first
    // square matches one base, the badge matches both and is pushed twice, and the second square
    // entry matches one, which gives four items.
    const std::array<std::type_index, 2> bases{typeid(ReflectedShape), typeid(ReflectedNamed)};
    EXPECT_EQ(KelmHelpers::Reflection::GetInheritedClassTypes(bases),
              (std::vector<std::type_index>{typeid(ReflectedSquare), typeid(ReflectedBadge),
                                            typeid(ReflectedBadge), typeid(ReflectedSquare)}));
    const std::array<std::type_index, 1> itself{typeid(ReflectedSquare)};
    EXPECT_TRUE(TypeReflection::GetInheritedClassTypes(itself).empty());  // a type is no subclass of itself
}

TEST_F(TypeReflectionTest, ARegisteredNameMakesItsTypeFromTheArgumentsAsAnyOfItsBases) {
    const std::array<std::any, 1> side{4};
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.ReflectedSquare", side)
                  ->Describe(),
              "square 4");
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedSquare>("Shapes.ReflectedSquare")->side_,
              1);
    // A base beside the first: the pointer must be adjusted to it.
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedNamed>("Shapes.ReflectedBadge")->name,
              "named");
    // ReflectedShape is the badge's second base, so its part normally lies at another address than
    // the whole object; a virtual call through an unadjusted pointer would go wrong.
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.ReflectedBadge")->Describe(),
              "badge named");
    EXPECT_EQ(
        TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.Missing", "Shapes.ReflectedBadge")
            ->Describe(),
        "badge named");
    // The name is found here and the factory yields null, so the null comes back without the error
    // line an unknown name causes.
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.Nothing"), nullptr);
    // The square was registered with ReflectedShape as its one base, so asking for it as
    // ReflectedNamed throws before its factory is called.
    EXPECT_THROW(TypeReflection::CreateInstanceFromTypeName<ReflectedNamed>("Shapes.ReflectedSquare"),
                 std::bad_cast);
}

TEST_F(TypeReflectionTest, OnlyRegisteredNamesAreMadeAnOtherNameGivesNoneWithAnErrorLine) {
    Engine::LogCapture log;
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("std.string"), nullptr);
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.Missing", ""), nullptr);
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.Missing", "Shapes.Gone"),
              nullptr);
    // One line for each failed call, three in all: the call that tries two names reports both in a
    // single line, and the empty fallback counts as no fallback.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no type is registered as 'std.string'"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "'Shapes.Missing' or 'Shapes.Gone'"));

    // Reaches the registry through the reset hook that TypeReflection.cpp registers. It comes
    // after the count above because the failed look-up that follows logs an error of its own.
    Engine::Resettables::ResetAll();
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<ReflectedShape>("Shapes.ReflectedSquare"), nullptr);
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities
