#pragma once

#include <QLabel>
#include <QWidget>

#include <chrono>
#include <cstdint>

// The loading window: tells that a file is being read and counts the points found so far.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    TForm2();

    // Shows the window in front, centred over `dessous` (the main window's frame), painted,
    // first with its previous count and then with "0".
    void montreComptage(const QRect& dessous);
    // Shows a new count. Painting is the costly part, so the window paints at most about 60
    // times a second; the final count goes through afficheNombreFinal.
    void afficheNombre(std::int32_t nombre);
    void afficheNombreFinal(std::int32_t nombre);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* nbPoints;

private:
    void peintMaintenant();

    std::chrono::steady_clock::time_point dernierePeinture_;
};

// The loading window of the running program, hidden except while a file is read.
inline TForm2* Form2 = nullptr;
