/*
 * Plain holders of two to seven ints or floats, filled by their constructors in argument order and
 * left public and mutable afterwards. None has a default constructor, so every field must be given
 * at creation, and code that default-constructs elements, such as std::vector::resize(n), does not
 * compile with them. No comparison is defined either, so a std::map keyed by one needs its own
 * comparator.
 */
#pragma once

// Fixed-size value groups used by composite cells ("a:b" and wider). Only Int2 is built today, by
// Table::string2Int2; the wider forms exist so that new cells can use them without new types.
class Int2 {
public:
    // Int2(3, 8) gives field1 3 and field2 8; the values are stored unchecked.
    Int2(int f1, int f2) : field1(f1), field2(f2) {}
    int field1, field2;
};
class Int3 {
public:
    Int3(int f1, int f2, int f3) : field1(f1), field2(f2), field3(f3) {}
    int field1, field2, field3;
};
class Int4 {
public:
    Int4(int f1, int f2, int f3, int f4) : field1(f1), field2(f2), field3(f3), field4(f4) {}
    int field1, field2, field3, field4;
};
class Int5 {
public:
    Int5(int f1, int f2, int f3, int f4, int f5)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5) {}
    int field1, field2, field3, field4, field5;
};
class Int6 {
public:
    Int6(int f1, int f2, int f3, int f4, int f5, int f6)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5), field6(f6) {}
    int field1, field2, field3, field4, field5, field6;
};
class Int7 {
public:
    Int7(int f1, int f2, int f3, int f4, int f5, int f6, int f7)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5), field6(f6), field7(f7) {}
    int field1, field2, field3, field4, field5, field6, field7;
};

// The float groups take ints through implicit conversion when built with parentheses. A float
// holds whole numbers exactly only up to 16777216, so 16777217 would be stored as 16777216; larger
// ids belong in the Int groups.
class Float2 {
public:
    Float2(float f1, float f2) : field1(f1), field2(f2) {}
    float field1, field2;
};
class Float3 {
public:
    Float3(float f1, float f2, float f3) : field1(f1), field2(f2), field3(f3) {}
    float field1, field2, field3;
};
class Float4 {
public:
    Float4(float f1, float f2, float f3, float f4) : field1(f1), field2(f2), field3(f3), field4(f4) {}
    float field1, field2, field3, field4;
};
class Float5 {
public:
    Float5(float f1, float f2, float f3, float f4, float f5)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5) {}
    float field1, field2, field3, field4, field5;
};
class Float6 {
public:
    Float6(float f1, float f2, float f3, float f4, float f5, float f6)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5), field6(f6) {}
    float field1, field2, field3, field4, field5, field6;
};
class Float7 {
public:
    Float7(float f1, float f2, float f3, float f4, float f5, float f6, float f7)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5), field6(f6), field7(f7) {}
    float field1, field2, field3, field4, field5, field6, field7;
};
