#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Names of the system that are no regular file, which a read must refuse without waiting for
// ever or ending the program: devices, pipes without a writer, a file whose read fails. Made in
// `dossier` where they must be made, and kept as long as the object lives.
class TFichiersSpeciaux {
public:
    struct TCas {
        std::string nom; // what it is
        std::string chemin;
        bool lectureCommencee; // whether the read begins before it fails
    };

    explicit TFichiersSpeciaux(const std::filesystem::path& dossier);

    [[nodiscard]] const std::vector<TCas>& cas() const { return cas_; }

private:
    std::vector<TCas> cas_;
    std::shared_ptr<void> tenu_; // what keeps a name alive, where one must be held
};
