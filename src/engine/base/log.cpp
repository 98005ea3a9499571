/*
 * Counts each message, drops it if the filter rejects it, prints it and, on the main thread,
 * passes it to the recorders and then the listeners. WriteFormatted and Exception hand what is to
 * be printed to Write, which keeps that order. The counter, filter and switch are atomics, so
 * other threads can write; the two callback lists have no lock, and Write leaves them alone on
 * those threads.
 */
#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

#include "engine/base/event.h"
#include "engine/base/lasting.h"
#include "engine/base/log_recorder.h"

namespace Engine::Log {
namespace {

struct Listeners {
  Event<void(const std::string&, const std::string&, LogType)> event;
  bool firing = false;
};
// A type of its own makes Lasting return a second instance, with its own list and firing flag.
struct Recorders : Listeners {};

const std::thread::id g_main_thread = std::this_thread::get_id();
std::atomic<LogType> g_filter = LogType::Log;
std::atomic<bool> g_enabled = true;
std::atomic<int> g_error_count = 0;

void Count(LogType type) {
  if (type != LogType::Log && type != LogType::Warning) ++g_error_count;
}

void Print(LogType type, std::string_view message, std::string_view stack_trace) {
  static constexpr std::array kLabels{"error", "assert", "warning", "info", "exception"};
  const std::string line = fmt::format("[{}] {}\n{}{}", kLabels.at(static_cast<size_t>(type)), message, stack_trace,
                                       stack_trace.empty() ? "" : "\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Notify(Listeners& listeners, LogType type, std::string_view message, std::string_view stack_trace) {
  // A callback that logs gets back here through Write, and the flag ends that recursion. The
  // recorders' flag is down again once the listeners run, so recorders still hear what listeners
  // log.
  if (listeners.firing || listeners.event.Empty()) return;
  listeners.firing = true;
  listeners.event.FireGuarded(std::string(message), std::string(stack_trace), type);
  listeners.firing = false;
}

}  // namespace

void SetFilter(LogType least_severe) { g_filter = least_severe; }
LogType Filter() { return g_filter; }
void SetEnabled(bool enabled) { g_enabled = enabled; }
bool IsEnabled() { return g_enabled; }
// Lower values are more severe: with the filter at Warning (2), Error (0) passes and Log (3) does
// not. Exception (4) would fail that comparison, so it is tested apart.
bool Passes(LogType type) { return g_enabled && (type == LogType::Exception || type <= g_filter.load()); }

void Write(LogType type, std::string_view message, std::string_view stack_trace) {
  Count(type);
  if (!Passes(type)) return;
  Print(type, message, stack_trace);
  if (std::this_thread::get_id() != g_main_thread) return;
  Notify(Lasting<Recorders>(), type, message, stack_trace);
  Notify(Lasting<Listeners>(), type, message, stack_trace);
}

void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
  if (Passes(type)) {
    Write(type, fmt::vformat(format, args));
  } else {
    // Write does its own counting, so a message is counted once on either path.
    Count(type);
  }
}

void Exception(const std::exception& error) {
  const std::string_view text = error.what();
  // Without a traceback this is npos, and substr(0, npos) keeps the whole text.
  const size_t trace = text.find("\nstack traceback:");
  Write(LogType::Exception, text.substr(0, trace), trace == std::string_view::npos ? "" : text.substr(trace + 1));
}

void AddRecorder(Listener recorder) { Lasting<Recorders>().event.Add(std::move(recorder)); }
void AddListener(Listener listener) { Lasting<Listeners>().event.Add(std::move(listener)); }
void RemoveListener(const Listener& listener) { Lasting<Listeners>().event.Remove(listener); }
int ErrorCount() { return g_error_count; }

}  // namespace Engine::Log
