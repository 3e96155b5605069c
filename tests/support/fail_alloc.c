// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program by the tests of a system short of memory: every
// request of ZERLINTH_FAIL_FROM bytes or more (256 KB when unset) after the
// first ZERLINTH_FAIL_AFTER such requests (0 when unset) gets no memory, as
// from malloc, calloc, realloc and posix_memalign on a system out of it.

#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static int refused(size_t size) {
    static int read = 0;
    static size_t from = 256 * 1024;
    static long granted = 0, allowed = 0;
    if (!read) {
        const char* f = getenv("ZERLINTH_FAIL_FROM");
        const char* a = getenv("ZERLINTH_FAIL_AFTER");
        from = f ? strtoul(f, NULL, 10) : from;
        allowed = a ? atol(a) : 0;
        read = 1;
    }
    if (size < from) {
        return 0;
    }
    if (granted < allowed) {
        ++granted;
        return 0;
    }
    errno = ENOMEM;
    return 1;
}

void* malloc(size_t size) {
    return refused(size) ? NULL : __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    if (size && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return NULL;
    }
    return refused(count * size) ? NULL : __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    return refused(size) ? NULL : __libc_realloc(block, size);
}

int posix_memalign(void** block, size_t alignment, size_t size) {
    if (refused(size)) {
        return ENOMEM;
    }
    void* p = __libc_memalign(alignment, size);
    if (!p) {
        return ENOMEM;
    }
    *block = p;
    return 0;
}
