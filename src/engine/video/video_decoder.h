// Reads the pictures and the sound of an MP4 file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class AudioClip;

class VideoDecoder {
 public:
  /// Throws when the file is missing, is no MP4, or has no picture that can be decoded.
  explicit VideoDecoder(const std::string& path);
  ~VideoDecoder();

  /// The whole sound track, which suits the short clips that a game shows; null when there is none.
  static std::shared_ptr<AudioClip> ReadSound(const std::string& path);

  int Width() const { return m_width; }
  int Height() const { return m_height; }

  /// Decodes up to the picture that shows at `seconds`. If that is a new one, writes it into `rgba`, rows from the
  /// bottom up, and answers true.
  bool ShowAt(double seconds, std::span<uint8_t> rgba);
  /// Whether the last picture has had its time by `seconds`. A damaged file ends where the damage begins.
  bool HasEndedAt(double seconds) const { return !m_hasNext && seconds >= m_nextTime; }

 private:
  class Track;
  struct Scaler;

  void DecodeNext();

  std::unique_ptr<Track> m_track;
  std::unique_ptr<Scaler> m_scaler;
  int m_width = 0;
  int m_height = 0;
  bool m_hasNext = false;
  double m_nextTime = 0;  // Of the picture that is decoded but not yet shown; after the last, the end.
};

}  // namespace Engine
