/*
 * Divides the summed length of the remembered moves by the time since the oldest one.
 */
#include "worldmap/camera/drag_history.h"

namespace WorldMap {
namespace {

constexpr double kMemoryMs = 100;

}  // namespace

void DragHistory::Prune(double now) {
  std::erase_if(m_moves, [now](const Move& move) { return move.time < now - kMemoryMs; });
}

float DragHistory::Speed(double now) {
  Prune(now);
  // Keeps the divisor positive. Lengths 2 and 3 from times 0 and 50 give 0.05 at 100.
  if (m_moves.empty() || now <= m_moves.front().time) return 0;

  float length = 0;
  for (const Move& move : m_moves) length += move.length;
  return static_cast<float>(length / (now - m_moves.front().time));
}

}  // namespace WorldMap
