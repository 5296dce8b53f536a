#pragma once

// A latitude and a longitude in degrees.
struct TLatLon {
    double lat = 0;
    double lon = 0;
};

// A place on the Web Mercator plane (the projection of slippy maps), in world widths: x runs
// from 0 at 180° W to 1 at 180° E, y from 0 at 85.0511° N to 1 at 85.0511° S. A track that
// crosses the antimeridian may run on past 0 or 1 in x.
struct TPlan {
    double x = 0;
    double y = 0;

    friend bool operator==(TPlan, TPlan) = default;
};

inline constexpr double rayonTerre = 6'371'008.8; // metres, the mean radius of the Earth
inline constexpr double latitudeMercatorMax = 85.051128779806589; // the plane is a square

// A position in radians with the sine and cosine of its latitude, which serve both the
// projection and the distance: a million points' geometry computes them once a point.
struct TAngles {
    explicit TAngles(TLatLon position);

    // Its place on the plane; latitudes beyond the plane's edge are taken at the edge.
    [[nodiscard]] TPlan plan() const;
    // The great-circle distance in metres to `autre`, on a sphere of radius rayonTerre.
    [[nodiscard]] double distance(const TAngles& autre) const;

    double lat;
    double lon;
    double sinus;
    double cosinus;
};

[[nodiscard]] inline TPlan projette(TLatLon position) {
    return TAngles(position).plan();
}
[[nodiscard]] TLatLon deprojette(TPlan plan);

[[nodiscard]] inline double distanceOrthodromique(TLatLon a, TLatLon b) {
    return TAngles(a).distance(TAngles(b));
}
