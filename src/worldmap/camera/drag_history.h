// The last tenth of a second of a drag, from which its speed at release is taken.
#pragma once

#include <vector>

namespace WorldMap {

/// Times are milliseconds of real time, lengths world units.
class DragHistory {
 public:
  void Add(double time, float length) { m_moves.push_back({time, length}); }
  void Clear() { m_moves.clear(); }

  /// Forgets the moves that are too old at `now`.
  void Prune(double now);

  /// Units per millisecond over the moves still remembered at `now`; 0 when they span no time.
  float Speed(double now);

 private:
  struct Move {
    double time;
    float length;
  };

  std::vector<Move> m_moves;
};

}  // namespace WorldMap
