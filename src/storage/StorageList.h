/*
 * Wraps a std::vector so that edits to a saved list reach the storage change counter and, for some
 * edits, the event bus. Add and Remove raise the list's event with the element as argument; the
 * other edits at most move the counter through Notify::RaiseLocalVersion. That call throws before
 * the storage manager is initialised, so loading goes through the inherited push_back instead.
 * Removals and reorderings also write a warning in every build.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/storage/StorageJson.h"
#include "src/storage/StorageNotify.h"
#include "src/storage/StorageWarnings.h"

namespace Framework::Storage {

// A list of the player document whose PascalCase operations are tracked: they raise the storage
// change counter so the document gets saved, and some raise the list's event. The standard-library
// interface it inherits is the plain one (the document reader fills the list through it).
template <class T> class StorageList : public std::vector<T> {
    using Plain = std::vector<T>;

public:
    explicit StorageList(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    void Add(T item) {
        // Copied rather than moved, because the log line and the event below still use item.
        // Handlers get this local copy, so one that changes the list cannot invalidate their
        // argument.
        Plain::push_back(item);
        Notify::RaiseLocalVersion();
        if (Notify::DebugOn()) Notify::DebugLog("StorageList,Add:" + ToLogText(item));
        Notify::RaiseEvent(_eventName, item);
    }
    template <class Range> void AddRange(const Range& items) {
        Plain::insert(Plain::end(), std::begin(items), std::end(items));
        Notify::RaiseLocalVersion();
    }
    void Insert(std::size_t index, T item) {
        CheckInsertIndex(index);
        Plain::insert(Plain::begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        Notify::RaiseLocalVersion();
    }
    template <class Range> void InsertRange(std::size_t index, const Range& items) {
        CheckInsertIndex(index);
        Plain::insert(Plain::begin() + static_cast<std::ptrdiff_t>(index), std::begin(items),
                      std::end(items));
        Notify::RaiseLocalVersion();
    }
    void Clear() {
        Notify::Warning(kWarningDelete);
        Plain::clear();
        if (Notify::DebugOn()) Notify::DebugLog("StorageList,Clear:");
        Notify::RaiseLocalVersion();
    }
    bool Remove(const T& item) {
        Notify::Warning(kWarningDelete);
        // Counted before the search, so a call that finds nothing and returns false still causes a
        // save.
        Notify::RaiseLocalVersion();
        auto it = std::find(Plain::begin(), Plain::end(), item);
        if (it == Plain::end()) return false;
        // Taken out before the erase because the event needs the value afterwards, and item may
        // itself refer to the element being erased.
        T removed = std::move(*it);
        Plain::erase(it);
        if (Notify::DebugOn()) Notify::DebugLog("StorageList,Remove:" + ToLogText(removed));
        Notify::RaiseEvent(_eventName, removed);
        return true;
    }
    template <class Match> int RemoveAll(Match&& match) {
        Notify::Warning(kWarningDelete);
        Notify::RaiseLocalVersion();
        if (Notify::DebugOn()) Notify::DebugLog("StorageList,RemoveAll");
        // Kept elements move to the front in their old order and tail marks the leftover end.
        // Removing the even numbers from 1, 2, 3, 4 leaves 1, 3 in front, and 2 is returned. The
        // counter has already moved, even if nothing matches.
        auto tail = std::remove_if(Plain::begin(), Plain::end(), match);
        const int removed = static_cast<int>(Plain::end() - tail);
        Plain::erase(tail, Plain::end());
        return removed;
    }
    void RemoveAt(std::size_t index) {
        Notify::Warning(kWarningDelete);
        if (index >= Plain::size()) throw std::out_of_range("StorageList.RemoveAt: index out of range");
        Plain::erase(Plain::begin() + static_cast<std::ptrdiff_t>(index));
        Notify::RaiseLocalVersion();
    }
    void RemoveRange(std::size_t index, std::size_t count) {
        Notify::Warning(kWarningDelete);
        // Index is tested first so that the subtraction cannot wrap around, and index + count,
        // which could overflow, is never formed. With 5 elements, index 3 accepts a count of 2 and
        // rejects 3; index 5 accepts only 0.
        if (index > Plain::size() || count > Plain::size() - index)
            throw std::out_of_range("StorageList.RemoveRange: range out of the list");
        auto first = Plain::begin() + static_cast<std::ptrdiff_t>(index);
        Plain::erase(first, first + static_cast<std::ptrdiff_t>(count));
        Notify::RaiseLocalVersion();
    }
    void Reverse() {
        Notify::Warning(kWarningStructure);
        std::reverse(Plain::begin(), Plain::end());
        Notify::RaiseLocalVersion();
    }
    // `less` orders two elements; elements that compare equal keep their order.
    template <class Less> void Sort(Less&& less) {
        Notify::Warning(kWarningStructure);
        std::stable_sort(Plain::begin(), Plain::end(), less);
        Notify::RaiseLocalVersion();
    }

    const T& Get(std::size_t index) const { return Plain::at(index); }
    // Replaces one element; a bad index throws from at(). An equal value is dropped without
    // counting, so T needs operator==. Writing through the inherited operator[] skips all this,
    // and the timed save would not notice the change.
    void Set(std::size_t index, T value) {
        T& slot = Plain::at(index);
        if (slot == value) return;
        if (Notify::DebugOn()) Notify::DebugLog("StorageList,[]:" + ToLogText(value));
        slot = std::move(value);
        Notify::RaiseLocalVersion();
    }

    // A plain, untracked list of the converted elements.
    template <class Converter> auto ConvertAll(Converter&& converter) const {
        // The decay makes the result hold values even when the converter returns a reference.
        std::vector<std::decay_t<decltype(converter(std::declval<const T&>()))>> out;
        out.reserve(Plain::size());
        for (const T& item : *this)
            out.push_back(converter(item));
        return out;
    }

    // Document form: an array; reading appends.
    friend void LvWriteJson(const StorageList& list, Engine::Json& out, Engine::SerialWriter& writer) {
        // Set first so that an empty list is written as [] and not as null.
        out = Engine::Json::array();
        out.get_ref<Engine::Json::array_t&>().reserve(list.size());
        for (const T& item : list)
            out.push_back(writer.Write(item));
    }
    friend void LvReadJson(const Engine::Json& in, StorageList& list, Engine::SerialReader& reader) {
        DocumentJson::ReadArray<T>(in, reader, [&](T&& item) { list.push_back(std::move(item)); });
    }

private:
    void CheckInsertIndex(std::size_t index) const {
        // An index equal to the size is allowed and appends: with 3 elements, 0 to 3 are valid.
        if (index > Plain::size()) throw std::out_of_range("StorageList.Insert: index out of range");
    }

    std::string _eventName;
};

} // namespace Framework::Storage
