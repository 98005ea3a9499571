#include "framework/diagnostics/log_overlay.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/utf16.h"

namespace Framework {
namespace {

constexpr size_t kLines = 16;
constexpr size_t kLongestLine = 160;
constexpr int kSortingOrder = 30000;
constexpr Engine::Vector2 kMargins{24, 24};

}  // namespace

void LogOverlay::OnCreate() {
  const auto canvas = Engine::GameObject::Create("LogOverlay", GetTransform())->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  m_text = Engine::GameObject::Create("Lines", canvas->GetTransform())->AddComponent<Engine::Text>();
  m_text->alignment = Engine::TextAnchor::LowerLeft;
  m_text->outline = 1;
  m_text->raycastTarget = false;

  Engine::RectTransform& area = m_text->GetRectTransform();
  area.SetAnchorMin({0, 0});
  area.SetAnchorMax({1, 1});
  area.SetSizeDelta(-kMargins);
  Engine::Log::AddListener({this, &LogOverlay::Show});
}

void LogOverlay::Show(const std::string& message, const std::string& /*stackTrace*/, Engine::LogType type) {
  const char* label = type == Engine::LogType::Log ? "" : type == Engine::LogType::Warning ? "warning: " : "ERROR: ";
  m_lines.push_back(label + FirstUtf16Units(message.substr(0, message.find('\n')), kLongestLine));
  if (m_lines.size() > kLines) m_lines.pop_front();
  if (m_text) m_text->text = fmt::format("{}", fmt::join(m_lines, "\n"));
}

}  // namespace Framework
