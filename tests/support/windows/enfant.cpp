#include "tests/support/enfant.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <windows.h>

// The child is this same program, started suspended: it runs none of its code until it is
// ended. Its handle, kept open, keeps its number and its times after it has ended, as a
// process not yet waited for.
TEnfant::TEnfant() {
    std::wstring programme(MAX_PATH, L'\0');
    programme.resize(::GetModuleFileNameW(nullptr, programme.data(), MAX_PATH));
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus{};
    if (::CreateProcessW(programme.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                         nullptr, nullptr, &demarrage, &processus) == 0) {
        throw std::runtime_error("CreateProcessW failed");
    }
    ::CloseHandle(processus.hThread);
    pid_ = static_cast<pid_t>(processus.dwProcessId);
    lien_ = reinterpret_cast<std::intptr_t>(processus.hProcess);
}

TEnfant::~TEnfant() {
    fini();
    attends();
}

void TEnfant::fini() {
    if (lien_ != -1) {
        // Once it has ended, ending it again does nothing.
        const auto processus = reinterpret_cast<HANDLE>(lien_);
        ::TerminateProcess(processus, 0);
        ::WaitForSingleObject(processus, INFINITE);
    }
}

void TEnfant::attends() {
    if (lien_ != -1) {
        ::CloseHandle(reinterpret_cast<HANDLE>(std::exchange(lien_, -1)));
    }
}
