// Report templates in their file form (".lrf"): UTF-8 XML, described in
// docs/report-templates.md.
#pragma once

#include "platform/report/ReportPage.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace lrf {
// The pages of a template; throws ReportError naming the fault (source names the file).
std::vector<ReportPage> read(const QByteArray &xml, const QString &source);
}  // namespace lrf
