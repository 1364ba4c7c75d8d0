// "Opcije.ini" access with the program's rules: integers in decimal (a malformed one
// reads as the default), booleans "1"/"0" (first character "1" is true, any other
// non-empty value false, missing or empty gives the default), texts as they stand.
// Sections, keys and comments the program does not know survive a write.
#pragma once

#include <QString>
#include <memory>

class IniFile
{
public:
    // Reads the file if it exists; a missing file behaves as an empty one.
    explicit IniFile(const QString &path);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;
    QString readString(const QString &section, const QString &key, const QString &def) const;

    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeString(const QString &section, const QString &key, const QString &value);

    // Writes the whole file (creating it when missing); throws when it cannot.
    void updateFile();

private:
    QString m_path;
    struct Impl;
    std::unique_ptr<Impl> d;
};
