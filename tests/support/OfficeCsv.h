// The office suite's own reading of a workbook: LibreOffice converts it headless to CSV
// (comma, double quote, UTF-8), for tests that compare it with what the program wrote.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace office {
// The rows of the first sheet of `workbook` as LibreOffice reads them, each row its
// cells' texts; nothing when LibreOffice is not installed (the caller skips). A failed
// conversion is reported through QTest and gives an empty list.
std::optional<QList<QStringList>> csvRows(const QString &workbook);
}  // namespace office
