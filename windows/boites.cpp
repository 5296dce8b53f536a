#include "windows/boites.h"

#include "langue_qt/texte_traduit.h"

#include "windows/noms_systeme.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

void montreBoite(QMessageBox::Icon icone, const QString& titre, const QString& texte) {
    QMessageBox boite(icone, titre, texte, QMessageBox::Ok);
    boite.exec();
}

QString depuisOctets(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

} // namespace

void TBoitesQt::erreur(std::string_view texte) {
    montreBoite(QMessageBox::Critical, texteTraduit("Erreur"), depuisOctets(texte));
}

void TBoitesQt::information(std::string_view texte) {
    montreBoite(QMessageBox::Information, texteTraduit("Information"), depuisOctets(texte));
}

void TBoitesQt::informationEtDossier(std::string_view texte, const QUrl& dossier) {
    const std::unique_ptr<QMessageBox> boite = boiteInformationEtDossier(depuisOctets(texte));
    boite->exec();
    if (boite->buttonRole(boite->clickedButton()) == QMessageBox::ActionRole) {
        QDesktopServices::openUrl(dossier);
    }
}

void TBoitesQt::echecNonTraite(const QString& titre, const QString& texte) {
    montreBoite(QMessageBox::Critical, titre, texte);
}

bool TBoitesQt::confirme(const QString& titre, const QString& texte, const QString& oui,
                         const QString& non) {
    const std::unique_ptr<QMessageBox> boite = boiteQuestion(titre, texte, oui, non);
    boite->exec();
    return boite->buttonRole(boite->clickedButton()) == QMessageBox::AcceptRole;
}

std::unique_ptr<QMessageBox> boiteQuestion(const QString& titre, const QString& texte,
                                           const QString& oui, const QString& non) {
    auto boite = std::make_unique<QMessageBox>(QMessageBox::Question, titre, texte);
    boite->addButton(oui, QMessageBox::AcceptRole);
    QPushButton* const annule = boite->addButton(non, QMessageBox::RejectRole);
    boite->setDefaultButton(annule);
    boite->setEscapeButton(annule);
    return boite;
}

std::unique_ptr<QMessageBox> boiteInformationEtDossier(const QString& texte) {
    auto boite =
        std::make_unique<QMessageBox>(QMessageBox::Information, texteTraduit("Information"), texte);
    QPushButton* const ok = boite->addButton(QMessageBox::Ok);
    boite->addButton(texteTraduit("Ouvrir le dossier"), QMessageBox::ActionRole);
    boite->setDefaultButton(ok);
    boite->setEscapeButton(ok);
    return boite;
}

QUrl dossierDuFichier(std::string_view nomFichier) {
    return QUrl::fromLocalFile(QFileInfo(nomAffiche(nomFichier)).absolutePath());
}

void TBoites::montre(const TMessage& message) {
    if (message.fichierEcrit.empty()) {
        TBoitesMessage::montre(message);
        return;
    }
    informationEtDossier(texteComplet(message), dossierDuFichier(message.fichierEcrit));
}

QString texteEchecNonTraite(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

QString titreApplication(const QString& cheminProgramme) {
    const QString nom = QFileInfo(cheminProgramme).fileName();
    const QString sansExtension = nom.left(nom.indexOf(QLatin1Char('.')));
    return sansExtension.left(1) + sansExtension.mid(1).toLower();
}

void montreEchecNonTraite(TBoites& boites, const std::exception& echec) {
    boites.echecNonTraite(titreApplication(QCoreApplication::applicationFilePath()),
                          texteEchecNonTraite(QString::fromUtf8(echec.what())));
}

void protege(TBoites& boites, const std::function<void()>& gestionnaire) {
    try {
        gestionnaire();
    } catch (const std::exception& echec) {
        montreEchecNonTraite(boites, echec);
    }
}
