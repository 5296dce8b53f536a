#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

// How every line of an output ends.
inline constexpr std::string_view finDeLigne = "\r\n";

// Lines put end to end in a buffer, each ended by CR LF whatever the input's line ends were.
// What becomes of the bytes that no longer fit is the subclass's: a file writes the buffer out
// (TFichierSortie), a block of lines grows (TBlocLignes).
class TLignes {
public:
    TLignes(const TLignes&) = delete;
    TLignes& operator=(const TLignes&) = delete;

    // Writes the bytes as they are, then CR LF.
    void ecritLigne(std::string_view ligne) { ecritLigne({ligne}); }
    // The same for a line given in pieces.
    void ecritLigne(std::initializer_list<std::string_view> morceaux) {
        for (const std::string_view morceau : morceaux) {
            ajoute(morceau);
        }
        ajoute(finDeLigne);
    }
    // Writes the bytes as they are: lines already ended by CR LF, or a piece of one.
    void ecritOctets(std::string_view octets) { ajoute(octets); }

protected:
    explicit TLignes(std::size_t capacite)
        : tampon_(std::make_unique_for_overwrite<char[]>(capacite)), capacite_(capacite) {}
    virtual ~TLignes() = default;

    // Called with bytes that do not fit in what is left of the buffer.
    virtual void deborde(std::string_view octets) = 0;

    void ajoute(std::string_view octets) {
        if (octets.empty()) { // a view of nothing may point nowhere, which memcpy may not take
            return;
        }
        if (octets.size() > capacite_ - remplis_) {
            deborde(octets);
            return;
        }
        std::memcpy(tampon_.get() + remplis_, octets.data(), octets.size());
        remplis_ += octets.size();
    }

    std::unique_ptr<char[]> tampon_;
    std::size_t capacite_;
    std::size_t remplis_ = 0; // the buffer's bytes that hold lines
};

// Lines kept in memory, in a buffer that grows as they come: those that one thread makes while
// another writes the file.
class TBlocLignes final : public TLignes {
public:
    TBlocLignes() : TLignes(std::size_t{1} << 16) {}

    [[nodiscard]] std::string_view octets() const { return {tampon_.get(), remplis_}; }
    void vide() { remplis_ = 0; }

private:
    void deborde(std::string_view octets) override;
};
