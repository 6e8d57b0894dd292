#pragma once

#include <functional>
#include <source_location>
#include <string>

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

/// The engine's log. Any thread may write to it.
namespace Log {

using Where = std::source_location;

void Write(LogType type, const std::string& message, Where where = Where::current());

inline void Info(const std::string& message, Where where = Where::current()) {
    Write(LogType::Log, message, where);
}
inline void Warning(const std::string& message, Where where = Where::current()) {
    Write(LogType::Warning, message, where);
}
inline void Error(const std::string& message, Where where = Where::current()) {
    Write(LogType::Error, message, where);
}

/// Errors, failed assertions and exceptions so far.
int ErrorCount();

/// Whether plain messages are printed too; warnings and errors always are.
void SetVerbose(bool verbose);

/// Hears every message for as long as it lives, on the thread that wrote it.
class Listener {
public:
    using Handler = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler;
};

}  // namespace Log
