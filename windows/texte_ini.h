#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of an ini file, read and changed one entry at a time: a change rewrites the line of
// its entry alone, and every other line stays as it was, byte for byte, whether it is a
// comment, another entry or something that is no ini at all.
//
// Values are in the form of Qt's own settings files (a value in double quotes, backslash
// escapes, "@@" for a leading "@"), so that a file written by either reads back the same. One
// departure: outside quotes, ";" and "," belong to the value instead of starting a comment or
// a list, so that a tile URL such as "…/{y}.png?style=a,b;v=2" written by hand survives.
// Section and key names are compared as written; the first entry of the key in a section of
// that name is the one read and changed.

[[nodiscard]] std::optional<QString> valeurIni(QByteArrayView texte, QByteArrayView section,
                                               QByteArrayView cle);

// The text with the entry set to `valeur`: its line replaced, or added at the end of the
// section, or the section added at the end of the text, with the text's own line ends.
[[nodiscard]] QByteArray avecValeurIni(QByteArrayView texte, QByteArrayView section,
                                       QByteArrayView cle, const QString& valeur);
