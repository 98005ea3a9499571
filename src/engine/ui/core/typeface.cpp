/*
 * Finds installed fonts with Fontconfig and renders single characters with FreeType.
 * ReadInstalledAhead loads the font configuration on another thread, and the constructor of Faces
 * waits for it, then sorts the fonts by preference for its pattern. Rasterize picks a face, sets
 * its size anew, loads the outline, grows it if asked and copies out the coverage. A step that
 * fails leaves the result empty or partly filled instead of throwing.
 */
#include "engine/ui/core/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <future>
#include <map>

#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr const char* kRegularPattern = "DejaVu Sans,WenQuanYi Micro Hei,sans-serif:scalable=true";
constexpr const char* kBoldPattern = "DejaVu Sans,WenQuanYi Micro Hei,sans-serif:scalable=true:bold";
constexpr FT_Fixed kOutlineUnitsPerPixel = 64;
// FreeType gives the linear advance in 16.16 fixed point, so 655360 is 10 pixels.
constexpr float kAdvanceUnitsPerPixel = 65536;

// The release function is part of the type, so the pointer stores no deleter, and it is not called
// for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

void Grow(FT_Library library, FT_Glyph* glyph, int pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, pixels * kOutlineUnitsPerPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border only, which gives a filled, larger shape and not a ring. The old glyph
  // is freed and the pointer replaced. If no stroker can be made, the glyph stays as it was.
  FT_Glyph_StrokeBorder(glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

void CopyCoverage(const FT_BitmapGlyphRec& glyph, GlyphBitmap& result) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  result.width = static_cast<int>(bitmap.width);
  result.height = static_cast<int>(bitmap.rows);
  result.left = glyph.left;
  result.top = glyph.top;
  for (std::ptrdiff_t row = 0; row < result.height; ++row) {
    // Copied row by row because pitch, the step between rows, can be larger than the width; the
    // result has no padding.
    std::copy_n(bitmap.buffer + row * bitmap.pitch, result.width, std::back_inserter(result.coverage));
  }
}

/// The installed fonts, read once for both weights of the system's face.
struct InstalledFonts {
  std::shared_future<FcConfig*> config;
};

}  // namespace

/// The installed faces in order of preference, each opened when a character first needs it.
class Typeface::Faces {
 public:
  explicit Faces(const char* wanted) {
    // Makes sure that there is a future to wait for, even if nobody started the reading earlier.
    Typeface::ReadInstalledAhead();
    FcConfig* config = Lasting<InstalledFonts>().config.get();
    FT_Library library = nullptr;
    // Without a configuration or a library, m_installed stays empty and Count gives 0.
    if (!config || FT_Init_FreeType(&library) != 0) return;
    m_library.reset(library);
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wanted)));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    // Trimming leaves out fonts that add no characters to those before them.
    m_installed.reset(FcFontSort(config, pattern.get(), /*trim=*/FcTrue, nullptr, &result));
  }

  int Count() const { return m_installed ? m_installed->nfont : 0; }
  FT_Library Library() const { return m_library.get(); }

  /// The first face that has the character, else the first of all, which shows its own placeholder.
  FT_Face For(char32_t character) {
    for (int index = 0; index < Count(); ++index) {
      FcCharSet* characters = nullptr;
      // The character set comes from the font's pattern, so faces that lack the character are
      // passed over without opening their files.
      if (FcPatternGetCharSet(m_installed->fonts[index], FC_CHARSET, 0, &characters) == FcResultMatch &&
          FcCharSetHasChar(characters, character) != 0) {
        return Open(index);
      }
    }
    return Count() > 0 ? Open(0) : nullptr;
  }

 private:
  FT_Face Open(int index) {
    const auto [entry, is_new] = m_open.try_emplace(index);
    // A face that could not be opened stays in the map as null, so it is not tried again;
    // Rasterize checks for that.
    if (!is_new) return entry->second;
    FcChar8* file = nullptr;
    int index_in_file = 0;
    FcPatternGetInteger(m_installed->fonts[index], FC_INDEX, 0, &index_in_file);
    if (FcPatternGetString(m_installed->fonts[index], FC_FILE, 0, &file) == FcResultMatch) {
      FT_New_Face(Library(), reinterpret_cast<const char*>(file), index_in_file, &entry->second);
    }
    return entry->second;
  }

  Owned<FcFontSet, FcFontSetDestroy> m_installed;
  Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;  // owns the open faces
  std::map<int, FT_Face> m_open;
};

void Typeface::ReadInstalledAhead() {
  std::shared_future<FcConfig*>& config = Lasting<InstalledFonts>().config;
  // The future is shared because each weight's Faces calls get on it, which a plain future allows
  // only once.
  if (!config.valid()) config = std::async(std::launch::async, &FcInitLoadConfigAndFonts).share();
}

Typeface::Typeface(bool bold) : m_faces(std::make_unique<Faces>(bold ? kBoldPattern : kRegularPattern)) {
  if (m_faces->Count() == 0) Log::Error("No font is installed, so text is not drawn: install fonts-dejavu-core");
}

// Defined here because Faces is complete only in this file, and unique_ptr needs that to delete
// it.
Typeface::~Typeface() = default;

GlyphBitmap Typeface::Rasterize(char32_t character, int pixel_size, int outline) {
  GlyphBitmap result;
  FT_Face face = m_faces->For(character);
  FT_Glyph glyph = nullptr;
  // A width of 0 means the same as the height. Embedded bitmaps are turned down because Grow needs
  // an outline to work on.
  if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    // FT_Get_Glyph is tried last, so on this path there is no glyph to free.
    return result;
  }
  // Taken from the face before growing, so an outline does not widen the advance. A space has one
  // too, though its coverage is empty.
  result.advance = static_cast<float>(face->glyph->linearHoriAdvance) / kAdvanceUnitsPerPixel;
  if (outline > 0) Grow(m_faces->Library(), &glyph, outline);
  // On success the bitmap glyph replaces the outline, which is freed; on failure the outline
  // stays. Either way one glyph is left for FT_Done_Glyph.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
    CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph), result);
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace Engine
