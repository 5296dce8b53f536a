#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QThread>

#include <memory>

// Decodes tiles on a thread of its own, one after the other, so that the window never waits for
// a tile: decode() returns at once, and the image comes on `decodee` with the number it was
// given (a null image when the bytes are no tile; see imageTuile).
class TDecodeurTuiles : public QObject {
    Q_OBJECT

public:
    explicit TDecodeurTuiles(QObject* parent = nullptr);
    ~TDecodeurTuiles() override;
    TDecodeurTuiles(const TDecodeurTuiles&) = delete;
    TDecodeurTuiles& operator=(const TDecodeurTuiles&) = delete;

    void decode(quint64 numero, const QByteArray& octets);

signals:
    void decodee(quint64 numero, const QImage& image);

private:
    QThread fil_;
    std::unique_ptr<QObject> contexte_; // lives in fil_: the work posted to it runs there
};
