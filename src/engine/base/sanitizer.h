// Whether the build checks memory, with either compiler's spelling of it.
#pragma once

namespace Engine {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCheckedMemory = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kCheckedMemory = true;
#else
inline constexpr bool kCheckedMemory = false;
#endif
#else
inline constexpr bool kCheckedMemory = false;
#endif

}  // namespace Engine
