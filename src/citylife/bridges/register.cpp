/*
 * Registers the bridge classes with the reflection system, each under a string name and with the
 * engine class it builds on.
 */
#include "citylife/bridges/register.h"

#include "citylife/bridges/interactive_clip.h"
#include "citylife/bridges/shadow_area_trigger.h"
#include "citylife/bridges/state_behavior_trigger.h"
#include "citylife/bridges/story_debugger.h"
#include "citylife/bridges/time_line_component.h"
#include "citylife/bridges/train_mgr.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterBridges() {
  using Engine::Behaviour;
  using Engine::Register;
  // This class and the next name `Behaviour` as their base, though both derive from it through
  // `TimeLineCue`, which is not registered here.
  Register<TimeLineComponent, Behaviour>("TimeLineComponent");
  Register<TimeLineSoundCompoent, Behaviour>("TimeLineSoundCompoent");
  Register<InteractiveBehaviour, Engine::PlayableBehaviour>("InteractiveBehaviour");
  Register<InteractiveClip, Engine::PlayableAsset>("InteractiveClip");
  Register<InteractiveTrack, Engine::TrackAsset>("InteractiveTrack");
  Register<StateBehaviorTrigger, Engine::StateMachineBehaviour>("StateBehaviorTrigger");
  Register<ShadowAreaTrigger, Behaviour>("ShadowAreaTrigger");
  // The one name with a namespace in it; the `CityLife` classes go by their bare names.
  Register<Client::TrainMgr, Behaviour>("Client.TrainMgr");
  Register<StoryDebugger, Behaviour>("StoryDebugger");
}

}  // namespace CityLife
