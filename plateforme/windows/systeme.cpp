#include "plateforme/windows/systeme.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>

std::wstring large(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int taille =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring resultat(static_cast<std::size_t>(taille), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), resultat.data(),
                          taille);
    return resultat;
}

std::string etroit(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int taille = ::WideCharToMultiByte(
        CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string resultat(static_cast<std::size_t>(taille), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), resultat.data(),
                          taille, nullptr, nullptr);
    return resultat;
}

std::wstring cheminDans(int dossier, const char* nom) {
    const HANDLE h = poignee(dossier);
    const DWORD taille = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    std::wstring chemin(taille, L'\0');
    const DWORD ecrits =
        ::GetFinalPathNameByHandleW(h, chemin.data(), taille, FILE_NAME_NORMALIZED);
    chemin.resize(ecrits);
    if (!chemin.empty() && chemin.back() != L'\\') {
        chemin += L'\\';
    }
    return chemin + large(nom);
}

HANDLE poignee(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

int descripteurDe(HANDLE h, int mode) {
    if (h == INVALID_HANDLE_VALUE) {
        noteErreurWindows();
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), mode | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(h);
    }
    return fd;
}

void noteErreurWindows() {
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_FILENAME_EXCED_RANGE:
        errno = ENAMETOOLONG;
        break;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        errno = EINVAL;
        break;
    default:
        errno = EIO;
    }
}
