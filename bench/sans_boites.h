/*
 * Stands in for both the message boxes and the open dialog, so that a run which would wait for a
 * user ends at once: std::abort does not return, so even `confirme` and `demande` need no result.
 */
#pragma once

#include "windows/boites.h"
#include "windows/dialogue_ouverture.h"

#include <cstdlib>

// Boxes and dialog that must never show in a benchmark.
class TSansBoites final : public TBoites, public TDialogueOuverture {
public:
    void erreur(std::string_view) override { std::abort(); }
    void information(std::string_view) override { std::abort(); }
    void informationEtDossier(std::string_view, const QUrl&) override { std::abort(); }
    void echecNonTraite(const QString&, const QString&) override { std::abort(); }
    bool confirme(const QString&, const QString&, const QString&, const QString&) override {
        std::abort();
    }
    std::optional<QString> demande(QWidget*, const QString&) override { std::abort(); }
};
