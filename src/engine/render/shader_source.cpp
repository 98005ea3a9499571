/*
 * Turns the text of a shader file into a ShaderSource. ShaderSource::Parse cuts the text into
 * lines and feeds them in order to one Parser, which acts on a line whose first word starts with
 * "@" and appends other lines to the GLSL of the stages now open. Between lines the parser
 * remembers the open stage, what stood before the first pass, and the uniform declarations
 * gathered from properties. Finish comes last: it checks the whole and puts the uniforms ahead of
 * every stage's code.
 */
#include "engine/render/shader_source.h"

#include <algorithm>
#include <span>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

using Words = std::span<const std::string_view>;

// Choose casts a name's position to the enum, so the order here has to be that of BlendMode's
// values. The same holds for the other name tables and their enums.
constexpr std::string_view kBlendNames[] = {"Zero",
                                            "One",
                                            "DstColor",
                                            "SrcColor",
                                            "OneMinusDstColor",
                                            "SrcAlpha",
                                            "OneMinusSrcColor",
                                            "DstAlpha",
                                            "OneMinusDstAlpha",
                                            "SrcAlphaSaturate",
                                            "OneMinusSrcAlpha"};
constexpr std::string_view kDepthTestNames[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                                "Greater",  "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view kCullNames[] = {"Off", "Front", "Back"};
constexpr std::string_view kSwitchNames[] = {"off", "on"};
constexpr std::string_view kKindNames[] = {"float", "vector", "color", "matrix", "texture"};
// Indexed by Kind, in step with kKindNames. A vector and a color are both a vec4 to GLSL.
constexpr std::string_view kKindTypes[] = {"float", "vec4", "vec4", "mat4", "sampler2D"};
constexpr std::string_view kTextureNames[] = {"white", "black", "grey", "clear"};
constexpr std::string_view kQueueNames[] = {"Background", "Geometry", "AlphaTest", "Transparent", "Overlay"};
// In step with kQueueNames: ParseQueue finds a name there and takes the number at the same
// position here.
constexpr int kQueues[] = {RenderQueue::kBackground, RenderQueue::kGeometry, RenderQueue::kAlphaTest,
                           RenderQueue::kTransparent, RenderQueue::kOverlay};

bool SameIgnoringCase(std::string_view a, std::string_view b) { return ToLowerAscii(a) == ToLowerAscii(b); }

// The position of the word, whatever its case, becomes the T. "lessequal" is at 4 in
// kDepthTestNames, and for a bool "off" is at 0, false, and "on" at 1, true.
template <class T>
T Choose(Words names, std::string_view word) {
  const auto found = std::ranges::find_if(names, [&](std::string_view name) { return SameIgnoringCase(name, word); });
  if (found == names.end()) throw Error("unknown word '{}'", word);
  return static_cast<T>(found - names.begin());
}

// Needs at least one word, since the error quotes the first. ReadLine sees to that by passing on
// no empty list.
std::string_view Word(Words words, size_t index) {
  if (index >= words.size()) throw Error("{} needs more words", words.front());
  return words[index];
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  // A semicolon separates too, so "@varying vec2 uv;" gives the same three words with or without
  // it.
  constexpr std::string_view kSeparators = " \t\r;";
  line = line.substr(0, line.find("//"));
  std::vector<std::string_view> words;
  for (size_t start = line.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = line.find_first_of(kSeparators, start);
    // For a word that runs to the end of the line, `end` is npos: substr then takes what is left,
    // and the next search finds nothing and ends the loop.
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSeparators, end);
  }
  return words;
}

// Takes a number, a queue's name, or a name with an offset: "Geometry-10" splits at 8 into
// "Geometry" and -10. The sum is made in 64 bits, so a huge offset cannot overflow before the
// caller clamps it.
int64_t ParseQueue(std::string_view word) {
  if (const auto number = TryParse<int32_t>(word)) return *number;
  const size_t sign = word.find_first_of("+-");
  const int64_t offset = sign == std::string_view::npos ? 0 : Parse<int32_t>(word.substr(sign));
  return kQueues[Choose<size_t>(kQueueNames, word.substr(0, sign))] + offset;
}

class Parser {
 public:
  void ReadLine(std::string_view line, int number) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || !words.front().starts_with('@')) {
      AddCode(line);
      return;
    }
    ReadDirective(words);
    AddCode(fmt::format("#line {}", number + 1));
  }

  // To be called once, after the last line, as it moves the result out of the parser.
  ShaderSource Finish() {
    if (m_source.name.empty()) throw Error("the shader has no @shader name");
    if (m_source.passes.empty()) throw Error("the shader has no @vertex and @fragment stages");
    if (m_source.keywords.size() > ShaderSource::kMaxKeywords) throw Error("the shader has too many keywords");
    for (ShaderSource::Pass& pass : m_source.passes) {
      // Done only now because a property may be declared anywhere, even below the passes, and yet
      // every stage of every pass gets it.
      pass.vertex.insert(0, m_uniforms);
      pass.fragment.insert(0, m_uniforms);
    }
    return std::move(m_source);
  }

 private:
  enum class Stage { Both, Vertex, Fragment };

  /// What stands above the first pass is inherited by every pass.
  ShaderSource::Pass& Current() { return m_source.passes.empty() ? m_common : m_source.passes.back(); }

  // With the stage at Both, a line goes to the two of them; otherwise one is passed over.
  void AddCode(std::string_view line) {
    if (m_stage != Stage::Fragment) Current().vertex.append(line).push_back('\n');
    if (m_stage != Stage::Vertex) Current().fragment.append(line).push_back('\n');
  }

  void ReadDirective(Words words) {
    const std::string_view directive = words.front();
    if (directive == "@shader") {
      m_source.name = Word(words, 1);
    } else if (directive == "@queue") {
      m_source.queue = static_cast<int>(std::clamp<int64_t>(ParseQueue(Word(words, 1)), 0, RenderQueue::kLast));
    } else if (directive == "@property" || directive == "@global") {
      ReadProperty(words);
    } else if (directive == "@keywords") {
      // Adds to the list, so several @keywords lines build up one set.
      m_source.keywords.insert(m_source.keywords.end(), words.begin() + 1, words.end());
    } else if (directive == "@varying") {
      // Writes to both stages whichever is open: "@varying vec2 uv" becomes "out vec2 uv;" in the
      // vertex code and "in vec2 uv;" in the fragment code.
      Current().vertex += fmt::format("out {} {};\n", Word(words, 1), Word(words, 2));
      Current().fragment += fmt::format("in {} {};\n", Word(words, 1), Word(words, 2));
    } else if (directive == "@pass") {
      // Starts from a copy of the common part, not of the pass before, so state and code set in
      // one pass do not leak into the next.
      m_source.passes.push_back(m_common);
      if (words.size() > 1) Current().tag = words[1];
      m_stage = Stage::Both;
    } else if (directive == "@vertex" || directive == "@fragment") {
      // A file with one pass may leave out @pass: its first stage opens the pass.
      if (m_source.passes.empty()) m_source.passes.push_back(m_common);
      m_stage = directive == "@vertex" ? Stage::Vertex : Stage::Fragment;
    } else {
      ReadState(words, Current().state);
    }
  }

  static void ReadState(Words words, RenderState& state) {
    const std::string_view directive = words.front();
    if (directive == "@blend") {
      const bool off = SameIgnoringCase(Word(words, 1), "off");
      // Off is written as One and Zero: the new colour as it is, and nothing of the old. The third
      // word is asked for only when blending is on.
      state.source = off ? BlendMode::One : Choose<BlendMode>(kBlendNames, words[1]);
      state.destination = off ? BlendMode::Zero : Choose<BlendMode>(kBlendNames, Word(words, 2));
    } else if (directive == "@zwrite") {
      state.depthWrite = Choose<bool>(kSwitchNames, Word(words, 1));
    } else if (directive == "@ztest") {
      state.depthTest = Choose<DepthTest>(kDepthTestNames, Word(words, 1));
    } else if (directive == "@cull") {
      state.cull = Choose<CullMode>(kCullNames, Word(words, 1));
    } else {
      throw Error("unknown directive {}", directive);
    }
  }

  void ReadProperty(Words words) {
    // Asking for the third word first proves that words[1] and subspan(3) below are within the
    // list.
    ShaderSource::Property property{.name = std::string(Word(words, 2)),
                                    .kind = Choose<ShaderSource::Kind>(kKindNames, words[1]),
                                    .global = words.front() == "@global"};
    const Words values = words.subspan(3);
    if (values.size() > property.numbers.size()) throw Error("{} has too many values", property.name);
    if (property.kind == ShaderSource::Kind::Texture) {
      if (!values.empty()) property.texture = Choose<ShaderSource::PlainTexture>(kTextureNames, values.front());
    } else {
      // Numbers not given stay 0: "color _Tint 1 0.5" yields 1, 0.5, 0, 0.
      std::ranges::transform(values, property.numbers.begin(), Parse<float>);
    }
    Declare(property);
    if (property.kind == ShaderSource::Kind::Texture) {
      // A texture brings a vector with it: "_MainTex" also declares "_MainTex_ST", which is global
      // if the texture is.
      Declare({.name = property.name + "_ST",
               .kind = ShaderSource::Kind::Vector,
               .global = property.global,
               .numbers = {1, 1, 0, 0}});
    }
  }

  void Declare(const ShaderSource::Property& property) {
    m_uniforms += fmt::format("uniform {} {};\n", kKindTypes[static_cast<size_t>(property.kind)], property.name);
    m_source.properties.push_back(property);
  }

  ShaderSource m_source;
  ShaderSource::Pass m_common;
  std::string m_uniforms;
  Stage m_stage = Stage::Both;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
  Parser parser;
  for (int number = 1; !text.empty(); ++number) {
    // A last line without a newline reaches to the end of the text. For "a\nb" the first turn
    // removes two characters and the second, held back by the min below, just one.
    const size_t length = std::min(text.find('\n'), text.size());
    try {
      parser.ReadLine(text.substr(0, length), number);
    } catch (const Error& error) {
      throw Error("line {}: {}", number, error.what());
    }
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return parser.Finish();
}

}  // namespace Engine
