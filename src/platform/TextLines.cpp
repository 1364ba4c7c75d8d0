#include "platform/TextLines.h"

std::array<QStringView, 3> threeLineViews(QStringView text)
{
    std::array<QStringView, 3> lines;
    qsizetype pos = 0;
    for (QStringView &line : lines) {
        if (pos >= text.size())
            break;
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        line = text.sliced(pos, end - pos);
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        pos = end + 1;
    }
    return lines;
}

std::array<QString, 3> threeLines(QStringView text)
{
    const std::array<QStringView, 3> views = threeLineViews(text);
    return {views[0].toString(), views[1].toString(), views[2].toString()};
}
