#include "windows/icone.h"

#include <QDirIterator>

QIcon iconeVireloup() {
    // The images are compiled into a static library, whose resources exist only once the
    // program registers them.
    Q_INIT_RESOURCE(icone);
    QIcon icone;
    for (QDirIterator images(QStringLiteral(":/icone")); images.hasNext();) {
        icone.addFile(images.next());
    }
    return icone;
}
