// Times a click in the real window from outside, as a user sees it: the pointer goes to a place
// of the window and waits there until the screen is still, then the button is pressed and
// released through XTest, and the window's pixels are read until they change. Run it under an
// X server where the window shows (bench/clic_fenetre.sh starts one).
// Usage: clic_x11 WINDOW_NAME carte|profil [CLICKS]
//   carte: on the drawn track, found by its colour on the map's light canvas;
//   profil: across the elevation profile, found by the colours of its gradients.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// The track's line on a light canvas (see vue/couleurs_vue.cpp).
constexpr unsigned long couleurTrace = (25UL << 16) | (72UL << 8) | 160UL;
// The profile's colours of gradient over a light base (see vue/dessin_profil.cpp).
constexpr std::array<unsigned long, 8> couleursPente = {
    0x9ACE83UL, 0xF4D65EUL, 0xF4A156UL, 0xDD5E5EUL, 0xA1CEF0UL, 0x6DA5E1UL, 0x567CC7UL, 0x8B65B8UL};
// The screen is taken as still once it has not changed for this long.
constexpr auto calme = std::chrono::milliseconds(400);
// A click that shows nothing within this long is counted as lost.
constexpr auto attenteMax = std::chrono::seconds(3);

// The largest window on screen whose name holds `nom`: the main window, not the loading window
// that shares its name, nor the window manager's frame around it.
void chercheFenetres(Display* ecran, Window racine, const char* nom,
                     std::vector<Window>& trouvees) {
    char* titre = nullptr;
    if (XFetchName(ecran, racine, &titre) != 0 && titre != nullptr) {
        if (std::strstr(titre, nom) != nullptr) {
            trouvees.push_back(racine);
        }
        XFree(titre);
    }
    Window parent = 0;
    Window* enfants = nullptr;
    unsigned int nombre = 0;
    if (XQueryTree(ecran, racine, &racine, &parent, &enfants, &nombre) != 0) {
        for (unsigned int i = 0; i < nombre; ++i) {
            chercheFenetres(ecran, enfants[i], nom, trouvees);
        }
        XFree(enfants);
    }
}

Window chercheFenetre(Display* ecran, const char* nom) {
    std::vector<Window> trouvees;
    chercheFenetres(ecran, DefaultRootWindow(ecran), nom, trouvees);
    Window meilleure = 0;
    long aire = 0;
    for (const Window fenetre : trouvees) {
        XWindowAttributes attributs{};
        XGetWindowAttributes(ecran, fenetre, &attributs);
        const long ici = static_cast<long>(attributs.width) * attributs.height;
        if (attributs.map_state == IsViewable && ici > aire) {
            meilleure = fenetre;
            aire = ici;
        }
    }
    return meilleure;
}

struct TImage {
    std::vector<unsigned long> pixels;
    int largeur = 0;
    int hauteur = 0;
};

TImage capture(Display* ecran, Window fenetre, int largeur, int hauteur) {
    XImage* image = XGetImage(ecran, fenetre, 0, 0, static_cast<unsigned>(largeur),
                              static_cast<unsigned>(hauteur), AllPlanes, ZPixmap);
    TImage resultat{{}, largeur, hauteur};
    resultat.pixels.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            resultat.pixels[static_cast<std::size_t>(y * largeur + x)] =
                XGetPixel(image, x, y) & 0xFFFFFFUL;
        }
    }
    XDestroyImage(image);
    return resultat;
}

// Only the raw bytes are compared while waiting: reading each pixel costs more than a frame.
std::vector<char> octets(Display* ecran, Window fenetre, int largeur, int hauteur) {
    XImage* image = XGetImage(ecran, fenetre, 0, 0, static_cast<unsigned>(largeur),
                              static_cast<unsigned>(hauteur), AllPlanes, ZPixmap);
    std::vector<char> resultat(image->data,
                               image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) *
                                                 image->height);
    XDestroyImage(image);
    return resultat;
}

// Waits until the window has not changed for `calme`.
std::vector<char> attendsCalme(Display* ecran, Window fenetre, int largeur, int hauteur) {
    std::vector<char> avant = octets(ecran, fenetre, largeur, hauteur);
    auto depuis = Horloge::now();
    while (Horloge::now() - depuis < calme) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<char> maintenant = octets(ecran, fenetre, largeur, hauteur);
        if (maintenant != avant) {
            avant = std::move(maintenant);
            depuis = Horloge::now();
        }
    }
    return avant;
}

// Places on the track, taken in turn from its left and its right part so that each click
// moves the start far; only the upper two thirds of the window are looked at, above the profile.
std::vector<std::pair<int, int>> placesSurTrace(const TImage& image, int nombre) {
    std::vector<std::pair<int, int>> surTrace;
    for (int x = 0; x < image.largeur; x += 3) {
        for (int y = image.hauteur / 10; y < image.hauteur * 2 / 3; y += 3) {
            if (image.pixels[static_cast<std::size_t>(y * image.largeur + x)] == couleurTrace) {
                surTrace.emplace_back(x, y);
            }
        }
    }
    std::vector<std::pair<int, int>> places;
    if (surTrace.empty()) {
        return places;
    }
    const std::size_t n = surTrace.size();
    for (int k = 0; k < nombre; ++k) {
        const std::size_t rang = static_cast<std::size_t>(k / 2) * 7919 % (n / 3 + 1);
        places.push_back(surTrace[k % 2 == 0 ? rang : n - 1 - rang]);
    }
    return places;
}

// Places across the profile: its columns of gradient colours in the lower half of the window,
// clicked at their middle height, spread so that each click moves the start far.
std::vector<std::pair<int, int>> placesSurProfil(const TImage& image, int nombre) {
    std::vector<int> xs;
    std::vector<int> ys;
    for (int y = image.hauteur / 2; y < image.hauteur; y += 2) {
        for (int x = 0; x < image.largeur; x += 2) {
            const unsigned long p = image.pixels[static_cast<std::size_t>(y * image.largeur + x)];
            if (std::find(couleursPente.begin(), couleursPente.end(), p) != couleursPente.end()) {
                xs.push_back(x);
                ys.push_back(y);
            }
        }
    }
    std::vector<std::pair<int, int>> places;
    if (xs.size() < 100) {
        return places;
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // The legend's squares hold these colours too: the profile's columns are most of them.
    const int gauche = xs[xs.size() / 20];
    const int droite = xs[xs.size() * 19 / 20];
    const int y = ys[ys.size() / 2];
    for (int k = 0; k < nombre; ++k) {
        places.emplace_back(gauche + (droite - gauche) * ((k * 7) % 10 + 1) / 11, y);
    }
    return places;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: clic_x11 WINDOW_NAME carte|profil [CLICKS]\n", stderr);
        return 2;
    }
    const std::string mode = argv[2];
    const int clics = argc > 3 ? std::atoi(argv[3]) : 30;
    Display* ecran = XOpenDisplay(nullptr);
    if (ecran == nullptr) {
        std::fputs("no X display\n", stderr);
        return 1;
    }
    const Window fenetre = chercheFenetre(ecran, argv[1]);
    if (fenetre == 0) {
        std::fprintf(stderr, "no window named %s\n", argv[1]);
        return 1;
    }
    XWindowAttributes attributs{};
    XGetWindowAttributes(ecran, fenetre, &attributs);
    const int largeur = attributs.width;
    const int hauteur = attributs.height;
    int origineX = 0;
    int origineY = 0;
    Window enfant = 0;
    XTranslateCoordinates(ecran, fenetre, DefaultRootWindow(ecran), 0, 0, &origineX, &origineY,
                          &enfant);

    std::vector<std::pair<int, int>> places;
    if (mode == "carte") {
        places = placesSurTrace(capture(ecran, fenetre, largeur, hauteur), clics);
    } else {
        places = placesSurProfil(capture(ecran, fenetre, largeur, hauteur), clics);
    }
    if (places.empty()) {
        std::fprintf(stderr, "no %s drawn in the window\n", mode == "carte" ? "track" : "profile");
        return 1;
    }
    // Until the window first changes, and until its last change before it is still again: a
    // click shown in several paints shows whole only at the last.
    std::vector<double> premieres;
    std::vector<double> dernieres;
    int perdus = 0;
    for (const auto& [x, y] : places) {
        XTestFakeMotionEvent(ecran, -1, origineX + x, origineY + y, CurrentTime);
        XFlush(ecran);
        std::vector<char> avant = attendsCalme(ecran, fenetre, largeur, hauteur);
        const auto depart = Horloge::now();
        XTestFakeButtonEvent(ecran, 1, True, CurrentTime);
        XTestFakeButtonEvent(ecran, 1, False, CurrentTime);
        XFlush(ecran);
        std::optional<Horloge::time_point> premiere;
        Horloge::time_point derniere = depart;
        while (Horloge::now() - (premiere ? derniere : depart) < (premiere ? calme : attenteMax)) {
            std::vector<char> maintenant = octets(ecran, fenetre, largeur, hauteur);
            if (maintenant != avant) {
                derniere = Horloge::now();
                premiere = premiere.value_or(derniere);
                avant = std::move(maintenant);
            }
        }
        if (!premiere) {
            ++perdus;
            continue;
        }
        const auto millisecondes = [&](Horloge::time_point t) {
            return std::chrono::duration<double, std::milli>(t - depart).count();
        };
        premieres.push_back(millisecondes(*premiere));
        dernieres.push_back(millisecondes(derniere));
    }
    XCloseDisplay(ecran);
    if (premieres.empty()) {
        std::fputs("no click showed\n", stderr);
        return 1;
    }
    const auto resume = [](std::vector<double> valeurs) {
        std::sort(valeurs.begin(), valeurs.end());
        return std::to_string(valeurs[valeurs.size() / 2]).substr(0, 6) + " (" +
               std::to_string(valeurs.front()).substr(0, 6) + " to " +
               std::to_string(valeurs.back()).substr(0, 6) + ")";
    };
    std::printf("%s: %zu clicks shown (%d lost); ms, median (min to max): first change %s, "
                "last change %s\n",
                mode.c_str(), premieres.size(), perdus, resume(premieres).c_str(),
                resume(dernieres).c_str());
    return 0;
}
