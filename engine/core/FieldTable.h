#pragma once
// The designer-set fields of one type: name, member and type, registered once by the type's
// static Describe. A component type's table is a FieldTable (Describe(FieldTable&)); a designer
// data object's, a plain struct or class set as a field, is a DataTable<T>
// (Describe(DataTable<T>&), declared in FieldDataObject.h). The same table serves cloning, scene
// files and validation; default values are those of a freshly made object.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldJson.h"
#include "engine/core/FieldTraits.h"

namespace Engine {

class Component;

namespace FieldTableDetail {
[[noreturn]] void ThrowRegisteredTwice(std::string_view name);
}  // namespace FieldTableDetail

// One registered field of a Root (a component, or a data object), its type erased.
template <class Root>
class FieldAccessor {
public:
    explicit FieldAccessor(std::string name) : name_(std::move(name)) {}
    virtual ~FieldAccessor() = default;
    FieldAccessor(const FieldAccessor&) = delete;
    FieldAccessor& operator=(const FieldAccessor&) = delete;

    const std::string& Name() const { return name_; }
    virtual std::type_index ValueType() const = 0;
    virtual void Copy(const Root& from, Root& to) const = 0;
    virtual void Remap(Root& owner, const ReferenceRemap& remap) const = 0;
    // The field's storage in owner (whose type must own the field).
    virtual void* Address(Root& owner) const = 0;
    // Sets the field from a scene or template file's value; throws FieldValueError.
    virtual void ReadJson(Root& owner, const nlohmann::json& value, FieldReadContext& context) const = 0;

private:
    std::string name_;
};

// A member of Owner, reached from a Root: a component type below Component, or a data object
// type (or one of its bases).
template <class Root, class Owner, class V>
class MemberField final : public FieldAccessor<Root> {
public:
    MemberField(std::string name, V Owner::*member) : FieldAccessor<Root>(std::move(name)), member_(member) {}

    std::type_index ValueType() const override { return typeid(V); }
    void Copy(const Root& from, Root& to) const override {
        FieldTraits<V>::Copy(static_cast<const Owner&>(from).*member_, Of(to));
    }
    void Remap(Root& owner, const ReferenceRemap& remap) const override { FieldTraits<V>::Remap(Of(owner), remap); }
    void* Address(Root& owner) const override { return &Of(owner); }
    void ReadJson(Root& owner, const nlohmann::json& value, FieldReadContext& context) const override {
        if constexpr (FieldJson<V>::Supported) {
            FieldJson<V>::Read(value, Of(owner), context);
        } else {
            throw FieldValueError("a field of type " + std::string(TypeName<V>()) + " cannot be set from a file");
        }
    }

private:
    V& Of(Root& owner) const { return static_cast<Owner&>(owner).*member_; }

    V Owner::*member_;
};

template <class Root>
class BasicFieldTable {
public:
    using Accessor = FieldAccessor<Root>;

    BasicFieldTable() = default;
    // A table filled by describe, e.g. a type's Describe.
    explicit BasicFieldTable(void (*describe)(BasicFieldTable&)) { describe(*this); }
    BasicFieldTable(const BasicFieldTable&) = delete;
    BasicFieldTable& operator=(const BasicFieldTable&) = delete;

    // Registers a field; names are unique per type (a repeated name throws Base::ArgumentException).
    template <class Owner, FieldValue V>
    requires std::derived_from<Owner, Root> || std::derived_from<Root, Owner> BasicFieldTable& Add(std::string name,
                                                                                                   V Owner::*member) {
        if (Find(name) != nullptr) {
            FieldTableDetail::ThrowRegisteredTwice(name);
        }
        fields_.push_back(std::make_unique<MemberField<Root, Owner, V>>(std::move(name), member));
        return *this;
    }

    const std::vector<std::unique_ptr<Accessor>>& Fields() const { return fields_; }
    const Accessor* Find(std::string_view name) const {
        for (const auto& field : fields_) {
            if (field->Name() == name) {
                return field.get();
            }
        }
        return nullptr;
    }
    void CopyAll(const Root& from, Root& to) const {
        for (const auto& field : fields_) {
            field->Copy(from, to);
        }
    }
    void RemapAll(Root& owner, const ReferenceRemap& remap) const {
        for (const auto& field : fields_) {
            field->Remap(owner, remap);
        }
    }

private:
    std::vector<std::unique_ptr<Accessor>> fields_;
};

using FieldTable = BasicFieldTable<Component>;

}  // namespace Engine
