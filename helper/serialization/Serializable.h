#pragma once
// Base of every class that the JSON type-name layer writes as an object with a "$type" member.
// A class becomes serialisable by deriving from this and registering its full type name with
// TypeRegistry; reading restores the registered run-time type of polymorphic fields.
namespace Vesk::Helper {

class JsonWriter;
class JsonReader;

class Serializable {
public:
    virtual ~Serializable() = default;

    // Writes or reads the serialised fields; derived classes call their base first.
    virtual void WriteFields(JsonWriter& writer) const = 0;
    virtual void ReadFields(JsonReader& reader) = 0;

protected:
    Serializable() = default;
    Serializable(const Serializable&) = default;
    Serializable& operator=(const Serializable&) = default;
};

}  // namespace Vesk::Helper
