#pragma once
// The designer-set fields of one component type: name, member and type, registered once by the
// type's static Describe(FieldTable&). The same table serves cloning (and, later, scene files
// and validation); default values are those of a freshly made component.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/scene/FieldJson.h"

namespace Engine {

class Component;

// One registered field, its type erased.
class FieldAccessor {
public:
    explicit FieldAccessor(std::string name) : name_(std::move(name)) {}
    virtual ~FieldAccessor() = default;
    FieldAccessor(const FieldAccessor&) = delete;
    FieldAccessor& operator=(const FieldAccessor&) = delete;

    const std::string& Name() const { return name_; }
    virtual std::type_index ValueType() const = 0;
    virtual void Copy(const Component& from, Component& to) const = 0;
    virtual void Remap(Component& component, const ReferenceRemap& remap) const = 0;
    // The field's storage in component (whose type must own the field).
    virtual void* Address(Component& component) const = 0;
    // Sets the field from a scene or template file's value; throws FieldValueError.
    virtual void ReadJson(Component& component, const nlohmann::json& value, FieldReadContext& context) const = 0;

private:
    std::string name_;
};

template <class Owner, class V>
class MemberField final : public FieldAccessor {
public:
    MemberField(std::string name, V Owner::*member) : FieldAccessor(std::move(name)), member_(member) {}

    std::type_index ValueType() const override { return typeid(V); }
    void Copy(const Component& from, Component& to) const override {
        FieldTraits<V>::Copy(static_cast<const Owner&>(from).*member_, static_cast<Owner&>(to).*member_);
    }
    void Remap(Component& component, const ReferenceRemap& remap) const override {
        FieldTraits<V>::Remap(static_cast<Owner&>(component).*member_, remap);
    }
    void* Address(Component& component) const override { return &(static_cast<Owner&>(component).*member_); }
    void ReadJson(Component& component, const nlohmann::json& value, FieldReadContext& context) const override {
        if constexpr (FieldJson<V>::Supported) {
            FieldJson<V>::Read(value, static_cast<Owner&>(component).*member_, context);
        } else {
            throw FieldValueError("a field of type " + std::string(TypeName<V>()) + " cannot be set from a file");
        }
    }

private:
    V Owner::*member_;
};

class FieldTable {
public:
    FieldTable() = default;
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    // Registers a field; names are unique per type (a repeated name throws Base::ArgumentException).
    template <class Owner, FieldValue V>
    FieldTable& Add(std::string name, V Owner::*member) {
        CheckUnique(name);
        fields_.push_back(std::make_unique<MemberField<Owner, V>>(std::move(name), member));
        return *this;
    }

    const std::vector<std::unique_ptr<FieldAccessor>>& Fields() const { return fields_; }
    const FieldAccessor* Find(std::string_view name) const;
    void CopyAll(const Component& from, Component& to) const;
    void RemapAll(Component& component, const ReferenceRemap& remap) const;

private:
    void CheckUnique(std::string_view name) const;
    std::vector<std::unique_ptr<FieldAccessor>> fields_;
};

}  // namespace Engine
