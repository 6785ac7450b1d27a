#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Kelmwick::Utility::GenericUtilities {

// The name of a type to make, written in the code: text read at run time (remote configuration, a
// save, a download) cannot become one, so outside text never chooses what is constructed.
class TypeNameLiteral {
public:
    consteval TypeNameLiteral(const char* name) : name_(name) {}  // NOLINT: literals convert implicitly

    std::string_view View() const { return name_; }

private:
    const char* name_;
};

// A registry of named factories: only a type the program registered can be listed or made. The game
// registers none.
class TypeReflection {
public:
    using Arguments = std::span<const std::any>;
    template <class T>
    using Factory = std::function<std::unique_ptr<T>(Arguments)>;

    // Registers T under its full name, as a subclass of each of Bases (which it can also be made as).
    // An earlier registration of the same name keeps winning the look-ups.
    template <class T, class... Bases>
    static void Register(std::string fullName, Factory<T> factory);

    // Every registered type that is a subclass of one of the base types, in registration order; a type
    // that derives from two of them appears twice.
    static std::vector<std::type_index> GetInheritedClassTypes(std::span<const std::type_index> baseTypes);

    // An instance of the type registered under the name, made from the arguments: null, with an error
    // line, when no type has that name; null when its factory makes none. A type that cannot be used as
    // a T throws std::bad_cast.
    template <class T>
    static std::shared_ptr<T> CreateInstanceFromTypeName(TypeNameLiteral typeFullName,
                                                         Arguments constructorParameters = {});
    // The same, looking the fallback name up when the first is not registered (an empty fallback: none).
    template <class T>
    static std::shared_ptr<T> CreateInstanceFromTypeName(TypeNameLiteral typeFullName,
                                                         TypeNameLiteral fallbackTypeFullName,
                                                         Arguments constructorParameters = {});

    // No types; registered with Resettables.
    static void Reset();

private:
    struct Entry {
        std::string fullName;
        std::type_index type;
        std::vector<std::type_index> bases;
        // Makes an instance and hands it out as `as` (the type itself or one of its bases).
        std::function<std::shared_ptr<void>(std::type_index as, Arguments)> make;
    };

    // In registration order, which is look-up order.
    static std::vector<Entry>& Entries();
    static void Add(Entry entry);
    // Throws std::bad_cast when the type found cannot be used as `as`.
    static std::shared_ptr<void> Make(std::string_view name, std::string_view fallback, std::type_index as,
                                      Arguments arguments);
};

template <class T, class... Bases>
void TypeReflection::Register(std::string fullName, Factory<T> factory) {
    static_assert((std::is_base_of_v<Bases, T> && ...), "every base must be a base of T");
    Add({std::move(fullName),
         typeid(T),
         {typeid(Bases)...},
         [factory = std::move(factory)](std::type_index as, Arguments arguments) -> std::shared_ptr<void> {
             std::shared_ptr<T> made = factory(arguments);
             if (!made || as == typeid(T)) return made;
             std::shared_ptr<void> upcast;
             ((as == typeid(Bases) ? (void)(upcast = std::static_pointer_cast<Bases>(made)) : (void)0), ...);
             return upcast;
         }});
}

template <class T>
std::shared_ptr<T> TypeReflection::CreateInstanceFromTypeName(TypeNameLiteral typeFullName,
                                                              Arguments constructorParameters) {
    return std::static_pointer_cast<T>(Make(typeFullName.View(), {}, typeid(T), constructorParameters));
}

template <class T>
std::shared_ptr<T> TypeReflection::CreateInstanceFromTypeName(TypeNameLiteral typeFullName,
                                                              TypeNameLiteral fallbackTypeFullName,
                                                              Arguments constructorParameters) {
    return std::static_pointer_cast<T>(
        Make(typeFullName.View(), fallbackTypeFullName.View(), typeid(T), constructorParameters));
}

}  // namespace Kelmwick::Utility::GenericUtilities
