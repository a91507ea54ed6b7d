#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

namespace FastCastDetail {

// The answers of one cast target, keyed by the source object's vtable pointer. Under the Itanium
// C++ ABI (the one every compiler we build with uses) the vtable pointer of a polymorphic subobject
// fixes everything dynamic_cast reads: the complete object's type, where it starts, and the
// offsets of its virtual bases, also while the object is still being built or torn down (those
// phases have vtables of their own). Equal vtable pointers therefore give equal answers.
class Table {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    // The remembered offset from source to target (kNone: no target), or false when not known yet.
    bool Find(const void* vtable, std::ptrdiff_t& offset) const {
        if (m_slots.empty()) return false;
        for (size_t i = Hash(vtable);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.vtable == vtable) {
                offset = slot.offset;
                return true;
            }
            if (!slot.vtable) return false;
        }
    }

    void Insert(const void* vtable, std::ptrdiff_t offset) {
        if ((m_used + 1) * 2 > m_slots.size()) Grow();
        Place(vtable, offset);
    }

private:
    struct Slot {
        const void* vtable = nullptr;
        std::ptrdiff_t offset = 0;
    };

    size_t Hash(const void* vtable) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(vtable));
        return static_cast<size_t>((bits >> 3) * 0x9E3779B97F4A7C15ull >> 32) & m_mask;
    }
    void Place(const void* vtable, std::ptrdiff_t offset) {
        size_t i = Hash(vtable);
        while (m_slots[i].vtable && m_slots[i].vtable != vtable) i = (i + 1) & m_mask;
        if (!m_slots[i].vtable) ++m_used;
        m_slots[i] = Slot{vtable, offset};
    }
    void Grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        m_mask = m_slots.size() - 1;
        m_used = 0;
        for (const Slot& slot : old)
            if (slot.vtable) Place(slot.vtable, slot.offset);
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_used = 0;
};

} // namespace FastCastDetail

// dynamic_cast<T*>(object) with each answer remembered per kind of source object: a type check
// asked of every component or piece on every frame costs a table lookup instead of a walk over
// the class hierarchy that compares type names.
template <class T, class From>
T* FastCast(From* object) {
    static_assert(std::is_polymorphic_v<From>, "FastCast reads the source's vtable pointer");
    if (!object) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    thread_local FastCastDetail::Table table;
    const void* vtable = *reinterpret_cast<const void* const*>(object);
    std::ptrdiff_t offset = 0;
    if (!table.Find(vtable, offset)) {
        T* cast = dynamic_cast<T*>(object);
        offset = cast ? reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(object) : FastCastDetail::Table::kNone;
        table.Insert(vtable, offset);
        return cast;
    }
    if (offset == FastCastDetail::Table::kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + offset);
}

} // namespace Engine
