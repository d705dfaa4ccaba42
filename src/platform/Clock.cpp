#include "platform/Clock.h"

#include "platform/QtText.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace Clock {

std::string DateText() { return ToStdString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }

std::string TimeText()
{
    // The long format is the one with seconds; its time zone is dropped.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return ToStdString(QLocale::system().toString(QTime::currentTime(), format.trimmed()));
}

}  // namespace Clock
