#pragma once

#include <optional>
#include <string>
#include <utility>

// A loaded record or the reason it could not be loaded; loading never throws to the caller.
template <class T>
class RecordResult {
  public:
    static RecordResult Ok(T value) {
        RecordResult r;
        r._value = std::move(value);
        return r;
    }
    static RecordResult Fail(std::string error) {
        RecordResult r;
        r._error = std::move(error);
        return r;
    }

    bool IsOk() const { return _value.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const T& Value() const& { return *_value; }
    T& Value() & { return *_value; }
    T&& Value() && { return std::move(*_value); }
    const std::string& Error() const { return _error; }

  private:
    std::optional<T> _value;
    std::string _error;
};
