// The in-game debug console: the latest log lines, over everything else.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/behaviour.h"

namespace Engine {
class Text;
}

namespace Framework {

class LogOverlay : public Engine::Behaviour {
 public:
  void OnCreate() override;

 private:
  void Show(const std::string& message, const std::string& stackTrace, Engine::LogType type);

  std::deque<std::string> m_lines;
  Engine::Ref<Engine::Text> m_text;
};

}  // namespace Framework
