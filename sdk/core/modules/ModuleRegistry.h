#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "sdk/core/ModuleType.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {

// The platform classes of the adapter modules linked into this build. Managers ask it for the class
// that derives from their platform base: by module kind (installed when the settings' package import
// selection toggles the module's package for that kind), or by base alone. Modules register once at
// start-up (sdk/modules/ lists them); registration order decides which class is "first".
//
//   ModuleRegistry::Register<RemoteConfigPlatformBase, CloudRemoteConfigPlatform, Engine::Component*,
//                            std::shared_ptr<Settings>>(type, packageBundle, fullTypeName);
//   auto platform = ModuleRegistry::Create<RemoteConfigPlatformBase>(
//       ModuleRegistry::FindModuleClass<RemoteConfigPlatformBase>(type, *settings), mono, settings);
class ModuleRegistry {
public:
    struct Entry {
        std::type_index base;
        ModuleType type;
        std::string packageBundle;
        std::string fullTypeName;
        std::any factory;  // std::function<std::unique_ptr<Base>(Args...)>
    };

    // A second registration of the same full type name is ignored.
    template <class Base, class Derived, class... Args>
    static void Register(ModuleType type, std::string packageBundle, std::string fullTypeName) {
        static_assert(std::is_base_of_v<Base, Derived>);
        for (const auto& entry : Entries())
            if (entry.fullTypeName == fullTypeName) return;
        std::function<std::unique_ptr<Base>(Args...)> factory = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Derived>(std::forward<Args>(args)...);
        };
        Entries().push_back(
            {typeid(Base), type, std::move(packageBundle), std::move(fullTypeName), std::move(factory)});
    }

    // Whether the settings' selection installs the package for that kind.
    static bool IsInstalled(const Settings& settings, ModuleType type, std::string_view packageBundle);

    // Every class deriving from Base in an installed module of that kind, in registration order.
    template <class Base>
    static std::vector<const Entry*> FindModuleClasses(ModuleType type, const Settings& settings) {
        std::vector<const Entry*> found;
        for (const auto& entry : Entries())
            if (entry.base == typeid(Base) && entry.type == type &&
                IsInstalled(settings, type, entry.packageBundle))
                found.push_back(&entry);
        return found;
    }

    // The first of FindModuleClasses; null when none is installed.
    template <class Base>
    static const Entry* FindModuleClass(ModuleType type, const Settings& settings) {
        const auto found = FindModuleClasses<Base>(type, settings);
        return found.empty() ? nullptr : found.front();
    }

    // The first registered class deriving from Base whose name does not start with "Dummy".
    template <class Base>
    static const Entry* FindClassFromBase() {
        for (const auto& entry : Entries()) {
            const auto name = ShortName(entry.fullTypeName);
            if (entry.base == typeid(Base) && name.rfind("Dummy", 0) != 0) return &entry;
        }
        return nullptr;
    }

    // Creates the class an entry names; null for a null entry or arguments other than those registered
    // (constructor arguments are registered as plain value types: pointers, shared pointers).
    template <class Base, class... Args>
    static std::unique_ptr<Base> Create(const Entry* entry, Args&&... args) {
        if (entry == nullptr) return nullptr;
        using Factory = std::function<std::unique_ptr<Base>(std::decay_t<Args>...)>;
        const auto* factory = std::any_cast<Factory>(&entry->factory);
        return factory != nullptr ? (*factory)(std::forward<Args>(args)...) : nullptr;
    }

private:
    static std::string ShortName(std::string_view fullName) {
        const auto dot = fullName.find_last_of('.');
        return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
    }
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core
