/*
 * Decodes the pictures and the sound of MP4 files with the FFmpeg libraries, which are opened at
 * run time instead of being linked. A `Track` reads the file and yields the decoded frames of one
 * stream. For pictures, the decoder stays one frame ahead: `ShowAt` moves past every frame that is
 * due and converts only the last of them. Sound goes through a `Track` of its own and is decoded
 * whole into a stereo clip.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <dlfcn.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/error.h"
#include "engine/render/bitmap.h"

namespace Engine {
namespace {

constexpr size_t kMostSamples = size_t{Mixer::kFrequency} * 600;  // Ten minutes.
constexpr double kLongestPicture = 10;  // Seconds; a damaged time stamp must not stall a clip.

/// One of the video libraries, of the major version that the headers describe. It stays loaded once it is.
class Library {
 public:
  // The major version is part of the file name, so "avutil" with major 9 would ask for
  // `libavutil.so.9`. This keeps struct layouts in step with the headers compiled against.
  Library(const char* name, int major) : m_name(fmt::format("lib{}.so.{}", name, major)) {
    m_handle = dlopen(m_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) throw Error("videos need {}, which cannot be loaded: {}", m_name, dlerror());
  }

  template <class Function>
  Function Find(const char* name) const {
    void* found = dlsym(m_handle, name);
    if (!found) throw Error("{} lacks {}", m_name, name);
    return reinterpret_cast<Function>(found);
  }

 private:
  std::string m_name;
  void* m_handle = nullptr;
};

/// What the decoder calls of the video libraries. They are loaded when the first video or its sound is read, so that
/// a game that shows none neither starts slower nor holds their hundred-odd dependencies in memory.
struct Ffmpeg {
  /// Throws, and tries again at the next call, when a library or a function is missing.
  static const Ffmpeg& Get() {
    // Initialised once, even when several threads arrive together. A constructor that throws
    // leaves it uninitialised, which is what makes the next call try again.
    static const Ffmpeg loaded;
    return loaded;
  }

  // Members are initialised in the order of declaration, so the libraries must stay above the
  // function pointers that are looked up in them.
  Library util{"avutil", LIBAVUTIL_VERSION_MAJOR};
  Library codec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
  Library format{"avformat", LIBAVFORMAT_VERSION_MAJOR};
  Library scale{"swscale", LIBSWSCALE_VERSION_MAJOR};
  Library resample{"swresample", LIBSWRESAMPLE_VERSION_MAJOR};

// The header's declaration supplies the pointer's type, and `::` keeps the member from hiding the
// global function of the same name.
#define VIDEO_FUNCTION(library, name) decltype(&::name) name = library.Find<decltype(&::name)>(#name)
  VIDEO_FUNCTION(util, av_log_set_level);
  VIDEO_FUNCTION(util, av_frame_alloc);
  VIDEO_FUNCTION(util, av_frame_free);
  VIDEO_FUNCTION(util, av_frame_unref);
  VIDEO_FUNCTION(util, av_frame_move_ref);
  VIDEO_FUNCTION(util, av_frame_get_buffer);
  VIDEO_FUNCTION(util, av_channel_layout_default);
  VIDEO_FUNCTION(codec, avcodec_alloc_context3);
  VIDEO_FUNCTION(codec, avcodec_free_context);
  VIDEO_FUNCTION(codec, avcodec_parameters_to_context);
  VIDEO_FUNCTION(codec, avcodec_open2);
  VIDEO_FUNCTION(codec, avcodec_send_packet);
  VIDEO_FUNCTION(codec, avcodec_receive_frame);
  VIDEO_FUNCTION(codec, av_packet_alloc);
  VIDEO_FUNCTION(codec, av_packet_free);
  VIDEO_FUNCTION(codec, av_packet_unref);
  VIDEO_FUNCTION(format, av_find_input_format);
  VIDEO_FUNCTION(format, avformat_open_input);
  VIDEO_FUNCTION(format, avformat_close_input);
  VIDEO_FUNCTION(format, av_find_best_stream);
  VIDEO_FUNCTION(format, av_read_frame);
  VIDEO_FUNCTION(scale, sws_getCachedContext);
  VIDEO_FUNCTION(scale, sws_scale);
  VIDEO_FUNCTION(scale, sws_freeContext);
  VIDEO_FUNCTION(resample, swr_alloc);
  VIDEO_FUNCTION(resample, swr_free);
  VIDEO_FUNCTION(resample, swr_convert_frame);
#undef VIDEO_FUNCTION
};

// These FFmpeg functions take the address of a pointer and null it, so they get the address of the
// local parameter. `kFree` is a pointer to a member of `Ffmpeg` because the function's own address
// is known only after loading.
template <class T, auto kFree>
struct Freer {
  void operator()(T* object) const { (Ffmpeg::Get().*kFree)(&object); }
};
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<T, kFree>>;

using FramePointer = Owned<AVFrame, &Ffmpeg::av_frame_free>;

}  // namespace

/// One stream of the file, with its decoder.
class VideoDecoder::Track {
 public:
  Track(const std::string& path, AVMediaType kind) {
    m_ff.av_log_set_level(AV_LOG_QUIET);
    // Scheme and format are fixed, so that neither a name nor a file's content can lead anywhere else.
    AVFormatContext* file = nullptr;
    if (m_ff.avformat_open_input(&file, ("file:" + path).c_str(), m_ff.av_find_input_format("mp4"), nullptr) < 0) {
      throw Error("{} cannot be opened as MP4", path);
    }
    m_file.reset(file);

    const AVCodec* codec = nullptr;
    m_stream = m_ff.av_find_best_stream(file, kind, -1, -1, &codec, 0);
    // No stream of this kind, or no decoder for it, is not an error here: `m_decoder` stays null
    // and `Next` returns false at once.
    if (m_stream < 0) return;
    m_decoder.reset(m_ff.avcodec_alloc_context3(codec));
    // Set before the codec is opened, so that it bounds the pictures from the first one on.
    m_decoder->max_pixels = int64_t{Bitmap::kMaxSide} * Bitmap::kMaxSide;
    if (m_ff.avcodec_parameters_to_context(m_decoder.get(), file->streams[m_stream]->codecpar) < 0 ||
        m_ff.avcodec_open2(m_decoder.get(), codec, nullptr) < 0) {
      m_decoder.reset();
    }
  }

  /// Decodes the next frame; false at the end.
  bool Next() {
    while (m_decoder) {
      const int status = m_ff.avcodec_receive_frame(m_decoder.get(), m_frame.get());
      // EAGAIN means that the decoder wants another packet. Zero is a frame; any other status, the
      // end or an error, finishes the track.
      if (status != AVERROR(EAGAIN)) return status == 0;
      const bool read = m_ff.av_read_frame(m_file.get(), m_packet.get()) >= 0;
      // Packets of other streams are read and dropped. At the end of the file a null packet is
      // sent instead, which makes the decoder give out the frames it still holds back.
      const bool failed = (!read || m_packet->stream_index == m_stream) &&
                          m_ff.avcodec_send_packet(m_decoder.get(), read ? m_packet.get() : nullptr) < 0;
      // The packet is reused, so its data is released in every round, whether it was sent or not.
      m_ff.av_packet_unref(m_packet.get());
      if (failed) break;
    }
    return false;
  }

  AVFrame& Frame() const { return *m_frame; }
  double Seconds(int64_t ticks) const {
    // With a time base of 1/1000, 2500 ticks are 2.5 seconds.
    return static_cast<double>(ticks) * av_q2d(m_file->streams[m_stream]->time_base);
  }

 private:
  // Declared first, because the packet and the frame below are allocated through it.
  const Ffmpeg& m_ff = Ffmpeg::Get();
  Owned<AVFormatContext, &Ffmpeg::avformat_close_input> m_file;
  Owned<AVCodecContext, &Ffmpeg::avcodec_free_context> m_decoder;
  Owned<AVPacket, &Ffmpeg::av_packet_free> m_packet{m_ff.av_packet_alloc()};
  FramePointer m_frame{m_ff.av_frame_alloc()};
  int m_stream = -1;
};

struct VideoDecoder::Scaler {
  // `sws_freeContext` takes the pointer itself, not its address, so `Owned` does not fit. It
  // accepts null, as when nothing was ever shown.
  ~Scaler() { ff.sws_freeContext(context); }

  const Ffmpeg& ff = Ffmpeg::Get();
  SwsContext* context = nullptr;
  FramePointer shown{ff.av_frame_alloc()};
  FramePointer converted{ff.av_frame_alloc()};
};

VideoDecoder::VideoDecoder(const std::string& path)
    : m_track(std::make_unique<Track>(path, AVMEDIA_TYPE_VIDEO)), m_scaler(std::make_unique<Scaler>()) {
  m_hasNext = m_track->Next();
  if (!m_hasNext) throw Error("{} has no picture that can be decoded", path);
  AVFrame& converted = *m_scaler->converted;
  // The first picture fixes the output size for good; later ones that differ are scaled to it.
  converted.width = m_width = m_track->Frame().width;
  converted.height = m_height = m_track->Frame().height;
  converted.format = AV_PIX_FMT_RGBA;
  if (m_scaler->ff.av_frame_get_buffer(&converted, 0) < 0) throw Error("the pictures of {} are too large", path);
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::ShowAt(double seconds, std::span<uint8_t> rgba) {
  // False means that there is nothing new to show, and `rgba` is left untouched.
  if (!m_hasNext || m_nextTime > seconds) return false;
  while (m_hasNext && m_nextTime <= seconds) DecodeNext();

  const AVFrame& shown = *m_scaler->shown;
  const AVFrame& converted = *m_scaler->converted;
  // Returns the same context while sizes and format stay the same, and otherwise frees it and
  // makes another, so the result must replace the old pointer.
  m_scaler->context = m_scaler->ff.sws_getCachedContext(m_scaler->context, shown.width, shown.height,
                                                        static_cast<AVPixelFormat>(shown.format), m_width, m_height,
                                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  const ptrdiff_t row = ptrdiff_t{4} * m_width;
  // The buffer must fit exactly, four bytes a pixel: 640 by 480 needs 2560 * 480 = 1228800 bytes.
  if (!m_scaler->context || std::ssize(rgba) != row * m_height) return false;
  // Through a padded frame: the scaler writes whole vectors past the end of a row.
  m_scaler->ff.sws_scale(m_scaler->context, shown.data, shown.linesize, 0, shown.height, converted.data,
                         converted.linesize);
  for (ptrdiff_t y = 0; y < m_height; ++y) {
    // Copies only the pixels of a row, not its padding, and turns the picture upside down: of 480
    // rows, the decoded row 0 lands in row 479, so the output starts with the bottom row.
    std::copy_n(converted.data[0] + y * converted.linesize[0], row, rgba.begin() + (m_height - 1 - y) * row);
  }
  return true;
}

void VideoDecoder::DecodeNext() {
  AVFrame& shown = *m_scaler->shown;
  m_scaler->ff.av_frame_unref(&shown);
  // Hands over the picture's buffers without copying. It has to come before `Next`, which decodes
  // into the same track frame, and the target has to be empty, hence the unref above.
  m_scaler->ff.av_frame_move_ref(&shown, &m_track->Frame());
  m_hasNext = m_track->Next();
  // Behind the last picture there is no time stamp to wait for, so its own duration decides when
  // it is over.
  const double due = m_hasNext ? m_track->Seconds(m_track->Frame().best_effort_timestamp)
                               : m_nextTime + m_track->Seconds(shown.pkt_duration);
  // Time never runs backward and never jumps beyond the limit: from 2 seconds, a stamp of 1.5
  // gives 2 and a stamp of 50 gives 12. A missing stamp is a huge negative number and so also
  // gives 2.
  m_nextTime = std::min(std::max(m_nextTime, due), m_nextTime + kLongestPicture);
}

std::shared_ptr<AudioClip> VideoDecoder::ReadSound(const std::string& path) {
  const Ffmpeg& ff = Ffmpeg::Get();
  Track track(path, AVMEDIA_TYPE_AUDIO);
  const Owned<SwrContext, &Ffmpeg::swr_free> resampler(ff.swr_alloc());
  const FramePointer stereo(ff.av_frame_alloc());
  std::vector<StereoSample> samples;
  // The limit is tested between frames, so the last one may carry the clip slightly past it.
  while (samples.size() < kMostSamples && track.Next()) {
    // The previous output is dropped and the wanted format set anew each round, because unref
    // resets these fields too. `swr_convert_frame` then allocates a buffer to fit, and sets up the
    // resampler from the two frames on its first use.
    ff.av_frame_unref(stereo.get());
    ff.av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_FLT;
    stereo->sample_rate = Mixer::kFrequency;
    // A failed conversion ends the reading but keeps the samples gathered so far.
    if (ff.swr_convert_frame(resampler.get(), stereo.get(), &track.Frame()) < 0) break;
    // The format is interleaved, so the first plane holds left and right in turn, one pair to a
    // `StereoSample`.
    const auto* first = reinterpret_cast<const StereoSample*>(stereo->data[0]);
    samples.insert(samples.end(), first, first + stereo->nb_samples);
  }
  // Null stands for a video without sound that can be decoded.
  return samples.empty() ? nullptr : std::make_shared<AudioClip>(std::move(samples), Mixer::kFrequency);
}

}  // namespace Engine
