// Reads a printed PDF back for tests, through poppler's command-line tools: its text, the place
// of each word, its page count and its fonts.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace PdfReadBack {

inline QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page, or of the whole file when page is 0.
inline QString Text(const QString& pdf, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return Run("pdftotext", args << pdf << "-");
}

inline int Pages(const QString& pdf)
{
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The names of the fonts the file uses, e.g. "LiberationSans-Italic".
inline QStringList Fonts(const QString& pdf)
{
    QStringList names;
    const QStringList lines = Run("pdffonts", {pdf}).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            names << lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
    return names;
}

// A word and its box, in points from the top-left corner of the page.
struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<Word> Words(const QString& pdf, int page)
{
    const QString page_ = QString::number(page);
    const QString xml = Run("pdftotext", {"-bbox", "-f", page_, "-l", page_, pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The first word with this text on the page; an empty text when there is none.
inline Word Find(const QString& pdf, int page, const QString& text)
{
    for (const Word& w : Words(pdf, page))
        if (w.text == text)
            return w;
    return {};
}

// The texts set in an italic font, page by page in reading order, as poppler's XML output marks
// them (from the font's name and flags).
inline QStringList ItalicRuns(const QString& pdf)
{
    const QString xml = Run("pdftohtml", {"-xml", "-i", "-stdout", pdf});
    static const QRegularExpression italic(R"re(<i>(.*?)</i>)re");
    static const QRegularExpression numbered(R"re(&#(\d+);)re");
    QStringList runs;
    for (auto it = italic.globalMatch(xml); it.hasNext();) {
        QString text = it.next().captured(1);
        for (auto m = numbered.match(text); m.hasMatch(); m = numbered.match(text))
            text.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
        runs << text.replace("&amp;", "&");
    }
    return runs;
}

}  // namespace PdfReadBack
