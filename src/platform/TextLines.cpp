/*
 * Splits text into lines with views into the same buffer. One template serves both character
 * types, and the first-three helpers stop early, leaving missing lines empty.
 */
#include "platform/TextLines.h"

namespace {

template <typename View, typename Char>
View takeLine(View text, qsizetype &pos, Char cr, Char lf)
{
    qsizetype end = pos;
    while (end < text.size() && text[end] != cr && text[end] != lf)
        ++end;
    const View line = text.sliced(pos, end - pos);
    // CR LF is one line end: for "a\r\nb", the first call returns "a" and moves pos to 3.
    if (end < text.size() && text[end] == cr && end + 1 < text.size() && text[end + 1] == lf)
        ++end;
    // After a last line with no line end, pos becomes size + 1, which still ends the callers'
    // loops.
    pos = end + 1;
    return line;
}

template <typename View>
std::array<View, 3> firstThree(View text)
{
    std::array<View, 3> lines;
    qsizetype pos = 0;
    for (View &line : lines) {
        if (pos >= text.size())
            break;
        line = nextLine(text, pos);
    }
    return lines;
}

}  // namespace

QStringView nextLine(QStringView text, qsizetype &pos) { return takeLine(text, pos, u'\r', u'\n'); }

QByteArrayView nextLine(QByteArrayView text, qsizetype &pos) { return takeLine(text, pos, '\r', '\n'); }

QList<QByteArrayView> lineViews(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    qsizetype pos = 0;
    while (pos < text.size())
        lines.append(nextLine(text, pos));
    return lines;
}

std::array<QStringView, 3> threeLineViews(QStringView text) { return firstThree(text); }

std::array<QByteArrayView, 3> threeLineViews(QByteArrayView text) { return firstThree(text); }

std::array<QString, 3> threeLines(QStringView text)
{
    const std::array<QStringView, 3> views = threeLineViews(text);
    return {views[0].toString(), views[1].toString(), views[2].toString()};
}
