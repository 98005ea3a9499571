// Linked into every program, so that a sanitizer build behaves alike however it is started. Empty in other builds.

// g++ says so with a macro; clang 16 only through `__has_feature`.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARCHLAND_ADDRESS_SANITIZER
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(MARCHLAND_ADDRESS_SANITIZER)

extern "C" {

/// An abort shows its stack, and no single allocation of the client's comes near a gibibyte. The leak checker's record
/// of the GL driver's thread-local blocks goes stale as its threads come and go, and reading one at exit crashes it;
/// the client keeps nothing of its own there.
const char* __asan_default_options() { return "handle_abort=1:max_allocation_size_mb=1024:intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// fontconfig links its patterns by offsets, which the leak checker cannot follow. D-Bus, which only SDL calls,
/// loses a buffer when a real window closes. The software GL driver keeps a block that it reaches only from its
/// threads' storage, which the checker does not follow (see above); it is one block however long the client draws.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:swrast_dri.so\n"; }

/// Keeps the GL driver loaded to the end: unloading it would turn whatever its globals hold into leaks.
int dlclose(void*) { return 0; }

}  // extern "C"

#endif
