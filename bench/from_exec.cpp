// Starts a program with the moment just before its exec in its environment,
// as nanoseconds of the monotonic clock in QUENBALO_EXEC_AT_NS, so that its
// start-up figures count the dynamic loader's work and what runs before main().
//   from_exec PROGRAM [ARGS...]
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: from_exec PROGRAM [ARGS...]\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string ns =
        std::to_string(static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    setenv("QUENBALO_EXEC_AT_NS", ns.c_str(), 1);
    execvp(argv[1], argv + 1);
    std::fprintf(stderr, "from_exec: cannot start %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
