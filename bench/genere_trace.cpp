// Writes the synthetic track that the benchmarks time, for the tests and for trying the
// programs by hand on a long track. Usage: genere_trace FILE POINTS
#include "bench/generateur.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: genere_trace FILE POINTS\n", stderr);
        return 2;
    }
    genereTrace(argv[1], std::atoll(argv[2]), Disposition::unElementParLigne);
    return 0;
}
