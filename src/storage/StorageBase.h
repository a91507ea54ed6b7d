#pragma once
#include <string>
#include <utility>

#include "engine/io/Json.h"
#include "src/storage/StorageNotify.h"

namespace Framework::Storage {

// Base of the records of the player document. A record is a set of change-tracked fields whose
// setters raise the field's change event and, for most fields, the storage change counter.
class StorageBase {
public:
    virtual ~StorageBase() = default;

    // The record's class name: its member name in the player document and its key in the manager.
    virtual const char* ClassName() const = 0;

    // Empties the record through its setters and containers, so every change is announced:
    // texts become empty (not absent), numbers 0, booleans false, containers are cleared.
    void Clear() { ClearFields(); }

    // The record's member of the player document: every stored field in declaration order.
    virtual Engine::Json ToDocument() const = 0;
    // Fills the record from its member of the player document. Stops at the first member of the wrong
    // shape and returns false with the reason; the members read before it keep their values. Nothing is
    // announced: loading is not a change.
    virtual bool FromDocument(const Engine::Json& member, std::string& error) = 0;

protected:
    StorageBase() = default;
    StorageBase(const StorageBase&) = delete;
    StorageBase& operator=(const StorageBase&) = delete;

    virtual void ClearFields() = 0;

    // The change rule of every value field: nothing for an equal value; otherwise store, raise the
    // field's event with the old and the new value, then count the change when the field's
    // immediately flag is set.
    template <class T>
    static void SetField(T& field, T value, const std::string& eventKey, bool immediately) {
        if (field == value) return;
        T old = std::move(field);
        field = value;
        Notify::RaiseEvent(eventKey, old, value);
        if (immediately)
            Notify::RaiseLocalVersion();
        else
            Notify::NoteUnversionedChange();
    }
};

} // namespace Framework::Storage
