// Fault injection for the crash test: every pwrite of more than one byte goes to the file in
// small pieces with a pause between them, as the kernel may split a write between pages. A
// kill then very often lands in the middle of a record's write, which a plain write makes a
// rare event. Loaded with LD_PRELOAD into the writers under test.
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

extern "C" {

typedef ssize_t (*pwrite_fn)(int, const void*, size_t, off_t);

static ssize_t slow(pwrite_fn real, int fd, const void* buf, size_t count, off_t offset) {
    const char* us = getenv("SSP_SLOW_WRITE_US");
    long pause = us ? atol(us) : 100;
    const size_t piece = 128;
    if (count <= 1)
        return real(fd, buf, count, offset);
    size_t done = 0;
    while (done < count) {
        size_t n = count - done < piece ? count - done : piece;
        ssize_t got =
            real(fd, static_cast<const char*>(buf) + done, n, offset + static_cast<off_t>(done));
        if (got <= 0)
            return done > 0 ? static_cast<ssize_t>(done) : got;
        done += static_cast<size_t>(got);
        if (done < count && pause > 0) {
            struct timespec ts = {0, pause * 1000};
            nanosleep(&ts, nullptr);
        }
    }
    return static_cast<ssize_t>(done);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    static pwrite_fn real;
    if (!real)
        real = reinterpret_cast<pwrite_fn>(dlsym(RTLD_NEXT, "pwrite"));
    return slow(real, fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    static pwrite_fn real;
    if (!real)
        real = reinterpret_cast<pwrite_fn>(dlsym(RTLD_NEXT, "pwrite64"));
    return slow(real, fd, buf, count, offset);
}
}
