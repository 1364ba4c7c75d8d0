// The rows a report's data band repeats over: records by position, fields by name.
#pragma once

#include <QString>

class TfrDataSet
{
public:
    virtual ~TfrDataSet() = default;
    virtual int RecordCount() const = 0;
    // The field's index for FieldText, or -1 when the data set has no such field.
    virtual int FieldIndex(const QString &name) const = 0;
    // The field's text in a record; line breaks as "\n".
    virtual QString FieldText(int record, int field) const = 0;
};
