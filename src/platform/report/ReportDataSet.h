// The rows a report's data band repeats over: records by position, fields by name.
#pragma once

#include <QString>

class ReportDataSet
{
public:
    virtual ~ReportDataSet() = default;
    virtual int recordCount() const = 0;
    // The field's index for fieldText, or -1 when the data set has no such field.
    virtual int fieldIndex(const QString &name) const = 0;
    // The field's text in a record; line breaks as "\n".
    virtual QString fieldText(int record, int field) const = 0;
};
