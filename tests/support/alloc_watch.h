#pragma once
// The largest heap block asked for while a watch runs, under AddressSanitizer (its malloc hooks);
// without it there is nothing to watch and the tests that need it skip that check.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUARTER_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARTER_TEST_ASAN 1
#endif
#endif

#ifdef QUARTER_TEST_ASAN
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

inline size_t gb_LargestAlloc = 0;

inline void noteAlloc(const volatile void*, size_t size)
{
    if (size > gb_LargestAlloc)
        gb_LargestAlloc = size;
}

inline void noteFree(const volatile void*) {}

// Hooks cannot be removed, so they are installed once and the watch only resets the figure.
inline bool allocWatchStart()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(noteAlloc, noteFree) != 0;
    gb_LargestAlloc = 0;
    return installed;
}

inline size_t allocWatchLargest() { return gb_LargestAlloc; }
#endif
