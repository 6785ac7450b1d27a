#pragma once

// Engine::StaticField<T>: a static member of a static class, declared once with its key, its default
// and its JSON conversion; it lists itself in its class's descriptor, in declaration order.
//
//   struct GlobalSaveData : Engine::StaticClass<GlobalSaveData> {
//       static constexpr std::string_view FullName = "GameSystem.Data.GlobalSaveData";
//       ENGINE_FIELD(int, NthSessionOfTheDay, 0);  // engine/reflect/StaticClass.h
//
//       // A property whose setter has side effects: keep the field private, wrap the access.
//       static bool IsGameplayFinished() { return isGameplayFinished; }
//       static void SetIsGameplayFinished(bool v) { isGameplayFinished = v; HandleValueChange(); }
//   private:
//       ENGINE_FIELD(bool, isGameplayFinished, false, Engine::Member::NonPublic().JsonProperty());
//   };
//
// Loading (FromJson) and Reset write the value directly, without the owner's setter, as reflection
// did. Declare fields only in plain classes, not class templates (their initialisation is unordered).

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/json/JsonRead.h"
#include "engine/reflect/FieldJsonText.h"
#include "engine/reflect/StaticMember.h"

namespace Engine {

// The default JSON conversion: nlohmann's to_json/from_json for T, with strict whole numbers.
template <class T>
struct JsonConverter {
    static Json ToJson(const T& value) { return Json(value); }
    static T FromJson(const Json& json) { return FromJsonValue<T>(json); }
};

// A converter of a field saved often may also write the stored text itself, byte for byte
// Engine::ToJsonText(ToJson(value)), so that a save builds no JSON value for it:
//   static void AppendJsonText(std::string& out, const T& value);
template <class Converter, class T>
concept WritesJsonText = requires(std::string& out, const T& value) {
    Converter::AppendJsonText(out, value);
};

// A default made fresh at every reset (for shared objects, which a copied default would alias).
template <class T>
struct DefaultFactory {
    std::function<T()> make;
};

template <class F>
DefaultFactory<std::invoke_result_t<F&>> DefaultBy(F make) {
    return {std::move(make)};
}

template <class T, class Converter = JsonConverter<T>>
class StaticField final : public StaticMember {
public:
    StaticField(StaticClassInfo& owner, std::string name, T defaultValue,
                MemberDeclaration declaration = Member::Public())
        : StaticField(owner, std::move(name), DefaultFactory<T>{[d = defaultValue] { return d; }},
                      std::move(declaration)) {}

    StaticField(StaticClassInfo& owner, std::string name, DefaultFactory<T> factory,
                MemberDeclaration declaration = Member::Public())
        : StaticMember(owner, std::move(name), std::move(declaration), DescribeType<T>()),
          makeDefault_(std::move(factory.make)),
          value_(makeDefault_()) {}

    const T& Get() const noexcept { return value_; }
    operator const T&() const noexcept { return value_; }  // NOLINT(google-explicit-constructor)
    void Set(T value) { value_ = std::move(value); }
    StaticField& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    // For changes in place (an item's amount, a list's entries); runs no side effects.
    T& Ref() noexcept { return value_; }

    // Member access: Field->Amount() for objects, and through pointer-like values to their pointee.
    decltype(auto) operator->() noexcept {
        if constexpr (requires(T & t) { t.operator->(); })
            return (value_);
        else
            return &value_;
    }
    decltype(auto) operator->() const noexcept {
        if constexpr (requires(const T& t) { t.operator->(); })
            return (value_);
        else
            return &value_;
    }

    T Default() const { return makeDefault_(); }

    Json ToJson() const override { return Converter::ToJson(value_); }
    void FromJson(const Json& json) override { value_ = Converter::FromJson(json); }
    Json DefaultJson() const override { return Converter::ToJson(makeDefault_()); }
    void Reset() override { value_ = makeDefault_(); }

    void AppendJsonText(std::string& out) const override {
        if constexpr (std::is_same_v<Converter, JsonConverter<T>> && FieldJsonText::Plain<T>) {
            if (FieldJsonText::Append(out, value_)) return;
        } else if constexpr (WritesJsonText<Converter, T>) {
            Converter::AppendJsonText(out, value_);
            return;
        }
        out += Engine::ToJsonText(ToJson());
    }

    std::unique_ptr<StoredValue> NewStoredValue() const override {
        if constexpr (FieldJsonText::Plain<T>) {
            return std::make_unique<TypedStoredValue>(value_);
        } else {
            return nullptr;
        }
    }

    template <class U>
    requires(!std::is_base_of_v<StaticMember, U>) && requires(const T& t, const U& u) {
        { t == u } -> std::convertible_to<bool>;
    }
    friend bool operator==(const StaticField& field, const U& value) { return field.value_ == value; }

    StaticField& operator+=(const T& amount) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        value_ += amount;
        return *this;
    }
    StaticField& operator-=(const T& amount) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        value_ -= amount;
        return *this;
    }
    StaticField& operator++() requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        ++value_;
        return *this;
    }
    StaticField& operator--() requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        --value_;
        return *this;
    }

private:
    class TypedStoredValue final : public StoredValue {
    public:
        explicit TypedStoredValue(const T& current) : current_(current) {}
        bool IsTaken() const override { return stored_.has_value(); }
        bool IsCurrent() const override { return stored_ && FieldJsonText::SameValue(*stored_, current_); }
        void Take() override { stored_ = current_; }
        void Forget() override { stored_.reset(); }

    private:
        const T& current_;
        std::optional<T> stored_;
    };

    std::function<T()> makeDefault_;
    T value_;
};

}  // namespace Engine
