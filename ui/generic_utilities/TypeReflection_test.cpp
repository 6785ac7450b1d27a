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

struct Shape {
    virtual ~Shape() = default;
    virtual std::string Describe() const = 0;
};
struct Named {
    virtual ~Named() = default;
    std::string name = "named";
};
struct Square : Shape {
    explicit Square(int side) : side_(side) {}
    std::string Describe() const override { return "square " + std::to_string(side_); }
    int side_;
};
struct Badge : Named, Shape {
    std::string Describe() const override { return "badge " + name; }
};

class TypeReflectionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeReflection::Register<Square, Shape>("Shapes.Square", [](TypeReflection::Arguments arguments) {
            return std::make_unique<Square>(arguments.empty() ? 1 : std::any_cast<int>(arguments[0]));
        });
        TypeReflection::Register<Badge, Named, Shape>(
            "Shapes.Badge", [](TypeReflection::Arguments) { return std::make_unique<Badge>(); });
        TypeReflection::Register<Square, Shape>(
            "Shapes.Nothing", [](TypeReflection::Arguments) { return std::unique_ptr<Square>(); });
    }
};

TEST_F(TypeReflectionTest, SubclassesOfTheBaseTypesAreListedInRegistrationOrder) {
    const std::array<std::type_index, 2> bases{typeid(Shape), typeid(Named)};
    EXPECT_EQ(KelmHelpers::Reflection::GetInheritedClassTypes(bases),
              (std::vector<std::type_index>{typeid(Square), typeid(Badge), typeid(Badge), typeid(Square)}));
    const std::array<std::type_index, 1> itself{typeid(Square)};
    EXPECT_TRUE(TypeReflection::GetInheritedClassTypes(itself).empty());  // a type is no subclass of itself
}

TEST_F(TypeReflectionTest, ARegisteredNameMakesItsTypeFromTheArgumentsAsAnyOfItsBases) {
    const std::array<std::any, 1> side{4};
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Square", side)->Describe(),
              "square 4");
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Square>("Shapes.Square")->side_, 1);
    // A base beside the first: the pointer must be adjusted to it.
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Named>("Shapes.Badge")->name, "named");
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Badge")->Describe(), "badge named");
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Missing", "Shapes.Badge")->Describe(),
              "badge named");
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Nothing"), nullptr);
    EXPECT_THROW(TypeReflection::CreateInstanceFromTypeName<Named>("Shapes.Square"), std::bad_cast);
}

TEST_F(TypeReflectionTest, OnlyRegisteredNamesAreMadeAnOtherNameGivesNoneWithAnErrorLine) {
    Engine::LogCapture log;
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("std.string"), nullptr);
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Missing", ""), nullptr);
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Missing", "Shapes.Gone"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no type is registered as 'std.string'"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "'Shapes.Missing' or 'Shapes.Gone'"));

    Engine::Resettables::ResetAll();
    EXPECT_EQ(TypeReflection::CreateInstanceFromTypeName<Shape>("Shapes.Square"), nullptr);
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities
