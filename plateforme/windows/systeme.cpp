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

namespace {

// Newer than the MinGW-w64 headers.
constexpr DWORD erreurQuotaDepasse = 1295; // ERROR_DISK_QUOTA_EXCEEDED

struct TCorrespondance {
    DWORD code;
    int numero;
};

constexpr TCorrespondance correspondances[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    // A drive with no medium in it: a card reader without its card.
    {ERROR_NOT_READY, ENOENT},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_ACCESS_DENIED, EACCES},
    // Another program holds the file open, and lets no one else at it.
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_LOCK_VIOLATION, EBUSY},
    {ERROR_USER_MAPPED_FILE, EBUSY},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    // The C library has no number for a quota: a full one is a full disk.
    {erreurQuotaDepasse, ENOSPC},
    {ERROR_FILE_TOO_LARGE, EFBIG},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_INVALID_NAME, EINVAL},
    {ERROR_BAD_PATHNAME, EINVAL},
};

} // namespace

int numeroErreur(DWORD code) {
    for (const TCorrespondance& correspondance : correspondances) {
        if (correspondance.code == code) {
            return correspondance.numero;
        }
    }
    return EIO;
}

void noteErreurWindows() {
    errno = numeroErreur(::GetLastError());
}

std::optional<DWORD> oteLectureSeule(const std::wstring& chemin) {
    const DWORD attributs = ::GetFileAttributesW(chemin.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES ||
        (attributs & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) !=
            FILE_ATTRIBUTE_READONLY) {
        return std::nullopt;
    }
    // None left is said with the one that stands alone.
    const DWORD sans = attributs & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    if (::SetFileAttributesW(chemin.c_str(), sans == 0 ? FILE_ATTRIBUTE_NORMAL : sans) == 0) {
        return std::nullopt;
    }
    return attributs;
}
