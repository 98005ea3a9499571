/*
 * Registers the manager's type and hooks the release of skeleton handles to scene jumps, since
 * nothing else here releases them.
 */
#include "presentation/packages/register.h"

#include "content/resources/assets_util.h"
#include "engine/reflect/type.h"
#include "presentation/packages/ui_package_manager.h"

namespace Presentation {

void RegisterPackages() {
  Engine::Register<UIPackageManager>("UIPackageManager");
  Tolvane::AssetsUtil::OnJumpScene().Add(&UIPackageManager::ReleaseSkeletonAssets);
}

}  // namespace Presentation
