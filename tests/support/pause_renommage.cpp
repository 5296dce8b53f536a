// Loaded into vireloup-cli with LD_PRELOAD by the interruption tests: holds the program just
// before it puts an output in place, its temporary file named and whole, until the test lets
// it go on, so that a test can stop it there or write beside it. PAUSE_RENOMMAGE names a FIFO
// that the test keeps open: the program creates PAUSE_RENOMMAGE.attente to say that it waits,
// then waits for one byte from the FIFO.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

void attendsLeTest(const char* fifo) {
    const int attente =
        ::open((std::string(fifo) + ".attente").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (attente >= 0) {
        ::close(attente);
    }
    const int fd = ::open(fifo, O_RDONLY | O_CLOEXEC);
    char octet = 0;
    while (fd >= 0 && ::read(fd, &octet, 1) < 0 && errno == EINTR) {
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace

extern "C" int renameat(int ancienDossier, const char* ancien, int nouveauDossier,
                        const char* nouveau) {
    using TRenameat = int (*)(int, const char*, int, const char*);
    static const auto suivant = reinterpret_cast<TRenameat>(::dlsym(RTLD_NEXT, "renameat"));
    const char* const fifo = std::getenv("PAUSE_RENOMMAGE");
    if (fifo != nullptr && std::string_view(ancien).starts_with(".vireloup-")) {
        attendsLeTest(fifo);
    }
    return suivant(ancienDossier, ancien, nouveauDossier, nouveau);
}
