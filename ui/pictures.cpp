#include "ui/pictures.h"

#include "startup/resourcefolder.h"

#include <QDir>
#include <QHash>
#include <QPixmap>

const QIcon &picture(const QString &name)
{
    static QHash<QString, QIcon> loaded;
    auto found = loaded.find(name);
    if (found != loaded.end())
        return *found;

    QIcon icon;
    const QDir folder(resourceFolder());
    const struct
    {
        const char *suffix;
        qreal density;
    } files[] = {{".png", 1.0}, {"@2x.png", 2.0}, {"@3x.png", 3.0}};
    for (const auto &file : files) {
        QPixmap pixmap(folder.filePath(name + QLatin1String(file.suffix)));
        if (pixmap.isNull())
            continue;
        pixmap.setDevicePixelRatio(file.density);
        icon.addPixmap(pixmap);
    }
    return *loaded.insert(name, icon);
}
