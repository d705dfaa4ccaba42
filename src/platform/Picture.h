// Pictures of image controls, window backgrounds and window icons, loaded from files beside the
// program: icons (.ico, every size they hold), bitmaps in the formats Qt reads, and SVG drawings
// (by their contents, whatever the file is called), which are drawn through Qt Svg at any size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <memory>
#include <string>

class QPainter;
class QRect;
class QSvgRenderer;

class Picture {
public:
    Picture() = default;

    bool IsEmpty() const { return icon_.isNull() && !svg_; }
    // The file the picture came from ("" for an empty picture); two pictures are the same
    // picture when they come from the same load.
    const std::string& Source() const { return source_; }
    // The window icon made from the picture.
    const QIcon& Icon() const { return icon_; }
    bool operator==(const Picture& other) const { return id_ == other.id_; }

    // The picture's own size in pixels: an icon's standard 32 x 32 image (its first image when
    // it has none of that size), a bitmap's size, a drawing's declared size. Empty: 0 x 0.
    QSize Size() const { return size_; }
    // The same in twips, as controls are placed.
    int Width() const;
    int Height() const;
    // The picture drawn at a size (an icon uses its nearest image, a drawing is drawn afresh).
    QPixmap Pixmap(QSize size) const;
    QPixmap Pixmap() const { return Pixmap(size_); }
    // Draws the picture into the rectangle, filling it.
    void Draw(QPainter& painter, const QRect& target) const;

private:
    friend Picture LoadPicture(const std::string& path);
    QIcon icon_;
    std::shared_ptr<QSvgRenderer> svg_;
    QSize size_;
    std::string source_;
    long id_ = 0;
};

// Reads the file. A file that is missing or cannot be read gives an empty picture: an image
// showing it stays blank and nothing stops.
Picture LoadPicture(const std::string& path);
