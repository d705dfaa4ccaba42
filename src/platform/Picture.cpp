/*
 * Loads a file either as an SVG renderer, chosen by sniffing its first 1024 bytes, or as a QIcon
 * holding each image the reader yields, and draws it at any requested size. Each successful load
 * gets a fresh id, and operator== compares only that id, so two loads of one file differ. A failed
 * load returns the default picture: empty, with id 0.
 */
#include "platform/Picture.h"

#include "platform/QtText.h"
#include "platform/Screen.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kIconSize = 32;

// An SVG file is known by its contents (markup holding an <svg> element), not by its name.
bool LooksLikeSvg(QByteArray head)
{
    if (head.startsWith("\xEF\xBB\xBF")) head.remove(0, 3);
    return head.trimmed().startsWith('<') && head.contains("<svg");
}

}  // namespace

int Picture::Width() const { return Screen::ToTwipsX(size_.width()); }
int Picture::Height() const { return Screen::ToTwipsY(size_.height()); }

QPixmap Picture::Pixmap(QSize size) const
{
    if (IsEmpty() || size.isEmpty()) return {};
    if (svg_) {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        svg_->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        return pixmap;
    }
    // QIcon::pixmap can return a smaller image than asked, so the result is scaled to fill the
    // size exactly, ignoring the aspect ratio.
    QPixmap pixmap = icon_.pixmap(size);
    if (!pixmap.isNull() && pixmap.size() != size)
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

void Picture::Draw(QPainter& painter, const QRect& target) const
{
    if (IsEmpty() || target.isEmpty()) return;
    if (svg_)
        svg_->render(&painter, QRectF(target));
    else
        painter.drawPixmap(target, Pixmap(target.size()));
}

Picture LoadPicture(const std::string& path)
{
    static long nextId = 0;
    Picture pic;
    const QString file = ToQString(path);
    QFile probe(file);
    if (probe.open(QIODevice::ReadOnly) && LooksLikeSvg(probe.peek(1024))) {
        auto svg = std::make_shared<QSvgRenderer>(probe.readAll());
        // A drawing with no declared size is refused, as Size and Pixmap() would have nothing to
        // draw at.
        if (!svg->isValid() || svg->defaultSize().isEmpty()) return pic;
        pic.svg_ = svg;
        pic.size_ = svg->defaultSize();
        pic.icon_ = QIcon(pic.Pixmap());
    } else {
        QImageReader reader(file);
        QIcon icon;
        QSize first, standard;
        // imageCount can be 0 for a format that does not report it, so one read is tried anyway.
        for (int i = 0, n = std::max(1, reader.imageCount()); i < n; ++i) {
            if (i > 0 && !reader.jumpToImage(i)) break;
            QImage image = reader.read();
            if (image.isNull()) break;
            if (first.isEmpty()) first = image.size();
            if (image.size() == QSize(kIconSize, kIconSize)) standard = image.size();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        if (icon.isNull()) return pic;
        pic.icon_ = icon;
        pic.size_ = standard.isEmpty() ? first : standard;
    }
    pic.source_ = path;
    pic.id_ = ++nextId;
    return pic;
}
