#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/error.h"
#include "engine/render/bitmap.h"

namespace Engine {
namespace {

constexpr size_t kMostSamples = size_t{Mixer::kFrequency} * 600;  // Ten minutes.
constexpr double kLongestPicture = 10;  // Seconds; a damaged time stamp must not stall a clip.

template <class T, void (*kFree)(T**)>
struct Freer {
  void operator()(T* object) const { kFree(&object); }
};
template <class T, void (*kFree)(T**)>
using Owned = std::unique_ptr<T, Freer<T, kFree>>;

using FramePointer = Owned<AVFrame, &av_frame_free>;

}  // namespace

/// One stream of the file, with its decoder.
class VideoDecoder::Track {
 public:
  Track(const std::string& path, AVMediaType kind) {
    av_log_set_level(AV_LOG_QUIET);
    // Scheme and format are fixed, so that neither a name nor a file's content can lead anywhere else.
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0) {
      throw Error("{} cannot be opened as MP4", path);
    }
    m_file.reset(file);

    const AVCodec* codec = nullptr;
    m_stream = av_find_best_stream(file, kind, -1, -1, &codec, 0);
    if (m_stream < 0) return;
    m_decoder.reset(avcodec_alloc_context3(codec));
    m_decoder->max_pixels = int64_t{Bitmap::kMaxSide} * Bitmap::kMaxSide;
    if (avcodec_parameters_to_context(m_decoder.get(), file->streams[m_stream]->codecpar) < 0 ||
        avcodec_open2(m_decoder.get(), codec, nullptr) < 0) {
      m_decoder.reset();
    }
  }

  /// Decodes the next frame; false at the end.
  bool Next() {
    while (m_decoder) {
      const int status = avcodec_receive_frame(m_decoder.get(), m_frame.get());
      if (status != AVERROR(EAGAIN)) return status == 0;
      const bool read = av_read_frame(m_file.get(), m_packet.get()) >= 0;
      const bool failed = (!read || m_packet->stream_index == m_stream) &&
                          avcodec_send_packet(m_decoder.get(), read ? m_packet.get() : nullptr) < 0;
      av_packet_unref(m_packet.get());
      if (failed) break;
    }
    return false;
  }

  AVFrame& Frame() const { return *m_frame; }
  double Seconds(int64_t ticks) const {
    return static_cast<double>(ticks) * av_q2d(m_file->streams[m_stream]->time_base);
  }

 private:
  Owned<AVFormatContext, &avformat_close_input> m_file;
  Owned<AVCodecContext, &avcodec_free_context> m_decoder;
  Owned<AVPacket, &av_packet_free> m_packet{av_packet_alloc()};
  FramePointer m_frame{av_frame_alloc()};
  int m_stream = -1;
};

struct VideoDecoder::Scaler {
  ~Scaler() { sws_freeContext(context); }

  SwsContext* context = nullptr;
  FramePointer shown{av_frame_alloc()};
  FramePointer converted{av_frame_alloc()};
};

VideoDecoder::VideoDecoder(const std::string& path)
    : m_track(std::make_unique<Track>(path, AVMEDIA_TYPE_VIDEO)), m_scaler(std::make_unique<Scaler>()) {
  m_hasNext = m_track->Next();
  if (!m_hasNext) throw Error("{} has no picture that can be decoded", path);
  AVFrame& converted = *m_scaler->converted;
  converted.width = m_width = m_track->Frame().width;
  converted.height = m_height = m_track->Frame().height;
  converted.format = AV_PIX_FMT_RGBA;
  if (av_frame_get_buffer(&converted, 0) < 0) throw Error("the pictures of {} are too large", path);
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::ShowAt(double seconds, std::span<uint8_t> rgba) {
  if (!m_hasNext || m_nextTime > seconds) return false;
  while (m_hasNext && m_nextTime <= seconds) DecodeNext();

  const AVFrame& shown = *m_scaler->shown;
  const AVFrame& converted = *m_scaler->converted;
  m_scaler->context =
      sws_getCachedContext(m_scaler->context, shown.width, shown.height, static_cast<AVPixelFormat>(shown.format),
                           m_width, m_height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  const ptrdiff_t row = ptrdiff_t{4} * m_width;
  if (!m_scaler->context || std::ssize(rgba) != row * m_height) return false;
  // Through a padded frame: the scaler writes whole vectors past the end of a row.
  sws_scale(m_scaler->context, shown.data, shown.linesize, 0, shown.height, converted.data, converted.linesize);
  for (ptrdiff_t y = 0; y < m_height; ++y) {
    std::copy_n(converted.data[0] + y * converted.linesize[0], row, rgba.begin() + (m_height - 1 - y) * row);
  }
  return true;
}

void VideoDecoder::DecodeNext() {
  AVFrame& shown = *m_scaler->shown;
  av_frame_unref(&shown);
  av_frame_move_ref(&shown, &m_track->Frame());
  m_hasNext = m_track->Next();
  const double due = m_hasNext ? m_track->Seconds(m_track->Frame().best_effort_timestamp)
                               : m_nextTime + m_track->Seconds(shown.pkt_duration);
  m_nextTime = std::min(std::max(m_nextTime, due), m_nextTime + kLongestPicture);
}

std::shared_ptr<AudioClip> VideoDecoder::ReadSound(const std::string& path) {
  Track track(path, AVMEDIA_TYPE_AUDIO);
  const Owned<SwrContext, &swr_free> resampler(swr_alloc());
  const FramePointer stereo(av_frame_alloc());
  std::vector<StereoSample> samples;
  while (samples.size() < kMostSamples && track.Next()) {
    av_frame_unref(stereo.get());
    av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_FLT;
    stereo->sample_rate = Mixer::kFrequency;
    if (swr_convert_frame(resampler.get(), stereo.get(), &track.Frame()) < 0) break;
    const auto* first = reinterpret_cast<const StereoSample*>(stereo->data[0]);
    samples.insert(samples.end(), first, first + stereo->nb_samples);
  }
  return samples.empty() ? nullptr : std::make_shared<AudioClip>(std::move(samples), Mixer::kFrequency);
}

}  // namespace Engine
