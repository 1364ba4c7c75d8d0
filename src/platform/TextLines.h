// The stored three-line texts: the payer, the payee and the purpose of an order.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>

// Lines 1 to 3 of a stored text, split at CR LF, LF or CR. A line end after the last line
// adds no line; missing lines are empty, lines after the third are left out. The views
// point into `text`, which must outlive them.
std::array<QStringView, 3> threeLineViews(QStringView text);
// The same on UTF-8 bytes.
std::array<QByteArrayView, 3> threeLineViews(QByteArrayView text);
// The same lines as texts of their own.
std::array<QString, 3> threeLines(QStringView text);
