/*
 * Runs a private cupsd for tests from a temporary folder that holds its configuration, spool, logs
 * and one capture folder per queue. start() must come first: it writes the configuration, points
 * CUPS_SERVER at the folder's socket and waits until the scheduler answers. The other calls then
 * reach the scheduler through the CUPS command-line tools or the CUPS library. A capture backend
 * written into the folder appends each job to a file named after its job id, and capturedJobs()
 * reads those files back. Failures leave a message in m_error, often with the tail of the
 * scheduler's error log.
 */
#include "CupsScheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cups/cups.h>
#include <grp.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <unistd.h>

namespace {

// Fallback folders, searched for a tool that is not on PATH.
const QStringList kToolDirs = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")};

QString findTool(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, kToolDirs);
    return path;
}

bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions perms)
{
    QFile f(path);
    // Succeeds only if opening, writing every byte and setting the permissions all succeed; an
    // existing file is truncated first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size()
        && f.setPermissions(perms);
}

// Appends the job to a file named after the job id in the folder of the device URI.
const char kBackend[] = "#!/bin/sh\n"
                        "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
                        "dir=\"${DEVICE_URI#capture:}\"\n"
                        "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi >> \"$dir/$1\" || exit 1\n"
                        "exit 0\n";

const QFile::Permissions k755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
// Capture folders get write access for everyone, since the backend may run as a user other than
// the test's.
const QFile::Permissions k777 = k755 | QFile::WriteGroup | QFile::WriteOther;

}  // namespace

// Under /tmp: the socket path must stay short, and the backend (run as lp) must reach the folder.
CupsScheduler::CupsScheduler() : m_dir(QStringLiteral("/tmp/tcups-XXXXXX")) {}

CupsScheduler::~CupsScheduler() { stop(); }

QString CupsScheduler::socketPath() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

bool CupsScheduler::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        m_error = QStringLiteral("cupsd is not installed");
        return false;
    }
    const QString root = m_dir.path();
    // QTemporaryDir makes the folder owner-only; opening it up lets the scheduler's children,
    // which run as lp when started as root, reach the files inside.
    QFile::setPermissions(root, k755);
    QDir d(root);
    for (const char *sub : {"conf", "bin/backend", "spool", "cache", "state", "log", "tmp", "out"})
        d.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(d.filePath(QStringLiteral("out")), k777);
    // The scheduler's other programs are the system's; only the backends are ours.
    for (const char *sub : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"}) {
        const QString target = QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(sub);
        if (QFileInfo::exists(target))
            QFile::link(target, d.filePath(QStringLiteral("bin/") + QString::fromLatin1(sub)));
    }
    if (!writeFile(d.filePath(QStringLiteral("bin/backend/capture")), kBackend, k755)) {
        m_error = QStringLiteral("cannot write the capture backend");
        return false;
    }

    QString users;
    // As root, cupsd runs its children as lp; as another user, SystemGroup names the caller's
    // effective group, with root when the group cannot be looked up.
    if (geteuid() == 0) {
        users = QStringLiteral("User lp\nGroup lp\nSystemGroup root\n");
    } else {
        const group *g = getgrgid(getegid());
        users = QStringLiteral("SystemGroup %1\n").arg(QString::fromLocal8Bit(g ? g->gr_name : "root"));
    }
    const QString files = QStringLiteral("ServerRoot %1/conf\n"
                                         "ServerBin %1/bin\n"
                                         "RequestRoot %1/spool\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "TempDir %1/tmp\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\n"
                                         "FileDevice No\n")
                              .arg(root)
        + users;
    // Listening only on the socket and allowing every operation without authentication lets the
    // tools run unprompted; abort-job drops a failed job instead of stopping the queue.
    const QString conf = QStringLiteral("LogLevel info\n"
                                        "Listen %1\n"
                                        "Browsing Off\n"
                                        "WebInterface No\n"
                                        "DefaultAuthType None\n"
                                        "ErrorPolicy abort-job\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n"
                                        "  JobPrivateAccess all\n  JobPrivateValues none\n"
                                        "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                                        "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                        "</Policy>\n")
                             .arg(socketPath());
    const QFile::Permissions k644 = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!writeFile(d.filePath(QStringLiteral("conf/cups-files.conf")), files.toUtf8(), k644)
        || !writeFile(d.filePath(QStringLiteral("conf/cupsd.conf")), conf.toUtf8(), k644)) {
        m_error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }

    // Set before cupsd runs and before any printer call in this process, since CUPS reads it only
    // once.
    qputenv("CUPS_SERVER", socketPath().toLocal8Bit());
    m_process.setStandardOutputFile(d.filePath(QStringLiteral("log/cupsd.out")));
    // Both streams share one file; stderr opens in append mode so it does not truncate what stdout
    // writes.
    m_process.setStandardErrorFile(d.filePath(QStringLiteral("log/cupsd.out")), QIODevice::Append);
#ifdef __linux__
    // The scheduler ends with the test process, even when that one crashes.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    // -f keeps cupsd in the foreground, so m_process is the scheduler itself and stop() can end it
    // by that process id.
    m_process.start(cupsd,
                    {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("conf/cupsd.conf")),
                     QStringLiteral("-s"), d.filePath(QStringLiteral("conf/cups-files.conf"))});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("cupsd did not start: ") + m_process.errorString();
        return false;
    }
    // Ready once the socket answers.
    QDeadlineTimer deadline(10000);
    // Polls every 20 ms for up to 10 s; if cupsd exits, the wait ends at once and the error
    // carries its log tail.
    while (!deadline.hasExpired()) {
        if (m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("cupsd ended at start-up\n") + logTail();
            return false;
        }
        if (QFileInfo::exists(socketPath())) {
            // The socket file existing is not enough; only a connection that opens, closed again
            // right away, counts as ready.
            http_t *http = httpConnect2(socketPath().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr);
            if (http) {
                httpClose(http);
                return true;
            }
        }
        QThread::msleep(20);
    }
    m_error = QStringLiteral("cupsd does not answer on its socket\n") + logTail();
    // Stops cupsd so that a scheduler that never answered does not outlive the failed start().
    stop();
    return false;
}

bool CupsScheduler::runTool(const QString &tool, const QStringList &args)
{
    const QString path = findTool(tool);
    if (path.isEmpty()) {
        m_error = tool + QStringLiteral(" is not installed");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // -h points each tool at this scheduler's socket, ahead of the caller's arguments.
    p.start(path, QStringList{QStringLiteral("-h"), socketPath()} + args);
    // A timeout after 20 s, a crash and a non-zero exit all count as failure; with merged channels
    // the message carries whatever the tool printed.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()) + p.errorString();
        return false;
    }
    return true;
}

bool CupsScheduler::addQueue(const QString &name)
{
    QDir out(m_dir.filePath(QStringLiteral("out")));
    // Each queue writes into out/<name>, made world-writable so that the backend can append there.
    if (!out.mkpath(name) || !QFile::setPermissions(out.filePath(name), k777)) {
        m_error = QStringLiteral("cannot make the capture folder of ") + name;
        return false;
    }
    // -E enables the queue and lets it accept jobs; the backend strips the capture: prefix from
    // the URI to get this folder.
    return runTool(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("capture:") + out.filePath(name)});
}

bool CupsScheduler::rejectJobs(const QString &name) { return runTool(QStringLiteral("cupsreject"), {name}); }

bool CupsScheduler::waitUntilIdle(int timeoutMs)
{
    http_t *http = httpConnect2(socketPath().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
    if (!http) {
        m_error = QStringLiteral("cannot reach the scheduler");
        return false;
    }
    QDeadlineTimer deadline(timeoutMs);
    bool idle = false;
    while (!deadline.hasExpired()) {
        cups_job_t *jobs = nullptr;
        // cupsGetJobs2 returns the number of active jobs, or -1 on error; only an exact 0 counts
        // as idle, so an error keeps polling until the deadline.
        const int active = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        // A negative count is freed as zero jobs.
        cupsFreeJobs(active > 0 ? active : 0, jobs);
        if (active == 0) {
            idle = true;
            break;
        }
        QThread::msleep(20);
    }
    httpClose(http);
    if (!idle)
        m_error = QStringLiteral("jobs still waiting\n") + logTail();
    return idle;
}

QList<QByteArray> CupsScheduler::capturedJobs(const QString &queue) const
{
    QDir dir(m_dir.filePath(QStringLiteral("out/") + queue));
    QStringList names = dir.entryList(QDir::Files);
    // File names are job ids, sorted as numbers so that job 10 comes after job 9 rather than
    // before it, as it would in text order.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QList<QByteArray> jobs;
    for (const QString &n : names) {
        QFile f(dir.filePath(n));
        // An unreadable file still takes its place as an empty entry, so the list keeps one entry
        // per job.
        jobs.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return jobs;
}

void CupsScheduler::clearCaptured()
{
    QDir out(m_dir.filePath(QStringLiteral("out")));
    // Only the files are removed; the queue folders stay so that the backend can keep writing into
    // them.
    for (const QString &queue : out.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir q(out.filePath(queue));
        for (const QString &n : q.entryList(QDir::Files))
            q.remove(n);
    }
}

void CupsScheduler::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();  // SIGTERM to the scheduler's own process id
    // Gives SIGTERM 10 s to work, then kills the scheduler and waits up to 5 s more.
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString CupsScheduler::logTail() const
{
    QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray all = f.readAll();
    // Keeps only the last 2000 bytes so that error messages stay short; a missing log gives an
    // empty string.
    return QString::fromLocal8Bit(all.right(2000));
}
