// The engine's log: levels, a filter, and listeners for every message that passes it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace Engine {

/// From the most to the least severe; `Exception` stands apart and passes every filter.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// Any thread may write. Messages go to the standard error stream.
namespace Log {

using Listener = Callback<void(const std::string& message, const std::string& stack_trace, LogType type)>;

/// Lets through `least_severe` and everything above it. At first that is every message.
void SetFilter(LogType least_severe);
LogType Filter();
/// False drops every message.
void SetEnabled(bool enabled);
bool IsEnabled();
bool Passes(LogType type);

void Write(LogType type, std::string_view message, std::string_view stack_trace = {});
/// Formats only when the filter lets the message through.
void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args);
/// A script error's traceback becomes the stack trace.
void Exception(const std::exception& error);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogType::Log, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogType::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogType::Error, format, fmt::make_format_args(args...));
}

/// Listeners hear the main thread's messages only. What a listener logs, or throws, reaches the error stream but no
/// listener.
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

/// Errors, assertions and exceptions so far, the filtered ones included.
int ErrorCount();

}  // namespace Log

/// Runs `step`; a failure is logged instead of thrown. Answers whether it succeeded.
template <class Step>
bool Guarded(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

}  // namespace Engine
