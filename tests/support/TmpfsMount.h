// A small tmpfs of its own, mounted on a temporary folder for one test and unmounted when
// the test ends: a real disk that fills up. Mounting needs the right to mount: root has it;
// a program that uses this class and runs as another user takes, as it starts, a user and
// mount namespace of its own where the system allows one, with its own user id and only
// the right to mount added. Where mounting is refused, mounted() is false and why() says why.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TmpfsMount
{
public:
    explicit TmpfsMount(qint64 bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Takes every free byte with a file of its own; a later write of one byte fails.
    void fill() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
