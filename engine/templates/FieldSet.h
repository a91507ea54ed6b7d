/*
 * Maps named JSON values onto C++ members and properties, and uses the same descriptions to copy
 * live objects and to check templates without building them. A type's DescribeFields fills a
 * FieldSet with type-erased load, copy and validate functions, which pass the work to the
 * FieldTraits chosen by the field's C++ type. Plain values are written at once, while object and
 * component references are queued in the load context and filled in when it resolves. Until then
 * the loaded object must stay at its address, because the queued callbacks hold raw pointers into
 * it. The macros at the end write DescribeFields and the enum name tables.
 */
#pragma once
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/io/Json.h"
#include "engine/render/Rect.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/templates/TemplateContext.h"

namespace Engine {

using TemplateJson = Engine::Json;

// Names of an enum's values for templates ("Sliced" as well as 1). Specialise with LV_ENUM_NAMES.
template <class E> struct EnumNames { static constexpr bool kDefined = false; };

namespace detail {
// The next four are helpers for messages and matching: the TypeName pair and JsonKind supply the
// text of errors such as "expected a number, found ...".
std::string TypeName(const std::type_info& t);
std::string TypeName(std::type_index t);
bool SameFieldName(std::string_view declared, std::string_view written);
std::string JsonKind(const TemplateJson& j);
// Flags "A|B" and single names, case-insensitive.
bool ParseEnumText(std::string_view text, const std::vector<std::pair<std::string_view, long long>>& names,
                   long long& out);
} // namespace detail

// How one C++ field type is read from JSON, copied between clones and checked by the validator.
// Specialisations exist for numbers, booleans, enums, strings, vectors of the engine, colours,
// rectangles, lists, object and component references, assets, and structs that describe their fields.
template <class V, class Enable = void> struct FieldTraits {
    // The condition depends on V, so it fails when a field of an unsupported type is described and
    // not when this header is merely included.
    static_assert(sizeof(V) == 0,
                  "This field type cannot be read from templates; describe it or use a supported type");
};

// The fields of one type: named loaders, copiers and validators.
class FieldSetBase {
public:
    // One described field with its C++ type erased. The functions get plain void pointers and cast
    // them back to the class the FieldSet was made for, so a caller must pass the address of an
    // object of that class.
    struct Field {
        std::string name;
        // Writes into an object that exists already. A wrong kind of JSON value is reported to the
        // context and leaves the field as it was.
        std::function<void(void* object, const TemplateJson& value, TemplateLoadContext& ctx)> load;
        // References go through the clone context, so the copy can point at cloned objects and not
        // at the originals.
        std::function<void(const void* from, void* to, const CloneContext& ctx)> copy;
        // Takes no object: the JSON and the field's type are enough, so a template can be checked
        // before anything is built.
        std::function<void(const TemplateJson& value, TemplateValidationContext& ctx)> validate;
    };
    const std::vector<Field>& Fields() const { return m_fields; }
    // Exact name first, then ignoring case and an "m_" or "_" prefix.
    const Field* Find(std::string_view name) const;
    // Appends without looking for an equal name, so description order is kept and a repeated name
    // gives two entries. With Base called first, inherited fields precede the class's own.
    void Add(Field f) { m_fields.push_back(std::move(f)); }

    void LoadObject(void* object, const TemplateJson& fields, TemplateLoadContext& ctx,
                    const char* typeName) const;
    // Both pointers must be to the class described by this set. Fields that are not described are
    // not known here, so they are not carried over.
    void CopyObject(const void* from, void* to, const CloneContext& ctx) const;
    void ValidateObject(const TemplateJson& fields, TemplateValidationContext& ctx,
                        const char* typeName) const;

private:
    std::vector<Field> m_fields;
};

// Adds the typed side: it builds the erased functions from member pointers while T is still known.
// The describing methods return *this, so calls can be chained.
template <class T> class FieldSet : public FieldSetBase {
public:
    // A data member: `f.Field("sprite", &Image::m_sprite)`.
    template <class M> FieldSet& Field(std::string name, M T::*member) {
        using V = std::remove_cv_t<M>;
        // The member pointer is captured by value, so one description serves every object of T and
        // holds no link to a particular one.
        Add({std::move(name),
             [member](void* o, const TemplateJson& j, TemplateLoadContext& ctx) {
                 // Loads straight into the member. For a reference type the traits keep this
                 // member's address and write to it later.
                 FieldTraits<V>::Load(j, static_cast<T*>(o)->*member, ctx);
             },
             [member](const void* from, void* to, const CloneContext& ctx) {
                 // Copies through the traits and not by plain assignment, since pointers and
                 // handles need remapping and lists may contain them.
                 FieldTraits<V>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member,
                                      ctx);
             },
             [](const TemplateJson& j, TemplateValidationContext& ctx) {
                 FieldTraits<V>::Validate(j, ctx);
             }});
        return *this;
    }
    // Shorthand for Field, so a description can read `f("sprite", &Image::m_sprite)`.
    template <class M> FieldSet& operator()(std::string name, M T::*member) {
        return Field(std::move(name), member);
    }

    // A getter/setter pair: `f.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)`.
    // Setters run in document order, so write dependent values (anchors before positions) in order.
    template <class G, class A> FieldSet& Property(std::string name, G (T::*get)() const, void (T::*set)(A)) {
        using V = std::remove_cvref_t<G>;
        // V is the getter's result without const and reference, so a getter returning `const
        // std::string&` still yields a std::string that can be held and changed here.
        Add({std::move(name),
             [get, set](void* o, const TemplateJson& j, TemplateLoadContext& ctx) {
                 T* obj = static_cast<T*>(o);
                 // Starts from the object's present value, so a load that changes just part of it
                 // hands the setter the rest unchanged, and a load that fails hands back what was
                 // there. It is shared because a queued reference callback may write into it after
                 // this function has returned.
                 auto value = std::make_shared<V>((obj->*get)());
                 // A rise in this count during Load shows that the value contains references still
                 // to be resolved. A list property with two object paths, for example, queues two,
                 // and the count differs from `before`.
                 size_t before = ctx.PendingReferences();
                 FieldTraits<V>::Load(j, *value, ctx);
                 // With nothing queued the value is complete and the setter can run now. Otherwise
                 // it must wait, or it would receive null references. The AfterResolve callback
                 // also holds the shared value, which keeps the queued write targets alive until
                 // the setter has used them.
                 if (ctx.PendingReferences() == before)
                     (obj->*set)(*value);
                 else
                     ctx.AfterResolve([obj, value, set] { (obj->*set)(*value); });
             },
             [get, set](const void* from, void* to, const CloneContext& ctx) {
                 // The value is read through the source's getter and written through the target's
                 // setter, so whatever the setter does besides storing also happens on the copy.
                 const T* src = static_cast<const T*>(from);
                 T* dst = static_cast<T*>(to);
                 // The target's own value is the starting point. Parts that the traits do not
                 // copy, such as undescribed members of a struct, therefore stay as the target has
                 // them.
                 V value = (dst->*get)();
                 FieldTraits<V>::Copy((src->*get)(), value, ctx);
                 (dst->*set)(value);
             },
             [](const TemplateJson& j, TemplateValidationContext& ctx) {
                 FieldTraits<V>::Validate(j, ctx);
             }});
        return *this;
    }

    // All fields of a described base class.
    template <class B> FieldSet& Base() {
        // The casts below go from T to B and are meaningful just for a real base class, so a wrong
        // argument is stopped at compile time.
        static_assert(std::is_base_of_v<B, T>);
        // A temporary set: its functions are copied into the wrappers below, so nothing refers to
        // it after this method returns.
        FieldSet<B> base;
        B::DescribeFields(base);
        for (const auto& f : base.Fields()) {
            auto load = f.load;
            auto copy = f.copy;
            Add({f.name,
                 [load](void* o, const TemplateJson& j, TemplateLoadContext& ctx) {
                     // The pointer has to become a T* first and a B* second. A void pointer
                     // carries no type, and with several bases the B part may lie at another
                     // address than the T, so casting directly to B* could reach the wrong memory.
                     load(static_cast<B*>(static_cast<T*>(o)), j, ctx);
                 },
                 [copy](const void* from, void* to, const CloneContext& ctx) {
                     copy(static_cast<const B*>(static_cast<const T*>(from)),
                          static_cast<B*>(static_cast<T*>(to)), ctx);
                 },
                 f.validate});
        }
        return *this;
    }
};

// Types with a DescribeFields of their own (structs read as JSON objects).
template <class V>
concept DescribesFields = requires(FieldSet<V>& f) {
    // Checked with FieldSet<V> itself. FieldSet<Base> is an unrelated type, so a struct that just
    // inherits a DescribeFields taking its base's set does not qualify and has to describe itself.
    V::DescribeFields(f);
};

// Builds the set once per type, on first use, and shares it afterwards; C++ makes that first
// initialisation safe between threads. Describing a struct only stores functions and does not look
// up the sets of its members, so a struct holding a list of itself does not re-enter its own
// initialisation.
template <class V> const FieldSet<V>& FieldsOf() {
    static const FieldSet<V> fields = [] {
        FieldSet<V> f;
        V::DescribeFields(f);
        return f;
    }();
    return fields;
}

// --- traits -------------------------------------------------------------------------------------

namespace detail {
// Reports the mismatch and returns normally. The loaders that call it leave the target value
// alone, so the rest of the template can still be read.
inline void TypeError(TemplateLoadContext& ctx, const char* want, const TemplateJson& j) {
    ctx.Error(std::string("expected ") + want + ", found " + JsonKind(j));
}
// Adds the field name when the context has one, giving "field 'layer': expected a number, found
// ..."; without one the message starts at "expected".
inline void TypeIssue(TemplateValidationContext& ctx, const char* want, const TemplateJson& j) {
    ctx.Issue((ctx.Field().empty() ? std::string() : "field '" + ctx.Field() + "': ") + "expected " + want +
              ", found " + JsonKind(j));
}
bool ReadFloats(const TemplateJson& j, float* out, size_t min, size_t max, const char* const* names);
} // namespace detail

template <> struct FieldTraits<bool> {
    // Numbers count as flags too: 0 gives false, and 1 or 0.5 gives true.
    static void Load(const TemplateJson& j, bool& v, TemplateLoadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number())
            v = j.get<double>() != 0;
        else
            detail::TypeError(ctx, "true or false", j);
    }
    static void Copy(const bool& from, bool& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (!j.is_boolean() && !j.is_number()) detail::TypeIssue(ctx, "true or false", j);
    }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void Load(const TemplateJson& j, V& v, TemplateLoadContext& ctx) {
        if (j.is_number()) {
            // An integer field takes whole numbers directly, which avoids a detour through double
            // that could lose digits of large values. Fractions are rounded and not cut off, with
            // halves going away from zero: 2.6 becomes 3 and -2.5 becomes -3.
            if constexpr (std::is_integral_v<V>)
                v = j.is_number_integer() ? static_cast<V>(j.get<long long>())
                                          : static_cast<V>(std::llround(j.get<double>()));
            else
                v = static_cast<V>(j.get<double>());
        } else
            detail::TypeError(ctx, "a number", j);
    }
    static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (!j.is_number()) detail::TypeIssue(ctx, "a number", j);
    }
};

template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    // Shared by Load and Validate so that both accept the same input. It returns false without
    // touching v when nothing matches.
    static bool Parse(const TemplateJson& j, E& v) {
        // The number is cast without being compared with the named values, so combined flags or
        // unnamed values pass. A fraction such as 1.0 is not an integer in JSON terms and is
        // refused.
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<long long>());
            return true;
        }
        // Enums without LV_ENUM_NAMES have no Values(), so this block must not be compiled for
        // them; they accept integers alone.
        if constexpr (EnumNames<E>::kDefined) {
            if (j.is_string()) {
                // The table is rebuilt on each call as views of the literals in EnumNames, with
                // values widened to long long so that one non-template parser can serve different
                // enums.
                std::vector<std::pair<std::string_view, long long>> names;
                for (const auto& [n, value] : EnumNames<E>::Values())
                    names.push_back({n, static_cast<long long>(value)});
                long long out = 0;
                if (detail::ParseEnumText(j.get_ref<const std::string&>(), names, out)) {
                    v = static_cast<E>(out);
                    return true;
                }
            }
        }
        return false;
    }
    static void Load(const TemplateJson& j, E& v, TemplateLoadContext& ctx) {
        if (!Parse(j, v))
            detail::TypeError(ctx, EnumNames<E>::kDefined ? "a value name or number" : "a number", j);
    }
    static void Copy(const E& from, E& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        // A throwaway value: the parse is run just for its verdict.
        E v{};
        if (!Parse(j, v))
            detail::TypeIssue(ctx, EnumNames<E>::kDefined ? "a value name or number" : "a number", j);
    }
};

template <> struct FieldTraits<std::string> {
    // Null is accepted as an empty string, while numbers and booleans are refused and not turned
    // into text.
    static void Load(const TemplateJson& j, std::string& v, TemplateLoadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else if (j.is_null())
            v.clear();
        else
            detail::TypeError(ctx, "a string", j);
    }
    static void Copy(const std::string& from, std::string& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (!j.is_string() && !j.is_null()) detail::TypeIssue(ctx, "a string", j);
    }
};

// Vectors, colours and rectangles: arrays ([x, y]) or objects ({"x": .., "y": ..}); colours also as
// "#rrggbb" or "#rrggbbaa".
template <class V, size_t Min, size_t Max> struct FloatTupleTraits {
    // Read and Description have no body here, so a further tuple type needs definitions of both,
    // or the program will not link. Load and Validate both go through Read and therefore agree on
    // what is acceptable.
    static bool Read(const TemplateJson& j, V& v);
    static void Load(const TemplateJson& j, V& v, TemplateLoadContext& ctx) {
        if (!Read(j, v)) detail::TypeError(ctx, Description(), j);
    }
    static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        V v{};
        if (!Read(j, v)) detail::TypeIssue(ctx, Description(), j);
    }
    static const char* Description();
};

template <> struct FieldTraits<Vector2> : FloatTupleTraits<Vector2, 2, 2> {};
// The two numbers are the Min and Max arguments. Vector3 is declared with 2 to 3 and Color with 3
// to 4, while Quaternion uses 3 and 3 although a quaternion has four components.
template <> struct FieldTraits<Vector3> : FloatTupleTraits<Vector3, 2, 3> {};
template <> struct FieldTraits<Vector2Int> : FloatTupleTraits<Vector2Int, 2, 2> {};
template <> struct FieldTraits<Color> : FloatTupleTraits<Color, 3, 4> {};
template <> struct FieldTraits<Rect> : FloatTupleTraits<Rect, 4, 4> {};
template <> struct FieldTraits<RectOffset> : FloatTupleTraits<RectOffset, 4, 4> {};
template <> struct FieldTraits<Quaternion> : FloatTupleTraits<Quaternion, 3, 3> {};

template <class E> struct FieldTraits<std::vector<E>> {
    // Replaces the old contents and does not merge with them. Null means an empty list, but a
    // value of another kind is an error that keeps the old elements.
    static void Load(const TemplateJson& j, std::vector<E>& v, TemplateLoadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) {
            detail::TypeError(ctx, "a list", j);
            return;
        }
        // Sized first: references into the elements are filled in after the tree is built.
        v.clear();
        // Growing the list element by element could move the ones already loaded and leave queued
        // references writing to freed memory. Entries that fail keep their slot with a default
        // value: [1, "x", 3] read into ints gives 1, 0, 3 and one error.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            FieldTraits<E>::Load(j[i], v[i], ctx);
    }
    static void Copy(const std::vector<E>& from, std::vector<E>& to, const CloneContext& ctx) {
        // Elements that already exist in the target are reused and overwritten one by one, so that
        // references inside them are remapped.
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldTraits<E>::Copy(from[i], to[i], ctx);
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_array()) {
            detail::TypeIssue(ctx, "a list", j);
            return;
        }
        for (const auto& e : j)
            FieldTraits<E>::Validate(e, ctx);
    }
};

namespace detail {
// Finds what a path means for a field of type C: the object itself for a GameObject field,
// otherwise its component of type C, or null if it has none.
template <class C> C* ResolveAs(GameObject* go) {
    if constexpr (std::is_same_v<C, GameObject>)
        return go;
    else
        return go ? go->GetComponent<C>() : nullptr;
}

// Common path for handles and raw pointers. Null JSON is assigned at once; a string is queued,
// because the object it names may not have been built yet. `assign` is copied into the callback
// and has to stay valid until the context resolves.
template <class C>
void DeferObject(const TemplateJson& j, TemplateLoadContext& ctx, std::function<void(C*)> assign) {
    if (j.is_null()) {
        assign(nullptr);
        return;
    }
    if (!j.is_string()) {
        TypeError(ctx, "a path to an object of this template", j);
        return;
    }
    ctx.DeferReference(j.get<std::string>(), [assign](GameObject* go) {
        // No object counts as a valid "none" and clears the field.
        if (!go) {
            assign(nullptr);
            return true;
        }
        C* c = ResolveAs<C>(go);
        // The object exists but lacks the wanted component. False tells the context that the
        // reference failed, and the field is left as it was.
        if (!c) return false;
        assign(c);
        return true;
    });
}

// Mirrors the kinds of value DeferObject accepts, but hands the path to the context for checking,
// since there are no objects to look up.
inline void ValidateObjectPath(const TemplateJson& j, TemplateValidationContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) {
        TypeIssue(ctx, "a path to an object of this template", j);
        return;
    }
    ctx.CheckPath(j.get_ref<const std::string&>());
}
} // namespace detail

// References to objects or components of the same template, written as slash paths from its root
// ("." is the root itself, "" or null is none).
template <class C> struct FieldTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Object, C>>> {
    static void Load(const TemplateJson& j, Handle<C>& v, TemplateLoadContext& ctx) {
        // The address of the handle is captured, not the handle, so it must not move before
        // references are resolved. Lists are sized beforehand and properties load into a shared
        // value for this reason.
        Handle<C>* target = &v;
        detail::DeferObject<C>(j, ctx, [target](C* c) { *target = Handle<C>(c); });
    }
    static void Copy(const Handle<C>& from, Handle<C>& to, const CloneContext& ctx) {
        // Unwraps the handle, has the clone context translate the pointer, and wraps the result
        // again.
        to = Handle<C>(ctx.Remap(from.Get()));
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        detail::ValidateObjectPath(j, ctx);
    }
};

template <class C> struct FieldTraits<C*, std::enable_if_t<std::is_base_of_v<Object, C>>> {
    static void Load(const TemplateJson& j, C*& v, TemplateLoadContext& ctx) {
        C** target = &v;
        detail::DeferObject<C>(j, ctx, [target](C* c) { *target = c; });
    }
    // Plain assignment would leave the copy pointing into the original tree.
    static void Copy(C* const& from, C*& to, const CloneContext& ctx) { to = ctx.Remap(from); }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        detail::ValidateObjectPath(j, ctx);
    }
};

// Assets (sprites, templates, clips...) by resource path through the asset source.
template <class A> struct FieldTraits<std::shared_ptr<A>, std::enable_if_t<!std::is_base_of_v<Object, A>>> {
    using Stored = std::remove_const_t<A>;
    static void Load(const TemplateJson& j, std::shared_ptr<A>& v, TemplateLoadContext& ctx) {
        // Null and "" both mean no asset and clear the pointer without an error.
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            v.reset();
            return;
        }
        if (!j.is_string()) {
            detail::TypeError(ctx, "a resource path", j);
            return;
        }
        const std::string& path = j.get_ref<const std::string&>();
        // Loads immediately, unlike object references, because an asset does not depend on the
        // tree being built. Stored drops const, so a field of `shared_ptr<const Sprite>` asks for
        // Sprite. When nothing is found the field becomes null and the path is reported.
        v = ctx.Assets().template Load<Stored>(path);
        if (!v) ctx.Error(detail::TypeName(typeid(Stored)) + " '" + path + "' not found");
    }
    static void Copy(const std::shared_ptr<A>& from, std::shared_ptr<A>& to, const CloneContext&) {
        // The copy shares the asset with the original; the asset itself is not duplicated.
        to = from;
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return;
        if (!j.is_string()) {
            detail::TypeIssue(ctx, "a resource path", j);
            return;
        }
        ctx.CheckAsset(std::type_index(typeid(Stored)), j.get_ref<const std::string&>(), nullptr);
    }
};

// Plain structs that describe their fields are JSON objects.
template <class S>
struct FieldTraits<
    S, std::enable_if_t<std::is_class_v<S> && DescribesFields<S> && !std::is_base_of_v<Object, S>>> {
    // Hands the existing struct to its own field set, so nested structs are loaded in place by
    // recursion and references inside them point at their final address.
    static void Load(const TemplateJson& j, S& v, TemplateLoadContext& ctx) {
        if (!j.is_object()) {
            detail::TypeError(ctx, "an object", j);
            return;
        }
        FieldsOf<S>().LoadObject(&v, j, ctx, nullptr);
    }
    static void Copy(const S& from, S& to, const CloneContext& ctx) {
        FieldsOf<S>().CopyObject(&from, &to, ctx);
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (!j.is_object()) {
            detail::TypeIssue(ctx, "an object", j);
            return;
        }
        FieldsOf<S>().ValidateObject(j, ctx, nullptr);
    }
};

} // namespace Engine

// --- macros ---------------------------------------------------------------------------------------

#define LV_DETAIL_PARENS ()
// Each EXPAND level rescans its argument four times through the next, so the four levels give 4 x
// 4 x 4 x 4 = 256 calls of EXPAND1. Every scan can unfold one more list item, which limits how
// long a field or enum list may be.
#define LV_DETAIL_EXPAND(...)                                                                                \
    LV_DETAIL_EXPAND4(LV_DETAIL_EXPAND4(LV_DETAIL_EXPAND4(LV_DETAIL_EXPAND4(__VA_ARGS__))))
#define LV_DETAIL_EXPAND4(...)                                                                               \
    LV_DETAIL_EXPAND3(LV_DETAIL_EXPAND3(LV_DETAIL_EXPAND3(LV_DETAIL_EXPAND3(__VA_ARGS__))))
#define LV_DETAIL_EXPAND3(...)                                                                               \
    LV_DETAIL_EXPAND2(LV_DETAIL_EXPAND2(LV_DETAIL_EXPAND2(LV_DETAIL_EXPAND2(__VA_ARGS__))))
#define LV_DETAIL_EXPAND2(...)                                                                               \
    LV_DETAIL_EXPAND1(LV_DETAIL_EXPAND1(LV_DETAIL_EXPAND1(LV_DETAIL_EXPAND1(__VA_ARGS__))))
#define LV_DETAIL_EXPAND1(...) __VA_ARGS__
// `fixed` is passed unchanged to every call, here the class or enum name. An empty list expands to
// nothing.
#define LV_DETAIL_FOR_EACH(macro, fixed, ...)                                                                \
    __VA_OPT__(LV_DETAIL_EXPAND(LV_DETAIL_FOR_EACH_HELPER(macro, fixed, __VA_ARGS__)))
// Handles one item and leaves the rest as FOR_EACH_AGAIN followed by separate parentheses. A macro
// is not expanded inside itself, so the call is formed only on the next scan. For the items a, b
// the first scan emits macro(fixed, a), and the second turns the remainder into macro(fixed, b).
#define LV_DETAIL_FOR_EACH_HELPER(macro, fixed, a1, ...)                                                     \
    macro(fixed, a1) __VA_OPT__(LV_DETAIL_FOR_EACH_AGAIN LV_DETAIL_PARENS(macro, fixed, __VA_ARGS__))
#define LV_DETAIL_FOR_EACH_AGAIN() LV_DETAIL_FOR_EACH_HELPER
// Relies on the DescribeFields parameter being called f. The member's own spelling becomes its
// JSON name, and since the code lands inside the class, private members can be listed.
#define LV_DETAIL_FIELD(Type, member) f.Field(#member, &Type::member);
// Makes one table row, such as {"Coin", TopBarType::Coin}; the comma after the last row is allowed
// in a braced list.
#define LV_DETAIL_ENUM_VALUE(Type, value) {#value, Type::value},

// Inside a class or struct: its template fields are these members, read by their own names
// (`LV_FIELDS(TopBarItem, topBarType, numText)`). JSON keys match ignoring case and an "m_"/"_" prefix.
#define LV_FIELDS(Type, ...)                                                                                 \
    static void DescribeFields(::Engine::FieldSet<Type>& f) {                                                \
        (void)f;                                                                                             \
        LV_DETAIL_FOR_EACH(LV_DETAIL_FIELD, Type, __VA_ARGS__)                                               \
    }

// The same for a class whose base describes fields too (the base's fields come first).
#define LV_FIELDS_DERIVED(Type, BaseType, ...)                                                               \
    static void DescribeFields(::Engine::FieldSet<Type>& f) {                                                \
        f.template Base<BaseType>();                                                                         \
        LV_DETAIL_FOR_EACH(LV_DETAIL_FIELD, Type, __VA_ARGS__)                                               \
    }

// At namespace scope: names of an enum's values for templates (`LV_ENUM_NAMES(Ns::TopBarType, None, Coin)`).
#define LV_ENUM_NAMES(EnumType, ...)                                                                         \
    template <> struct Engine::EnumNames<EnumType> {                                                         \
        static constexpr bool kDefined = true;                                                               \
        static std::vector<std::pair<const char*, EnumType>> Values() {                                      \
            return {LV_DETAIL_FOR_EACH(LV_DETAIL_ENUM_VALUE, EnumType, __VA_ARGS__)};                        \
        }                                                                                                    \
    };
