#include "plateforme/langue_systeme.h"

std::string langueDuSysteme() {
    return {};
}
