#pragma once

#include <string>
#include <utility>

namespace Engine {

// A data asset's reference to a template: the name it is registered under (Templates::Register), or
// none. Instantiate it with Templates::Instantiate(ref.Name(), ...).
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsSet() const { return !name_.empty(); }

    bool operator==(const TemplateRef&) const = default;

private:
    std::string name_;
};

}  // namespace Engine
