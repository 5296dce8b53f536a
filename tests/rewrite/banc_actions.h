#pragma once

// What the tests of the actions share: the fixtures and the inputs of a change of start.

#include "rewrite/actions.h"
#include "tests/support/fichiers.h"

#include <filesystem>
#include <ostream>
#include <string>

inline const std::filesystem::path donnees = DONNEES_TEST;

// Copies a fixture into `dossier` and reads it; returns its path there.
std::string litFixture(const TDossierTemporaire& dossier, const std::string& fixture);

[[nodiscard]] TEntreesChgOrg depart(std::string nomFichier, std::string libelle, int index,
                                    THeures heures = THeures::supprimer, bool bounds = true,
                                    bool inverse = false);

// What a failed comparison of messages shows: their texts, not their bytes.
void PrintTo(const TMessage& message, std::ostream* flux);
