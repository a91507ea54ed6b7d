#pragma once
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/io/Serializer.h"
#include "src/storage/StorageBase.h"
#include "src/storage/StorageText.h"

namespace Framework::Storage {

// One value field of a record as the generic walks see it.
template <class T> struct StoredValue {
    const char* Name; // the document member, leading underscore included
    T& Value;
    const std::string& EventKey;
    bool Immediately;
};
// One container field of a record.
template <class C> struct StoredContainer {
    const char* Name;
    C& Container;
};

template <class T> struct IsStoredValue : std::false_type {};
template <class T> struct IsStoredValue<StoredValue<T>> : std::true_type {};

// The document form, loading and clearing of a record, written once over the record's field list
// (Derived::VisitFields calls the visitor with a StoredValue or StoredContainer per field, in
// declaration order).
template <class Derived> class StorageRecord : public StorageBase {
public:
    Engine::Json ToDocument() const override {
        Engine::Json out = Engine::Json::object();
        Engine::SerialWriter writer(Engine::NameMode::Verbatim);
        const_cast<Derived&>(static_cast<const Derived&>(*this)).VisitFields([&](auto field) {
            if constexpr (IsStoredValue<decltype(field)>::value)
                Engine::SerialDetail::AppendMember(out, field.Name, writer.Write(field.Value));
            else
                Engine::SerialDetail::AppendMember(out, field.Name, writer.Write(field.Container));
        });
        return out;
    }

    bool FromDocument(const Engine::Json& member, std::string& error) override {
        if (!member.is_object()) {
            error = std::string("expected an object, got ") + member.type_name();
            return false;
        }
        Engine::SerialReader reader(Engine::NameMode::Verbatim);
        for (auto it = member.begin(); it != member.end(); ++it) {
            if (it.value().is_null()) continue; // a null keeps the current value
            const std::string& name = it.key();
            bool matched = false;
            static_cast<Derived&>(*this).VisitFields([&](auto field) {
                if (matched || std::strcmp(field.Name, name.c_str()) != 0) return;
                matched = true;
                if constexpr (IsStoredValue<decltype(field)>::value)
                    reader.ReadMember(name, it.value(), field.Value);
                else
                    reader.ReadMember(name, it.value(), field.Container);
            });
            if (!reader.Result().Ok()) {
                error = reader.Result().Describe();
                return false;
            }
        }
        return true;
    }

protected:
    void ClearFields() override {
        static_cast<Derived&>(*this).VisitFields([&](auto field) {
            if constexpr (IsStoredValue<decltype(field)>::value) {
                using T = std::remove_reference_t<decltype(field.Value)>;
                if constexpr (std::is_same_v<T, Text>)
                    SetField(field.Value, Text(std::string()), field.EventKey, field.Immediately);
                else
                    SetField(field.Value, T{}, field.EventKey, field.Immediately);
            } else {
                field.Container.Clear();
            }
        });
    }
};

} // namespace Framework::Storage

// The pieces of one value field X of record Class: the stored field _X, its immediately flag
// _X_immediately, the event key constant Class_Change_X and the property X (getter and setter).
#define LV_STORAGE_VALUE_SETTER(Class, Type, Name, Immediately)                                              \
public:                                                                                                      \
    static inline const std::string Class##_Change_##Name = #Class "_Change_" #Name;                         \
    void Name(Type value) {                                                                                  \
        SetField(_##Name, std::move(value), Class##_Change_##Name, _##Name##_immediately);                   \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type _##Name{};                                                                                          \
    bool _##Name##_immediately = Immediately;

#define LV_STORAGE_VALUE(Class, Type, Name, Immediately)                                                     \
    LV_STORAGE_VALUE_SETTER(Class, Type, Name, Immediately)                                                  \
                                                                                                             \
public:                                                                                                      \
    const Type& Name() const {                                                                               \
        return _##Name;                                                                                      \
    }

// A container field X: the stored container _X, created with the event name "Class_Change_X", and
// the read-only property X.
#define LV_STORAGE_CONTAINER(Class, Type, Name)                                                              \
public:                                                                                                      \
    Type& Name() {                                                                                           \
        return _##Name;                                                                                      \
    }                                                                                                        \
    const Type& Name() const {                                                                               \
        return _##Name;                                                                                      \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type _##Name{#Class "_Change_" #Name};

#define LV_STORAGE_VISIT_VALUE(Class, Type, Name, Immediately)                                               \
    visit(::Framework::Storage::StoredValue<Type>{"_" #Name, _##Name, Class##_Change_##Name,                 \
                                                  _##Name##_immediately});
#define LV_STORAGE_VISIT_CONTAINER(Class, Type, Name)                                                        \
    visit(::Framework::Storage::StoredContainer<Type>{"_" #Name, _##Name});

// Declares every field of a record and its VisitFields from one list. The list macro takes three
// macro names: an ordinary value field, a value field whose getter the record writes itself, and a
// container field.
#define LV_STORAGE_FIELDS(List)                                                                              \
    List(LV_STORAGE_VALUE, LV_STORAGE_VALUE_SETTER, LV_STORAGE_CONTAINER)                                    \
                                                                                                             \
        public : template <class Visitor>                                                                    \
                 void                                                                                        \
                 VisitFields(Visitor&& visit) {                                                              \
        List(LV_STORAGE_VISIT_VALUE, LV_STORAGE_VISIT_VALUE, LV_STORAGE_VISIT_CONTAINER)                     \
    }
