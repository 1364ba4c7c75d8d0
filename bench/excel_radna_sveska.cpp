// The order list workbook and the order import, in one run (best of `runs`):
//
//  - the workbook export of the order list's filter as the command runs it (the check
//    before its save dialog, the dialog answered at once, then the orders read and the
//    file written and synced), against the sqlite3 shell writing the same rows as CSV
//    (target: at most 1.0 times, on the best run; the first run and the part before the
//    dialog are printed too). An Excel 97-2003 sheet holds 65536 rows, so the export is
//    measured on the first 65535 orders of the filter (the most the command writes); with
//    100000 orders the command refuses before its dialog, which is measured too (target:
//    at most 300 ms, the most it took when it read the whole list first).
//  - the order import of 99999 rows (rows 2 to 100000, the most it reads) from an .xlsx and
//    of 65535 rows from the .xls the export wrote, against a bare sqlite3 insert loop of the
//    same converted rows (one prepared statement, one transaction, the write-ahead log the
//    program's connection uses; target: at most 3 times).
//
//   excel_radna_sveska [N] [runs] [export]   (export: the export half alone)
#include "GenerisiBazu.h"
#include "ScriptedPrompts.h"
#include "VremeShella.h"

#include "TestDatabase.h"

#include "app/KomandeIzvoza.h"
#include "data/BazaExcel.h"
#include "exchange/IzvozExcel.h"
#include "exchange/IzvozGreska.h"
#include "exchange/UvozExcel.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <zip.h>

namespace {

const QLocale kLokal(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

FilterNalogaVrednosti filter(int limit)
{
    FilterNalogaVrednosti f;
    f.idVrste = 1;
    f.idStatusa = 1;
    f.od = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    f.doDatuma = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    f.limit = limit;
    return f;
}

// The list's statement with the filter's values in place, for the shell.
QByteArray upitZaShell(int limit)
{
    const auto jd = [](const QDateTime &d) { return QString::number(dbdate::toJulian(d), 'f', 10); };
    const FilterNalogaVrednosti f = filter(limit);
    return QStringLiteral("select * from nalozi\nwhere (id_vrste=1) and (id_statusa=1) and (obrisan=false)\n"
                          "and (datum>=%1 and datum<=%2)\nand (platilac like '%%' or primalac like '%%')\nlimit %3;\n")
        .arg(jd(*f.od), jd(*f.doDatuma))
        .arg(limit)
        .toUtf8();
}

struct Veza
{
    explicit Veza(const QString &baza)
    {
        konekcija.DatabaseName = baza;
        konekcija.open();
    }
    DbConnection konekcija;
    DbTransaction transakcije{konekcija};
    DbQuery upit{konekcija, transakcije};
    BazaExcel excel{upit, transakcije};
};

template <typename F>
double ms(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// Answers the save dialog at once, noting when it was asked.
class OdgovorDijaloga : public ScriptedPrompts
{
public:
    QElapsedTimer sat;
    double pitan = 0;
    QString saveFileName(const FileDialogRequest &request) override
    {
        pitan = sat.nsecsElapsed() / 1e6;
        return ScriptedPrompts::saveFileName(request);
    }
};

QString xml(const QString &s) { return s.toHtmlEscaped(); }

// An .xlsx as Excel writes one: shared strings, numbers as numbers, a caption row.
void pisiXlsx(const QString &fajl, const QList<Nalog> &nalozi, int redova)
{
    QHash<QString, int> indeks;
    QStringList tekstovi;
    const auto s = [&](const QString &t) {
        auto it = indeks.constFind(t);
        if (it == indeks.cend()) {
            it = indeks.insert(t, int(tekstovi.size()));
            tekstovi.append(t);
        }
        return *it;
    };
    QString list = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  "<sheetData>");
    const auto red = [&](int r, const QList<QVariant> &celije) {
        list += QStringLiteral("<row r=\"%1\">").arg(r);
        for (int k = 0; k < celije.size(); ++k) {
            const QVariant &v = celije[k];
            const QString ref = QString(QChar('A' + k % 26));
            const QString adresa = (k >= 26 ? QStringLiteral("A") : QString()) + ref + QString::number(r);
            if (v.typeId() == QMetaType::Double)
                list += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(adresa, QString::number(v.toDouble(), 'g', 17));
            else if (!v.toString().isEmpty())
                list += QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(adresa).arg(s(v.toString()));
        }
        list += QStringLiteral("</row>");
    };
    QList<QVariant> naslovi;
    for (const QString &n : NasloviKolonaExcel())
        naslovi.append(n);
    red(1, naslovi);
    for (int i = 0; i < redova; ++i) {
        const Nalog &n = nalozi[i % nalozi.size()];
        QList<QVariant> c;
        for (const QByteArray *t : {&n.platilac, &n.opis, &n.primalac})
            for (const QString &l : Linije(*t))
                c.append(l);
        c << double(n.sifPl.value_or(0)) << QString::fromUtf8(n.valuta) << n.iznos << QString::fromUtf8(n.rnPl)
          << double(n.mod1.value_or(0)) << QString::fromUtf8(n.poz1) << QString::fromUtf8(n.rnPr)
          << double(n.mod2.value_or(0)) << QString::fromUtf8(n.poz2) << QString::fromUtf8(n.mesto);
        red(i + 2, c);
    }
    list += QStringLiteral("</sheetData></worksheet>");
    QString sst = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                 "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
    for (const QString &t : tekstovi)
        sst += QStringLiteral("<si><t>") + xml(t) + QStringLiteral("</t></si>");
    sst += QStringLiteral("</sst>");

    const QByteArray delovi[][2] = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
         "PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/><Override "
         "PartName=\"/xl/sharedStrings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
         "name=\"Upit\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
         "Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", list.toUtf8()},
        {"xl/sharedStrings.xml", sst.toUtf8()}};
    QFile::remove(fajl);
    int greska = 0;
    zip_t *z = zip_open(QFile::encodeName(fajl).constData(), ZIP_CREATE | ZIP_TRUNCATE, &greska);
    if (!z)
        qFatal("cannot create %s", qPrintable(fajl));
    for (const auto &d : delovi) {
        zip_source_t *src = zip_source_buffer(z, d[1].constData(), zip_uint64_t(d[1].size()), 0);
        if (!src || zip_file_add(z, d[0].constData(), src, ZIP_FL_OVERWRITE) < 0)
            qFatal("zip: %s", zip_strerror(z));
    }
    if (zip_close(z) != 0)
        qFatal("zip: %s", zip_strerror(z));
}

// The yardstick: the same converted rows inserted by one prepared statement in one transaction.
double goliUnos(const QString &baza, const QList<UvezeniNalog> &redovi)
{
    testdb::createDatabase(baza);
    return ms([&] {
        bench::detail::Baza b;
        if (sqlite3_open(baza.toUtf8().constData(), &b.db) != SQLITE_OK)
            b.greska();
        b.exec("PRAGMA journal_mode=WAL");  // as the program keeps its database
        b.exec("BEGIN");
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(b.db,
                               "insert into nalozi (id_vrste,platilac,primalac,sif_pl,opis,valuta,iznos,mod_1,poz_1,"
                               "rn_pl,mod_2,poz_2,rn_pr,mesto,hitno,id_statusa,obrisan,id_sablona) values "
                               "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                               -1, &st, nullptr)
            != SQLITE_OK)
            b.greska();
        for (const UvezeniNalog &n : redovi) {
            const auto tekst = [&](int i, const QString &v) {
                const QByteArray u = v.toUtf8();
                sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            };
            sqlite3_bind_int(st, 1, 1);
            tekst(2, n.platilac);
            tekst(3, n.primalac);
            sqlite3_bind_int(st, 4, n.sifPl);
            tekst(5, n.opis);
            tekst(6, n.valuta);
            sqlite3_bind_double(st, 7, n.iznos);
            tekst(8, n.mod1);
            tekst(9, n.poz1);
            tekst(10, n.rnPl);
            tekst(11, n.mod2);
            tekst(12, n.poz2);
            tekst(13, n.rnPr);
            tekst(14, n.mesto);
            sqlite3_bind_int(st, 15, 0);
            sqlite3_bind_int(st, 16, 1);
            sqlite3_bind_int(st, 17, 0);
            sqlite3_bind_int(st, 18, 0);
            if (sqlite3_step(st) != SQLITE_DONE)
                b.greska();
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        b.exec("COMMIT");
    });
}

double nasUvoz(const QString &baza, const QString &fajl)
{
    testdb::createDatabase(baza);
    return ms([&] {
        Veza v(baza);
        UveziNalogeIzFajla(fajl, 0, v.excel, kLokal);
    });
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n);
    const int uListu = std::min(n, 65535);
    std::printf("best of %d runs\n", ponavljanja);
    bool uCilju = true;

    // ---- export ----
    {
        constexpr double kCilj = 1.0;
        const QString fajl = dir.filePath(QStringLiteral("lista.xls"));
        const QString csv = dir.filePath(QStringLiteral("lista.csv"));
        const QByteArray sql = upitZaShell(uListu);
        bench::Merenje nas, predDijalog, shell;
        OdgovorDijaloga dijalog;
        for (int i = 0; i < ponavljanja; ++i) {
            shell.dodaj(bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
            QFile::remove(fajl);
            dijalog.files.enqueue(fajl);
            nas.dodaj(ms([&] {
                dijalog.sat.start();
                Veza v(baza);
                IzvozListeUExcel(v.excel, filter(uListu));
            }));
            predDijalog.dodaj(dijalog.pitan);
            if (!QFile::exists(fajl))
                qFatal("the workbook was not written");
        }
        const double odnos = nas.najbolje / shell.najbolje;
        uCilju = uCilju && odnos <= kCilj;
        std::printf("export %d orders (load average %s): ours first %.1f ms, best %.1f ms (before the dialog: first "
                    "%.1f, best %.1f) (%.1f MB .xls), sqlite3 -csv first %.1f, best %.1f ms (%.1f MB), ratio %.2f "
                    "(first runs %.2f)%s\n",
                    uListu, qPrintable(bench::Opterecenje()), nas.prvo, nas.najbolje, predDijalog.prvo,
                    predDijalog.najbolje, QFileInfo(fajl).size() / 1e6, shell.prvo, shell.najbolje,
                    QFileInfo(csv).size() / 1e6, odnos, nas.prvo / shell.prvo, odnos <= kCilj ? "" : "  OVER 1.0");
        if (n > 65535) {
            // The refusal of all orders, before the dialog (it took 0.15-0.30 s when the
            // command read the whole list before its dialog).
            constexpr double kCiljOdbijanja = 300;
            bench::Merenje odbijen;
            for (int i = 0; i < ponavljanja; ++i) {
                dijalog.clear();
                odbijen.dodaj(ms([&] {
                    try {
                        Veza v(baza);
                        IzvozListeUExcel(v.excel, filter(-1));
                    } catch (const IzvozGreska &) {
                    }
                }));
                if (!dijalog.asked.isEmpty())
                    qFatal("the dialog came before the refusal");
            }
            uCilju = uCilju && odbijen.najbolje <= kCiljOdbijanja;
            std::printf("export of all %d orders: refused before the dialog after first %.1f ms, best %.1f ms%s\n", n,
                        odbijen.prvo, odbijen.najbolje, odbijen.najbolje <= kCiljOdbijanja ? "" : "  OVER 300 ms");
        }
    }
    if (argc > 3 && qstrcmp(argv[3], "export") == 0)
        return uCilju ? 0 : 1;

    // ---- imports ----
    QList<Nalog> nalozi;
    {
        Veza v(baza);
        nalozi = v.excel.NaloziFiltera(filter(-1));
    }
    const QString xls = dir.filePath(QStringLiteral("lista.xls"));  // written by the export above
    const QString xlsx = dir.filePath(QStringLiteral("nalozi.xlsx"));
    const int xlsxRedova = std::min(n, kPoslednjiRedUvoza - 1);
    pisiXlsx(xlsx, nalozi, xlsxRedova);
    struct Slucaj
    {
        const char *ime;
        QString fajl;
    };
    for (const Slucaj &s : {Slucaj{".xlsx", xlsx}, Slucaj{".xls", xls}}) {
        QList<UvezeniNalog> redovi;
        double citanje = 1e300;
        for (int i = 0; i < ponavljanja; ++i)
            citanje = std::min(citanje, ms([&] { redovi = CitajNaloge(s.fajl, kLokal); }));
        const QString cilj = dir.filePath(QStringLiteral("uvoz.db"));
        double nas = 1e300, goli = 1e300;
        for (int i = 0; i < ponavljanja; ++i) {
            goli = std::min(goli, goliUnos(cilj, redovi));
            nas = std::min(nas, nasUvoz(cilj, s.fajl));
        }
        const double odnos = nas / goli;
        uCilju = uCilju && odnos <= 3.0;
        std::printf(
            "import %lld rows from %s (%.1f MB): ours %.1f ms (reading the sheet %.1f ms), bare sqlite3 insert loop "
            "%.1f ms, ratio %.2f%s\n",
            static_cast<long long>(redovi.size()), s.ime, QFileInfo(s.fajl).size() / 1e6, nas, citanje, goli, odnos,
            odnos <= 3.0 ? "" : "  OVER 3.0");
    }
    return uCilju ? 0 : 1;
}
