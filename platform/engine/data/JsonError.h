// The error every JSON read raises: the member path where reading stopped and what was wrong there,
// so a log line can say "GridData.Columns: expected number, got string" instead of a byte offset.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, std::string message)
        : std::runtime_error(path.empty() ? message : path + ": " + message), _path(std::move(path)),
          _message(std::move(message)) {}

    // Dotted member path from the root ("Seats[2].Color"); empty when the text as a whole is at fault.
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& Message() const { return _message; }

private:
    std::string _path;
    std::string _message;
};

} // namespace Engine
