// Error classes of the component library's run-time, with their French
// messages. Every text is an 8-bit Windows-1252 string.
#pragma once

#include <exception>
#include <string>

namespace core {

// Base of every error the window reports in its message box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number of the asked kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A registry operation that failed.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// A file that could not be created.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// A write to a file that stopped short.
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// The message text with each "%s" replaced by the argument.
std::string FormatMessage(const std::string& pattern, const std::string& argument);

}  // namespace core
