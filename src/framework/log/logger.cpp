#include "framework/log/logger.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "framework/utils/local_time.h"

namespace FileLog {

Logger::Logger(bool enabled, const std::string& path, size_t limit)
    : enabled(enabled), fileStream(std::fopen(path.c_str(), "ae"), std::fclose), m_limit(limit) {
  if (!fileStream) Engine::Log::Warning("Cannot open the log file {}", path);
  std::error_code unknown;  // then it counts from nothing
  m_written = std::filesystem::file_size(path, unknown);
  if (unknown) m_written = 0;
  m_droppingSize = DroppingLine().size();
  // The header has always had the 12-hour clock with no marker.
  if (enabled) WriteToStream(fmt::format(" ----- Log: {:%Y-%m-%d-%I:%M:%S}  ----- \n", Framework::LocalTime()));
}

void Logger::Configure(bool toScreen, bool toFile) {
  printToScreen = toScreen;
  printToFile = toFile;
}

void Logger::Log(std::string_view logMsg) {
  if (!enabled) return;
  const std::string text = LogFormat(logMsg);
  if (printToFile) WriteToStream(text + "\n");
  Flush(text);
}

std::string Logger::LogFormat(std::string_view msg) const {
  return fmt::format("{:%H:%M:%S}:\t{}", Framework::LocalTime(), msg);
}

void Logger::Flush(std::string_view msg) const {
  if (printToScreen && enabled) Engine::Log::Info("{}", msg);
}

void Logger::Save(bool final) {
  if (enabled && printToFile && final) fileStream.reset();
}

void Logger::WriteToStream(std::string_view text) {
  if (!fileStream || m_dropping) return;
  const size_t room = m_limit - std::min(m_limit, m_written);
  std::string last;
  if (text.size() + m_droppingSize > room) {
    m_dropping = true;
    last = DroppingLine();
    if (last.size() > room) return;
    text = last;
  }
  m_written += std::fwrite(text.data(), 1, text.size(), fileStream.get());
  std::fflush(fileStream.get());
}

std::string Logger::DroppingLine() const {
  return LogFormat(fmt::format("The log file has reached its limit of {} bytes: later lines are dropped", m_limit)) +
         "\n";
}

}  // namespace FileLog
