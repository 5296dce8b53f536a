#pragma once

#include <QByteArray>
#include <QImage>

// The image of a tile's bytes: a PNG of cotePixelsTuile × cotePixelsTuile pixels, or a null
// image when the bytes are anything else. The work is bounded by the tile's size, whatever the
// bytes: the compressed pixels are inflated once, with a stop as soon as they give more than a
// tile of that size needs, before the image is decoded. A PNG whose few kilobytes inflate to
// gigabytes is refused in a millisecond.
[[nodiscard]] QImage imageTuile(const QByteArray& octets);
