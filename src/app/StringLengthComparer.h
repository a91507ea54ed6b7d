#pragma once
#include <string>

// Orders texts longest first, counted in characters; an empty (null) text sorts last.
class StringLengthComparer {
public:
    static int Compare(const std::string* x, const std::string* y);
    bool operator()(const std::string& x, const std::string& y) const { return Compare(&x, &y) < 0; }
};
