#include "platform/TextLines.h"

namespace {

template <typename View, typename Char>
std::array<View, 3> lineViews(View text, Char cr, Char lf)
{
    std::array<View, 3> lines;
    qsizetype pos = 0;
    for (View &line : lines) {
        if (pos >= text.size())
            break;
        qsizetype end = pos;
        while (end < text.size() && text[end] != cr && text[end] != lf)
            ++end;
        line = text.sliced(pos, end - pos);
        if (end < text.size() && text[end] == cr && end + 1 < text.size() && text[end + 1] == lf)
            ++end;
        pos = end + 1;
    }
    return lines;
}

}  // namespace

std::array<QStringView, 3> threeLineViews(QStringView text) { return lineViews(text, u'\r', u'\n'); }

std::array<QByteArrayView, 3> threeLineViews(QByteArrayView text) { return lineViews(text, '\r', '\n'); }

std::array<QString, 3> threeLines(QStringView text)
{
    const std::array<QStringView, 3> views = threeLineViews(text);
    return {views[0].toString(), views[1].toString(), views[2].toString()};
}
