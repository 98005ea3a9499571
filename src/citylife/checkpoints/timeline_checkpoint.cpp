/*
 * Runs a cutscene in two halves: entry shows the cutscene's object and hides the actor, and a
 * delayed `EndCutscene` undoes this at the next point. Slowing a train and showing a task text are
 * independent effects of the same entry.
 */
#include "citylife/checkpoints/timeline_checkpoint.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"

namespace RPG {
namespace {

constexpr float kSlowTrain = 0.2f;

}  // namespace

void TimelineCheckpoint::Describe(Engine::Type<TimelineCheckpoint>& type) {
  using Engine::kVisibleToLua;
  type.Field("timeLineTrans", &TimelineCheckpoint::timeLineTrans, kVisibleToLua)
      .Field("timeLineDruation", &TimelineCheckpoint::timeLineDruation, kVisibleToLua)
      .Field("actor", &TimelineCheckpoint::actor, kVisibleToLua)
      .Field("nextPoint", &TimelineCheckpoint::nextPoint, kVisibleToLua)
      .Field("text", &TimelineCheckpoint::text, kVisibleToLua)
      .Field("taskDesc", &TimelineCheckpoint::taskDesc, kVisibleToLua)
      .Field("train", &TimelineCheckpoint::train, kVisibleToLua);
}

void TimelineCheckpoint::OnTriggerEnter(Engine::Collider& other) {
  // With no actor set this is false, because a transform's address is never null.
  const bool isActor = &other.GetTransform() == actor.Get();
  // A cutscene object that is already active blocks a second start, and with it a second delayed
  // `EndCutscene`.
  if (isActor && timeLineTrans && !timeLineTrans->GetGameObject().ActiveSelf()) {
    timeLineTrans->GetGameObject().SetActive(true);
    ShowActor(false);
    Invoke({this, &TimelineCheckpoint::EndCutscene}, timeLineDruation);
  }
  // Whatever enters slows the train, not just the actor.
  if (train) {
    train->speed = kSlowTrain;
    GetGameObject().SetActive(false);
  }
  if (isActor && text) text->text = taskDesc;
}

void TimelineCheckpoint::EndCutscene() {
  if (timeLineTrans) timeLineTrans->GetGameObject().SetActive(false);
  if (actor && nextPoint) {
    actor->SetPosition(nextPoint->Position());
    ShowActor(true);
  }
  GetGameObject().SetActive(false);
}

// Dereferences `actor` unchecked, so callers must have tested it first.
void TimelineCheckpoint::ShowActor(bool shown) const {
  if (const auto graphics = actor->Find("Graphics")) graphics->GetGameObject().SetActive(shown);
}

}  // namespace RPG
