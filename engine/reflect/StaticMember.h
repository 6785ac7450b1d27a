#pragma once

// One member of a static class (a save record, a remote-configuration class) as the registry sees it:
// its name, how it was declared (public field, non-public field, property; JSON marks), its type,
// and its value as JSON. Engine::StaticField<T> is the concrete member.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/reflect/Attributes.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/reflect/TypeDescription.h"

namespace Engine {

class StaticClassInfo;

ENGINE_ENUM(MemberKind, int, (PublicField, 0), (NonPublicField, 1), (Property, 2))

// The values a member takes from outside (a remote key), both ends included: a number's value, an
// enum's member numbers, each entry of a list.
struct ValueRange {
    double min = 0;
    double max = 0;
};

// The characters of a text or the entries of a list, both ends included.
struct LengthRange {
    std::size_t min = 0;
    std::size_t max = 0;
};

// How a member is declared. Build it with Engine::Member::...:
//   Engine::Member::NonPublic().JsonProperty()            a private field with the JSON property mark
//   Engine::Member::Property().JsonProperty("renamed")    a property stored under another JSON name
//   Engine::Member::Public().JsonIgnore()                 never stored
//   Engine::Member::Public().With(SaveFieldTypeAttribute{...})   any typed mark of a later subsystem
//   Engine::Member::Range(1, 100)                         takes 1..100 from outside
//   Engine::Member::Length(0, 64).Range(0, 1)             a list of up to 64 entries, each 0..1
struct MemberDeclaration {
    MemberKind kind = MemberKind::PublicField;
    bool jsonProperty = false;
    std::string jsonName;  // empty: stored under the member's own name
    bool jsonIgnore = false;
    Attributes attributes;
    std::optional<ValueRange> range;
    std::optional<LengthRange> length;

    MemberDeclaration JsonProperty(std::string name = {}) const {
        MemberDeclaration d = *this;
        d.jsonProperty = true;
        d.jsonName = std::move(name);
        return d;
    }
    MemberDeclaration JsonIgnore() const {
        MemberDeclaration d = *this;
        d.jsonIgnore = true;
        return d;
    }
    MemberDeclaration Range(double min, double max) const {
        MemberDeclaration d = *this;
        d.range = ValueRange{min, max};
        return d;
    }
    MemberDeclaration Length(std::size_t min, std::size_t max) const {
        MemberDeclaration d = *this;
        d.length = LengthRange{min, max};
        return d;
    }
    template <class A>
    MemberDeclaration With(A attribute) const {
        MemberDeclaration d = *this;
        d.attributes.Attach(std::move(attribute));
        return d;
    }
};

namespace Member {
inline MemberDeclaration Public() {
    return {};
}
inline MemberDeclaration Of(MemberKind kind) {
    MemberDeclaration d;
    d.kind = kind;
    return d;
}
inline MemberDeclaration NonPublic() {
    return Of(MemberKind::NonPublicField);
}
inline MemberDeclaration Property() {
    return Of(MemberKind::Property);
}
inline MemberDeclaration Range(double min, double max) {
    return Public().Range(min, max);
}
inline MemberDeclaration Length(std::size_t min, std::size_t max) {
    return Public().Length(min, max);
}
}  // namespace Member

// A copy of a member's value kept by whoever stores the member, to tell with a typed compare (and
// no text made) whether the member changed since it was stored.
class StoredValue {
public:
    virtual ~StoredValue() = default;
    // True once a value was taken (and not forgotten since).
    virtual bool IsTaken() const = 0;
    // True when a value was taken and the member holds the same one still (so the same text).
    virtual bool IsCurrent() const = 0;
    // Remembers the member's current value.
    virtual void Take() = 0;
    virtual void Forget() = 0;
};

class StaticMember {
public:
    StaticMember(const StaticMember&) = delete;
    StaticMember& operator=(const StaticMember&) = delete;
    virtual ~StaticMember() = default;

    const StaticClassInfo& Owner() const noexcept { return owner_; }
    const std::string& Name() const noexcept { return name_; }
    // The JSON name when the mark gives one, else the member's name.
    const std::string& Key() const noexcept {
        return declaration_.jsonName.empty() ? name_ : declaration_.jsonName;
    }
    MemberKind Kind() const noexcept { return declaration_.kind; }
    bool IsField() const noexcept { return declaration_.kind != MemberKind::Property; }
    bool IsPublic() const noexcept { return declaration_.kind == MemberKind::PublicField; }
    bool HasJsonProperty() const noexcept { return declaration_.jsonProperty; }
    bool IsJsonIgnored() const noexcept { return declaration_.jsonIgnore; }
    const TypeDescription& Type() const noexcept { return type_; }
    // The declared bounds, when the declaration gives them.
    const std::optional<ValueRange>& Range() const noexcept { return declaration_.range; }
    const std::optional<LengthRange>& Length() const noexcept { return declaration_.length; }

    const Attributes& GetAttributes() const noexcept { return declaration_.attributes; }
    template <class A>
    const A* Find() const noexcept {
        return declaration_.attributes.Find<A>();
    }

    virtual Json ToJson() const = 0;
    // Converts first and assigns only on success: a value that does not convert raises and leaves
    // the member as it was.
    virtual void FromJson(const Json& json) = 0;
    virtual Json DefaultJson() const = 0;
    virtual void Reset() = 0;

    // Appends the stored form (the text ToJsonText gives) to `out`.
    virtual void AppendJsonText(std::string& out) const = 0;
    // A copy of the value for its store's "unchanged since stored" check; null for a type whose
    // values are not compared here (its store compares the texts).
    virtual std::unique_ptr<StoredValue> NewStoredValue() const = 0;

    // The stored form; two values are the same when their texts are.
    std::string ToJsonText() const {
        std::string text;
        AppendJsonText(text);
        return text;
    }
    // Parses and converts; raises (nlohmann::json::parse_error or the conversion's error) on bad text.
    void FromJsonText(std::string_view text) { FromJson(Json::parse(text)); }
    bool HasJsonText(std::string_view text) const { return ToJsonText() == text; }

protected:
    StaticMember(StaticClassInfo& owner, std::string name, MemberDeclaration declaration,
                 TypeDescription type);

private:
    StaticClassInfo& owner_;
    std::string name_;
    MemberDeclaration declaration_;
    TypeDescription type_;
};

}  // namespace Engine
