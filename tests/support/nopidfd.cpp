// Preloaded into the tests of a cross build that run under qemu-user (Debian 12's qemu 7.2).
//
// QProcess starts a program through forkfd, which uses clone(CLONE_PIDFD) when waitid(P_PIDFD, ...)
// says the kernel knows pidfds. qemu 7.2 passes that waitid through to the kernel but refuses
// CLONE_PIDFD with EINVAL, so every QProcess fails to start. Answering the probe as a kernel
// without pidfds does (EINVAL) makes forkfd use plain fork(), which qemu emulates.

#include <dlfcn.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <sys/syscall.h>
#include <sys/wait.h>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

namespace {

// The programs the tests start (the host's tools, or a test helper under the emulator) must not
// inherit the preload.
[[gnu::constructor]] void leaveNoPreload() { unsetenv("LD_PRELOAD"); }

} // namespace

extern "C" long syscall(long number, ...)
{
    // glibc's syscall() reads six arguments whatever the call takes; so does this one.
    va_list args;
    va_start(args, number);
    long a[6];
    for (long& argument : a)
        argument = va_arg(args, long);
    va_end(args);

    if (number == SYS_waitid && a[0] == P_PIDFD) {
        errno = EINVAL;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
