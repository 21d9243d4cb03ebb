// Preloaded into the tests when they run under qemu-user (a cross build).
// QProcess starts a program with clone(CLONE_PIDFD) once waitid(P_PIDFD)
// answers as a kernel that knows pidfds; qemu 7.2 passes that waitid to this
// machine's kernel but refuses CLONE_PIDFD (qemu 8.0 has it), so no test could
// start ptalvik-render. Answering waitid(P_PIDFD) as an older kernel does
// makes Qt fork the plain way.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

extern "C" long syscall(long number, ...) {
    long arguments[6];
    va_list list;
    va_start(list, number);
    for (long& argument : arguments)
        argument = va_arg(list, long);
    va_end(list);
    if (number == SYS_waitid && arguments[0] == P_PIDFD) {
        errno = EINVAL;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4],
                arguments[5]);
}
