#include "framework/log/logger.h"

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "framework/utils/local_time.h"

namespace FileLog {

Logger::Logger(bool enabled, const std::string& path)
    : enabled(enabled), fileStream(std::fopen(path.c_str(), "ae"), std::fclose) {
  if (!fileStream) Engine::Log::Warning("Cannot open the log file {}", path);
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
  if (!fileStream) return;
  std::fwrite(text.data(), 1, text.size(), fileStream.get());
  std::fflush(fileStream.get());
}

}  // namespace FileLog
