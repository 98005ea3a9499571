// Writes time-stamped lines to a file, each through at once, so that the file is whole when the process dies.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace FileLog {

struct LoggerConfig {
  bool enabled = false;
  bool printToScreen = false;
  bool printToFile = false;
};

class Logger {
 public:
  /// Appends to the file, starting with a header line. One that cannot be opened gives a warning, and takes nothing.
  /// The file grows to `limit` bytes at most: its last line then says that the later ones are dropped.
  Logger(bool enabled, const std::string& path, size_t limit = SIZE_MAX);
  virtual ~Logger() = default;

  bool debug() const { return enabled; }
  void Configure(bool toScreen, bool toFile);

  void Log(std::string_view logMsg);
  virtual std::string LogFormat(std::string_view msg) const;
  /// Echoes to the engine's log when `printToScreen` is set.
  void Flush(std::string_view msg) const;
  /// With `final`, closes the file; later lines are dropped.
  void Save(bool final);

 private:
  void WriteToStream(std::string_view text);
  std::string DroppingLine() const;

  bool enabled;
  bool printToScreen = false;
  bool printToFile = true;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fileStream;
  size_t m_limit;
  size_t m_written = 0;
  size_t m_droppingSize = 0;  // the room kept for the line that says so
  bool m_dropping = false;
};

}  // namespace FileLog
