// What an asset's validation hook reports: the member at fault and why, so the skip line can name
// both the file and the field.
#pragma once

#include <string>

namespace Engine {

struct AssetIssue {
    std::string member; // dotted path as in JsonError, e.g. "GridData.Columns"
    std::string message;
};

} // namespace Engine
