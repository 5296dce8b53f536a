#include "carte/decodeur_tuiles.h"

#include "carte/image_tuile.h"

TDecodeurTuiles::TDecodeurTuiles(QObject* parent)
    : QObject(parent), contexte_(std::make_unique<QObject>()) {
    fil_.setObjectName(QStringLiteral("decodage des tuiles"));
    contexte_->moveToThread(&fil_);
    fil_.start();
}

// The work already posted is dropped: its results have nobody to go to.
TDecodeurTuiles::~TDecodeurTuiles() {
    fil_.quit();
    fil_.wait();
}

void TDecodeurTuiles::decode(quint64 numero, const QByteArray& octets) {
    QMetaObject::invokeMethod(
        contexte_.get(), [this, numero, octets] { emit decodee(numero, imageTuile(octets)); },
        Qt::QueuedConnection);
}
