#include "windows/attente_chargement.h"

#include "langue_qt/texte_traduit.h"
#include "windows/place_fenetre.h"
#include "windows/placement.h"
#include "windows/police.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr auto intervallePeinture = std::chrono::milliseconds(16);

} // namespace

TForm2::TForm2() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(texteTraduit("Patience ..."));
    setFont(policeFenetre());
    resize(528, 129);
    Label1 = placeLabel(this, "Label1", texteTraduit("Chargement du fichier en cours ...."), 168,
                        16, enGras(font()));
    Label2 = placeLabel(this, "Label2", texteTraduit("Nombre de points :"), 160, 48, font());
    nbPoints = placeLabel(this, "nbPoints", QStringLiteral("nbPoints"), 256, 48, enGras(font()));
}

void TForm2::montreComptage(const QRect& dessous) {
    const QScreen* const ecran = QGuiApplication::screenAt(dessous.center());
    const QRect disponible = (ecran != nullptr ? ecran : screen())->availableGeometry();
    move(centreSur(size().grownBy(cadreFenetre(windowHandle())), dessous, disponible).topLeft());
    show();
    raise();
    activateWindow();
    peintMaintenant();
    afficheNombreFinal(0);
}

void TForm2::afficheNombre(std::int32_t nombre) {
    if (std::chrono::steady_clock::now() - dernierePeinture_ >= intervallePeinture) {
        afficheNombreFinal(nombre);
    }
}

void TForm2::afficheNombreFinal(std::int32_t nombre) {
    nbPoints->setText(QString::number(nombre));
    nbPoints->adjustSize();
    peintMaintenant();
}

void TForm2::peintMaintenant() {
    repaint();
    // The read runs on this thread: let the window system show what was painted, but take no
    // input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    dernierePeinture_ = std::chrono::steady_clock::now();
}
