#pragma once
// The standard exception family. Each carries a message, an optional parameter name and an
// optional inner exception, and derives from the fitting std:: exception so that
// `catch (const std::exception&)` sees it. what() is the message alone.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Base {

template <class StdBase>
class BasicException : public StdBase {
public:
    explicit BasicException(const std::string& message, std::string paramName = {}, std::exception_ptr inner = nullptr)
        : StdBase(message), paramName_(std::move(paramName)), inner_(std::move(inner)) {}

    std::string Message() const { return this->what(); }
    const std::string& ParamName() const noexcept { return paramName_; }
    const std::exception_ptr& InnerException() const noexcept { return inner_; }

private:
    std::string paramName_;
    std::exception_ptr inner_;
};

class ArgumentException : public BasicException<std::invalid_argument> {
public:
    using BasicException::BasicException;
};

class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ArithmeticException : public BasicException<std::runtime_error> {
public:
    using BasicException::BasicException;
};

class IndexOutOfRangeException : public BasicException<std::out_of_range> {
public:
    using BasicException::BasicException;
};

class InvalidOperationException : public BasicException<std::logic_error> {
public:
    using BasicException::BasicException;
};

class FormatException : public BasicException<std::invalid_argument> {
public:
    using BasicException::BasicException;
};

class KeyNotFoundException : public BasicException<std::out_of_range> {
public:
    using BasicException::BasicException;
};

}  // namespace Base
