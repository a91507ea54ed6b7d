#pragma once
#include <type_traits>

// Opting a record into the typed serialiser. List the members in the order they are written:
//
//     struct LifeInfo { int LifeUpdateTime = 0; std::string Name; };
//     LV_SERIALIZABLE(LifeInfo, LifeUpdateTime, Name)        // at namespace scope, in LifeInfo's namespace
//
//     class Account {
//         LV_SERIALIZABLE_FRIEND(Account, _Uid, _Level)      // inside the class; private members are fine
//         std::string _Uid;
//         int _Level = 0;
//     };
//
// Members of a base class can be listed like the record's own. Both macros define LvVisitFields, which
// the serialiser finds through argument-dependent lookup; that is why the namespace-scope form must sit
// in the record's own namespace.
//
// A type that needs its own JSON form (a change-tracked container, a value stored as text) provides,
// also in its namespace or as hidden friends:
//     void LvWriteJson(const T& value, Engine::Json& out, Engine::SerialWriter& writer);
//     void LvReadJson(const Engine::Json& in, T& value, Engine::SerialReader& reader);

#define LV_SERIALIZABLE(Type, ...)                                                                           \
    template <class LvSelf, class LvVisitor>                                                                 \
    requires std::is_same_v<std::remove_const_t<LvSelf>, Type>                                               \
    inline void LvVisitFields(LvSelf& lvSelf, LvVisitor&& lvVisit) {                                         \
        LV_SERIAL_FOR_EACH_(LV_SERIAL_FIELD_, __VA_ARGS__)                                                   \
    }

#define LV_SERIALIZABLE_FRIEND(Type, ...)                                                                    \
    template <class LvSelf, class LvVisitor>                                                                 \
    requires std::is_same_v<std::remove_const_t<LvSelf>, Type>                                               \
    friend void LvVisitFields(LvSelf& lvSelf, LvVisitor&& lvVisit) {                                         \
        LV_SERIAL_FOR_EACH_(LV_SERIAL_FIELD_, __VA_ARGS__)                                                   \
    }

#define LV_SERIAL_FIELD_(member) lvVisit(#member, lvSelf.member);

// Applies a macro to each argument (up to 256) by repeated rescanning.
#define LV_SERIAL_PARENS_ ()
#define LV_SERIAL_EXPAND_(...)                                                                               \
    LV_SERIAL_EXPAND4_(LV_SERIAL_EXPAND4_(LV_SERIAL_EXPAND4_(LV_SERIAL_EXPAND4_(__VA_ARGS__))))
#define LV_SERIAL_EXPAND4_(...)                                                                              \
    LV_SERIAL_EXPAND3_(LV_SERIAL_EXPAND3_(LV_SERIAL_EXPAND3_(LV_SERIAL_EXPAND3_(__VA_ARGS__))))
#define LV_SERIAL_EXPAND3_(...)                                                                              \
    LV_SERIAL_EXPAND2_(LV_SERIAL_EXPAND2_(LV_SERIAL_EXPAND2_(LV_SERIAL_EXPAND2_(__VA_ARGS__))))
#define LV_SERIAL_EXPAND2_(...)                                                                              \
    LV_SERIAL_EXPAND1_(LV_SERIAL_EXPAND1_(LV_SERIAL_EXPAND1_(LV_SERIAL_EXPAND1_(__VA_ARGS__))))
#define LV_SERIAL_EXPAND1_(...) __VA_ARGS__
#define LV_SERIAL_FOR_EACH_(macro, ...)                                                                      \
    __VA_OPT__(LV_SERIAL_EXPAND_(LV_SERIAL_FOR_EACH_HELPER_(macro, __VA_ARGS__)))
#define LV_SERIAL_FOR_EACH_HELPER_(macro, first, ...)                                                        \
    macro(first) __VA_OPT__(LV_SERIAL_FOR_EACH_AGAIN_ LV_SERIAL_PARENS_(macro, __VA_ARGS__))
#define LV_SERIAL_FOR_EACH_AGAIN_() LV_SERIAL_FOR_EACH_HELPER_
