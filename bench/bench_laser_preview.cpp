// The laser report road over N generated orders (ids 1 to N): the orders read for
// printing, the transfer-order template loaded and adapted, the report prepared and its
// preview window shown until its first page is drawn. Prints the time the orders took to
// read, the time from the template load to that first shown page (the report's own
// part, which must stay flat), the whole time, and the process's peak resident memory.
//
//   QT_QPA_PLATFORM=offscreen bench_laser_preview            compares 1,000 with 10,000 orders
//   QT_QPA_PLATFORM=offscreen bench_laser_preview N [kind] [shot.png]
//
// The comparison runs each count in a process of its own and checks that the 10,000
// orders take under 2 times the first-page time (from the template load) and under 3
// times the peak memory of 1,000; the exit code is 1 when a target is missed. Given a PNG name, one run saves the
// preview window as it was first shown (kind 0 transfer, 1 deposit orders).
#include "GenerisiBazu.h"

#include "data/BazaNaloga.h"
#include "platform/Database.h"
#include "platform/report/Report.h"
#include "platform/report/TfrPreview.h"
#include "printing/IzvestajNaloga.h"
#include "printing/PoljaNaloga.h"
#include "printing/TPrintPreview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Peak resident set of this process in kB (VmHWM).
long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

int runOnce(int n, int kind, const QString &shot)
{
    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n);
    const long rssBefore = peakRssKb();
    QList<qint32> ids;
    for (int i = 1; i <= n; ++i)
        ids.append(i);

    QElapsedTimer timer;
    timer.start();
    DbConnection konekcija;
    konekcija.DatabaseName = baza;
    konekcija.open();
    DbTransaction transakcije(konekcija);
    DbQuery upit(konekcija, transakcije);
    BazaNaloga bazaNaloga(upit, transakcije);
    const QList<Nalog> nalozi = bazaNaloga.NaloziZaStampu(ids);
    const qint64 readMs = timer.elapsed();
    QElapsedTimer reportTimer;
    reportTimer.start();

    PodesavanjaIzvestaja p;
    p.papirVel = 27;  // DL envelope, landscape: one order per page
    p.papirOrent = 0;
    p.papirTip = 0;
    p.marginaTop = 30;
    p.marginaLeft = 40;
    p.programDir = QStringLiteral(TORVELA_PROGRAM_DIR);
    Report report;
    report.loadFromFile(QDir(p.programDir).filePath(SablonVrste(kind)));
    PodesiSablon(report, p);
    const NaloziZaIzvestaj podaci(nalozi, p.locale);
    report.setDataSet(&podaci);
    if (!report.prepareReport())
        qFatal("preparation failed");
    TPrintPreview preview;
    report.Title = QStringLiteral("Torvela");
    preview.PageNumber->setText(QStringLiteral("1-") + QString::number(report.preparedPageCount()));
    preview.Copies->setValue(1);
    report.showReport(preview.frPreview1);
    preview.show();
    const QDeadlineTimer deadline(20000);
    while (preview.frPreview1->paintedPages() == 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 firstPageMs = reportTimer.elapsed();
    const qint64 totalMs = timer.elapsed();
    if (preview.frPreview1->paintedPages() == 0)
        qFatal("the preview drew no page");
    if (!shot.isEmpty() && !preview.grab().save(shot))
        qFatal("cannot save %s", qPrintable(shot));

    std::printf("orders %d pages %d read %lld ms, first shown page %lld ms after the template load "
                "(%lld ms with the reading), pages drawn %lld, peak RSS %ld kB (before reading %ld kB)\n",
                n, report.preparedPageCount(), readMs, firstPageMs, totalMs, preview.frPreview1->paintedPages(),
                peakRssKb(), rssBefore);
    return 0;
}

struct Figures
{
    double firstPageMs = 0;
    double rssKb = 0;
};

Figures child(const QString &self, int n)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.start(self, {QString::number(n)});
    if (!proc.waitForFinished(600000) || proc.exitCode() != 0)
        qFatal("run of %d orders failed", n);
    const QString out = QString::fromUtf8(proc.readAllStandardOutput());
    std::printf("%s", qPrintable(out));
    static const QRegularExpression re(QStringLiteral("first shown page (\\d+) ms after.*peak RSS (\\d+) kB"));
    const QRegularExpressionMatch m = re.match(out);
    if (!m.hasMatch())
        qFatal("unexpected output");
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        QApplication app(argc, argv);
        return runOnce(std::max(1, atoi(argv[1])), argc > 2 ? atoi(argv[2]) : 0,
                       argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    Figures small, large;
    // The best of three runs of each: the first page time is short and easily disturbed.
    for (int i = 0; i < 3; ++i) {
        const Figures s = child(self, 1000), l = child(self, 10000);
        small.firstPageMs = i == 0 ? s.firstPageMs : std::min(small.firstPageMs, s.firstPageMs);
        large.firstPageMs = i == 0 ? l.firstPageMs : std::min(large.firstPageMs, l.firstPageMs);
        small.rssKb = std::max(small.rssKb, s.rssKb);
        large.rssKb = std::max(large.rssKb, l.rssKb);
    }
    const double timeRatio = large.firstPageMs / std::max(1.0, small.firstPageMs);
    const double rssRatio = large.rssKb / small.rssKb;
    std::printf("10,000 against 1,000 orders: first shown page %.0f / %.0f ms = %.2fx (target < 2x), "
                "peak RSS %.0f / %.0f kB = %.2fx (target < 3x)\n",
                large.firstPageMs, small.firstPageMs, timeRatio, large.rssKb, small.rssKb, rssRatio);
    return timeRatio < 2 && rssRatio < 3 ? 0 : 1;
}
