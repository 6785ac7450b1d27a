// A static class's full name is the key its record is stored under and the name its remote values and
// diagnostics use, so it must follow the class's C++ name: a name typed wrong, or a class moved
// without it, would quietly lose what was stored under the old one.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/StaticRegistry.h"
#include "engine/reflect/TypeName.h"

namespace {

// Classes named apart from their C++ type on purpose, each with its reason.
const std::map<std::string, std::string_view, std::less<>>& Exceptions() {
    static const std::map<std::string, std::string_view, std::less<>> exceptions = {
        {"Tests.SaveStore.ProgressSave", "a save-store test record; its tests spell its stored rows by this name"},
        {"Tests.SaveStore.KeyedSave", "a save-store test record, named beside ProgressSave"},
        {"Tests.Crash.First", "a crash-test record in an unnamed namespace, which a full name cannot spell"},
        {"Tests.Crash.Second", "a crash-test record in an unnamed namespace, which a full name cannot spell"},
        {"Tests.A.TestTuning", "a remote-configuration test class; the name orders it before its duplicate"},
        {"Tests.B.TestTuningDuplicate", "a remote-configuration test class; the name orders it after TestTuning"},
    };
    return exceptions;
}

TEST(StaticClassNames, EveryRegisteredClassIsNamedAfterItsTypeUnlessListedAsAnException) {
    const auto classes = Engine::StaticRegistry::Classes();
    ASSERT_FALSE(classes.empty());
    for (const auto* info : classes) {
        if (Exceptions().contains(info->FullName())) continue;
        EXPECT_EQ(info->FullName(), Engine::DottedTypeName(info->Type()));
    }
    // An exception that no longer applies is dropped from the list, so the list stays true.
    for (const auto& [fullName, reason] : Exceptions()) {
        const auto* info = Engine::StaticRegistry::Find(fullName);
        ASSERT_NE(info, nullptr) << fullName << " is no longer registered";
        EXPECT_NE(info->FullName(), Engine::DottedTypeName(info->Type())) << fullName << " follows its type now";
    }
}

}  // namespace
