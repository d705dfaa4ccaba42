// The widget of a picture box or a stretched background: it draws the picture it is given from
// its top-left corner, at the picture's own size or stretched over the whole widget. It draws
// through the painter it is given, so a drawing stays a drawing when the window is printed.
#pragma once

#include "platform/Picture.h"

#include <QPainter>
#include <QWidget>

class PictureSurface : public QWidget {
public:
    PictureSurface(const Picture& picture, bool stretch) : picture_(picture), stretch_(stretch) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.IsEmpty()) return;
        QPainter p(this);
        picture_.Draw(p, stretch_ ? rect() : QRect(QPoint(0, 0), picture_.Size()));
    }

private:
    const Picture& picture_;
    bool stretch_;
};
