/*
 * Keeps an INI file's settings in memory through SimpleIni, as UTF-8 with one value per key and no
 * multi-line values. Reads fall back to the caller's default. Writes change only the memory copy
 * until updateFile writes the whole file back.
 */
#include "platform/IniFile.h"
#include "platform/WholeFile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QFile>
#include <stdexcept>

struct IniFile::Impl
{
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
};

IniFile::IniFile(const QString &path) : m_path(path), d(std::make_unique<Impl>())
{
    // Values are saved as key=value, with no spaces around the '='.
    d->ini.SetSpaces(false);
    QFile f(path);
    // A file that cannot be opened, such as one that does not exist yet, leaves the settings
    // empty, so every read gives its default.
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        d->ini.LoadData(data.constData(), size_t(data.size()));
    }
}

IniFile::~IniFile() = default;

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    // The null default tells a missing key from an empty value. An empty stored value returns an
    // empty string, not def.
    const char *v = d->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return v ? QString::fromUtf8(v) : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    // Parsing is in base 10 after trimming: " 42 " gives 42, while "0x10" or an empty value gives
    // def.
    const QString v = readString(section, key, QString()).trimmed();
    bool ok = false;
    const int n = v.toInt(&ok, 10);
    return ok ? n : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    const QString v = readString(section, key, QString());
    if (v.isEmpty())
        return def;
    // Only the first character counts: "1" and "10" are true, while "0" and "yes" are false.
    return v.at(0) == QLatin1Char('1');
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    d->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::updateFile()
{
    std::string out;
    // A negative result from Save means the settings could not be written to the string.
    if (d->ini.Save(out) < 0)
        throw std::runtime_error("Opcije.ini: podešavanja nije moguće pripremiti za upis");
    // "path: reason" when it fails
    writeWholeFile(m_path, QByteArrayView(out.data(), qsizetype(out.size())), WholeFile::Target::ProgramFile);
}
