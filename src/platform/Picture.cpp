#include "platform/Picture.h"

#include "platform/QtText.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

Picture LoadPicture(const std::string& path)
{
    static long nextId = 0;
    Picture pic;
    QImageReader reader(ToQString(path));
    QIcon icon;
    for (int i = 0, n = std::max(1, reader.imageCount()); i < n; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull()) return pic;
    pic.icon_ = icon;
    pic.source_ = path;
    pic.id_ = ++nextId;
    return pic;
}
