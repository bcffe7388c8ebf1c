#pragma once
// The designer-set fields of one type: name, member and type, registered once by the type's
// static Describe. A component type's table is a FieldTable (Describe(FieldTable&)); a designer
// data object's, a plain struct or class set as a field, is a DataTable<T>
// (Describe(DataTable<T>&), declared in FieldDataObject.h). The same table serves cloning, scene
// files and validation; default values are those of a freshly made object. A field may state
// its valid values (a FieldLimit), and a table rules that tie fields or components together
// (a fog that starts before it ends, a renderer next to a sky dome).
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldJson.h"
#include "engine/core/FieldLimit.h"
#include "engine/core/FieldLimitCheck.h"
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
    // Sets the field from a scene or template file's value and checks it against the field's
    // limit; throws FieldValueError.
    virtual void ReadJson(Root& owner, const nlohmann::json& value, FieldReadContext& context) const = 0;
    // The valid values, null when any value of the type is.
    virtual const FieldLimit* Limit() const = 0;

private:
    std::string name_;
};

// A member of Owner, reached from a Root: a component type below Component, or a data object
// type (or one of its bases).
template <class Root, class Owner, class V>
class MemberField final : public FieldAccessor<Root> {
public:
    MemberField(std::string name, V Owner::*member, std::optional<FieldLimit> limit)
        : FieldAccessor<Root>(std::move(name)), member_(member), limit_(limit) {}

    std::type_index ValueType() const override { return typeid(V); }
    void Copy(const Root& from, Root& to) const override {
        FieldTraits<V>::Copy(static_cast<const Owner&>(from).*member_, Of(to));
    }
    void Remap(Root& owner, const ReferenceRemap& remap) const override { FieldTraits<V>::Remap(Of(owner), remap); }
    void* Address(Root& owner) const override { return &Of(owner); }
    void ReadJson(Root& owner, const nlohmann::json& value, FieldReadContext& context) const override {
        if constexpr (FieldJson<V>::Supported) {
            FieldJson<V>::Read(value, Of(owner), context);
            if constexpr (FieldLimitCheck<V>::Supported) {
                if (limit_) {
                    FieldLimitCheck<V>::Check(Of(owner), *limit_);
                }
            }
        } else {
            throw FieldValueError("a field of type " + std::string(TypeName<V>()) + " cannot be set from a file");
        }
    }

    const FieldLimit* Limit() const override { return limit_ ? &*limit_ : nullptr; }

private:
    V& Of(Root& owner) const { return static_cast<Owner&>(owner).*member_; }

    V Owner::*member_;
    std::optional<FieldLimit> limit_;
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

    // A rule over a whole Root that a file's values must keep, reported at field (the one to fix;
    // empty for the component as a whole) with what it says, e.g. "must not be below
    // fogStartDistance".
    struct Rule {
        std::string field;
        std::string says;
        std::function<bool(const Root&)> holds;
    };

    // Registers a field; names are unique per type (a repeated name throws Base::ArgumentException).
    template <class Owner, FieldValue V>
    requires std::derived_from<Owner, Root> || std::derived_from<Root, Owner> BasicFieldTable& Add(std::string name,
                                                                                                   V Owner::*member) {
        return AddField<Owner, V>(std::move(name), member, std::nullopt);
    }
    // The same with the field's valid values.
    template <class Owner, FieldValue V>
    requires(std::derived_from<Owner, Root> || std::derived_from<Root, Owner>) && FieldLimitCheck<V>::Supported
        BasicFieldTable& Add(std::string name, V Owner::*member, FieldLimit limit) {
        return AddField<Owner, V>(std::move(name), member, limit);
    }
    // Registers a rule; holds takes the Root as an Owner.
    template <class Owner>
    requires std::derived_from<Owner, Root> || std::same_as<Owner, Root> BasicFieldTable& Require(
        std::string field, bool (*holds)(const Owner&), std::string says) {
        rules_.push_back(Rule{std::move(field), std::move(says),
                              [holds](const Root& root) { return holds(static_cast<const Owner&>(root)); }});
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
    const std::vector<Rule>& Rules() const { return rules_; }
    // The first rule owner breaks, or null.
    const Rule* BrokenRule(const Root& owner) const {
        for (const Rule& rule : rules_) {
            if (!rule.holds(owner)) {
                return &rule;
            }
        }
        return nullptr;
    }

private:
    template <class Owner, class V>
    BasicFieldTable& AddField(std::string name, V Owner::*member, std::optional<FieldLimit> limit) {
        if (Find(name) != nullptr) {
            FieldTableDetail::ThrowRegisteredTwice(name);
        }
        fields_.push_back(std::make_unique<MemberField<Root, Owner, V>>(std::move(name), member, limit));
        return *this;
    }

    std::vector<std::unique_ptr<Accessor>> fields_;
    std::vector<Rule> rules_;
};

using FieldTable = BasicFieldTable<Component>;

}  // namespace Engine
