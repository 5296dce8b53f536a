#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// An output file that appears under its name only once it is whole. The lines go to a
// temporary file in the same folder; valide() puts it in place of the name. Until then a file
// already bearing the name stays as it was, and a failure or an early end removes the
// temporary file. Every failure throws EInOutError.
class TFichierSortie {
public:
    explicit TFichierSortie(std::string nom);
    TFichierSortie(const TFichierSortie&) = delete;
    TFichierSortie& operator=(const TFichierSortie&) = delete;
    ~TFichierSortie();

    // Writes the bytes as they are, then CR LF, whatever the input's line ends were.
    void ecritLigne(std::string_view ligne) { ecritLigne({ligne}); }
    // The same for a line given in pieces.
    void ecritLigne(std::initializer_list<std::string_view> morceaux);
    void valide();

private:
    void vide();
    [[noreturn]] void echoue(const char* operation) const;

    std::string nom_;
    std::string nomTemporaire_;
    int fd_ = -1;
    std::string tampon_;
};
