#include "engine/scene/steps.h"

#include <algorithm>
#include <array>

#include "engine/base/lasting.h"

namespace Engine {

class Steps::List {
 public:
  explicit List(Behaviour::StepBit step) : m_step(step) {}

  void Join(Behaviour& behaviour, uint8_t steps) {
    if (!(steps & m_step) || (behaviour.m_listed & m_step)) return;
    behaviour.m_listed |= m_step;
    m_joined.push_back({int64_t{behaviour.m_stepOrder} * (int64_t{1} << 32) + behaviour.InstanceId(), &behaviour});
  }

  void NoteLeaver(const Behaviour& behaviour) { m_hasLeavers |= (behaviour.m_listed & m_step) != 0; }

  void DropLeavers() {
    if (!std::exchange(m_hasLeavers, false)) return;
    const auto unlist = [this](const Entry& entry) {
      if (!entry.behaviour->m_running) entry.behaviour->m_listed &= ~m_step;
      return !entry.behaviour->m_running;
    };
    std::erase_if(m_entries, unlist);
    std::erase_if(m_joined, unlist);
  }

  /// One that joins during the step waits for the next.
  template <class Hook>
  void Run(Hook hook) {
    if (m_depth++ == 0) AdmitJoined();
    const size_t count = m_entries.size();
    for (size_t index = 0; index < count; ++index) {
      // The behaviours lie in slabs of their own sizes, in turn, so that the processor cannot foresee the next one's
      // head, which the step reads first; with thousands of them it comes from memory, unless asked for early.
      if (index + kLookAhead < count) __builtin_prefetch(m_entries[index + kLookAhead].behaviour);
      Behaviour& behaviour = *m_entries[index].behaviour;
      if (behaviour.m_running) Guarded([&] { hook(behaviour); });
    }
    --m_depth;
  }

  /// Runs each one once and forgets it, also those that join meanwhile.
  template <class Hook>
  void Drain(Hook hook) {
    while (!m_joined.empty()) {
      AdmitJoined();
      for (const Entry& entry : m_entries) {
        entry.behaviour->m_listed &= ~m_step;
        if (entry.behaviour->m_running) Guarded([&] { hook(*entry.behaviour); });
      }
      m_entries.clear();
    }
  }

 private:
  static constexpr size_t kLookAhead = 8;  // behaviours: a few steps' time ahead

  struct Entry {
    int64_t rank = 0;
    Behaviour* behaviour = nullptr;
  };

  /// Merges from the back, where new behaviours belong, with no buffer.
  void AdmitJoined() {
    std::ranges::sort(m_joined, {}, &Entry::rank);
    size_t kept = m_entries.size();
    m_entries.resize(kept + m_joined.size());
    for (size_t place = m_entries.size(); !m_joined.empty();) {
      if (kept > 0 && m_entries[kept - 1].rank > m_joined.back().rank) {
        m_entries[--place] = m_entries[--kept];
      } else {
        m_entries[--place] = m_joined.back();
        m_joined.pop_back();
      }
    }
  }

  uint8_t m_step;
  bool m_hasLeavers = false;
  int m_depth = 0;  // A GUI event may be sent from inside another.
  std::vector<Entry> m_entries;
  std::vector<Entry> m_joined;
};

struct Steps::Lists {
  List start{Behaviour::kStart};
  List fixed_update{Behaviour::kFixedUpdate};
  List update{Behaviour::kUpdate};
  List late_update{Behaviour::kLateUpdate};
  List gui{Behaviour::kOnGUI};
  std::array<List*, 5> all{&start, &fixed_update, &update, &late_update, &gui};
};

void Steps::Join(Behaviour& behaviour) {
  Enlist(behaviour, behaviour.m_started ? behaviour.m_steps : uint8_t{Behaviour::kStart});
}

void Steps::Enlist(Behaviour& behaviour, uint8_t steps) {
  for (List* list : Lasting<Lists>().all) list->Join(behaviour, steps);
}

void Steps::Leave(Behaviour& behaviour) {
  for (List* list : Lasting<Lists>().all) list->NoteLeaver(behaviour);
}

void Steps::DropLeavers() {
  for (List* list : Lasting<Lists>().all) list->DropLeavers();
}

void Steps::RunStart() {
  Lasting<Lists>().start.Drain([](Behaviour& behaviour) {
    behaviour.m_started = true;
    Enlist(behaviour, behaviour.m_steps);
    behaviour.Start();
  });
}

// Each step's loop starts on a cache line of its own: left where the linker put it, a frame of 50,000 plain behaviours
// measured a quarter faster or slower from one build to the next.
[[gnu::aligned(64)]] void Steps::RunFixedUpdate() {
  Lasting<Lists>().fixed_update.Run([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}
[[gnu::aligned(64)]] void Steps::RunUpdate() {
  Lasting<Lists>().update.Run([](Behaviour& behaviour) { behaviour.Update(); });
}
[[gnu::aligned(64)]] void Steps::RunLateUpdate() {
  Lasting<Lists>().late_update.Run([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}
[[gnu::aligned(64)]] void Steps::RunGUI() {
  Lasting<Lists>().gui.Run([](Behaviour& behaviour) { behaviour.OnGUI(); });
}

}  // namespace Engine
