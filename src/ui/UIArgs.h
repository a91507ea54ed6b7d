#pragma once
#include <any>
#include <vector>

// The argument array every ShowUI hands to the panel's SetData.
using UIArgs = std::vector<std::any>;
