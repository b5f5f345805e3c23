// The error the throwing parse and format forms raise for text that does not fit.
#pragma once

#include <stdexcept>

namespace Engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
