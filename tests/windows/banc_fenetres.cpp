/*
 * Makes and destroys the two windows a test works on, in an order that keeps the loading window
 * alive for as long as the main window that was handed it.
 */
#include "tests/windows/banc_fenetres.h"

QString chemin(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

void TBancFenetres::cree(const QString& reglages, const QString& cacheCarte,
                         TConstructeurGeometrie construisGeometrie) {
    form1_.reset();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    form1_ = std::make_unique<TForm1>(TServicesFenetre{.boites = boites_,
                                                       .dialogue = dialogue_,
                                                       .chargement = *form2_,
                                                       .reglages = reglages,
                                                       .cacheCarte = cacheCarte,
                                                       .construisGeometrie = construisGeometrie});
}

void TBancFenetres::detruit() {
    form1_.reset();
    // The unique_ptr clears only itself; this checks that destroying the main window cleared the
    // global too.
    QCOMPARE(Form1, nullptr);
    form2_.reset();
    Form2 = nullptr;
}
