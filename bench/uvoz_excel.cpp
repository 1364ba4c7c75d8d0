// The order import from a workbook, against a bare sqlite3 insert loop of the same converted
// rows (one prepared statement, one transaction, the write-ahead log the program's
// connection uses): 99999 rows (rows 2 to 100000, the most the import reads) from an .xlsx
// as Excel writes one, and 65535 rows from the .xls the order list export writes (the most a
// sheet holds). Target: at most 1.5 times the insert loop. For each it prints the whole
// import and the reading of the sheet alone, the first run (the one the user meets) and the
// best of `runs`, with the ratios against the insert loop of the same run.
//
//   uvoz_excel [N] [runs]
#include "ExcelVeza.h"
#include "GenerisiBazu.h"

#include "TestDatabase.h"

#include "data/BazaExcel.h"
#include "exchange/IzvozExcel.h"
#include "exchange/UvozExcel.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <zip.h>

namespace {

using bench::filter;
using bench::ms;
using bench::Veza;

const QLocale kLokal(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
// Bound on the ratio of the import's best run to the insert loop's best run; if either file's
// ratio is above it, the program exits with 1.
constexpr double kCilj = 1.5;

// The first of a series of runs and the best of them.
struct Vremena
{
    // Negative means no run yet, so the first call to dodaj records its value here and later calls
    // leave it alone.
    double prvo = -1;
    // Any real time is below this, so the first call's std::min always takes it.
    double najbolje = 1e300;
    void dodaj(double v)
    {
        if (prvo < 0)
            prvo = v;
        najbolje = std::min(najbolje, v);
    }
};

// Shared-string text goes inside <t> elements, so &, < and > are escaped, e.g. "A&B" becomes
// "A&amp;B".
QString xml(const QString &s) { return s.toHtmlEscaped(); }

// An .xlsx as Excel writes one: shared strings, numbers as numbers, a caption row.
void pisiXlsx(const QString &fajl, const QList<Nalog> &nalozi, int redova)
{
    // Maps each distinct text to its position in tekstovi, which is the number a t="s" cell holds;
    // a repeated text gets the same number, so the first text is 0 every time it appears.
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
    // Writes row r. Column letters run A to Z, and from k = 26 on they get an "A" prefix, e.g. k =
    // 27 gives 'A' + 1 = 'B', so "AB" and the address "AB5" in row 5. Doubles are written with 17
    // significant digits so they read back unchanged. Empty texts get no cell at all.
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
    // Row 1 holds the column captions, so the data starts at row 2.
    QList<QVariant> naslovi;
    for (const QString &n : NasloviKolonaExcel())
        naslovi.append(n);
    red(1, naslovi);
    // Rows cycle through the orders when redova exceeds them, e.g. 3 orders and 5 rows give orders
    // 0, 1, 2, 0, 1; nalozi must not be empty.
    for (int i = 0; i < redova; ++i) {
        const Nalog &n = nalozi[i % nalozi.size()];
        QList<QVariant> c;
        // Each line of the payer, purpose and recipient becomes a cell of its own, in that order,
        // before the fixed columns.
        for (const QByteArray *t : {&n.platilac, &n.opis, &n.primalac})
            for (const QString &l : Linije(*t))
                c.append(l);
        // Absent numeric codes are written as 0.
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

    // Pairs of an archive entry name and its content, making up the minimal package.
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
    // The old file is removed first; ZIP_TRUNCATE alone would not cover a file that is not a valid
    // zip.
    QFile::remove(fajl);
    int greska = 0;
    zip_t *z = zip_open(QFile::encodeName(fajl).constData(), ZIP_CREATE | ZIP_TRUNCATE, &greska);
    if (!z)
        qFatal("cannot create %s", qPrintable(fajl));
    for (const auto &d : delovi) {
        // With freep 0, libzip does not own the buffer and reads it only at zip_close, so delovi
        // must stay alive until then, which it does as a local.
        zip_source_t *src = zip_source_buffer(z, d[1].constData(), zip_uint64_t(d[1].size()), 0);
        if (!src || zip_file_add(z, d[0].constData(), src, ZIP_FL_OVERWRITE) < 0)
            qFatal("zip: %s", zip_strerror(z));
    }
    // The archive is written here; a failure is reported through z, which is still valid for
    // zip_strerror.
    if (zip_close(z) != 0)
        qFatal("zip: %s", zip_strerror(z));
}

// The yardstick: the same converted rows inserted by one prepared statement in one transaction.
double goliUnos(const QString &baza, const QList<UvezeniNalog> &redovi)
{
    // The database is created outside the timed lambda, so only the opening and the inserts are
    // measured.
    testdb::createDatabase(baza);
    return ms([&] {
        bench::detail::Baza b;
        if (sqlite3_open(baza.toUtf8().constData(), &b.db) != SQLITE_OK)
            b.greska();
        b.exec("PRAGMA journal_mode=WAL");  // as the program keeps its database
        // One transaction, so the loop pays for a single commit, as a bulk import can.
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
            // SQLITE_TRANSIENT makes sqlite copy the text, since u is destroyed when the lambda
            // returns.
            const auto tekst = [&](int i, const QString &v) {
                const QByteArray u = v.toUtf8();
                sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            };
            // The columns the sheet does not carry get the same fixed values for every row.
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
            // Resetting reuses the compiled statement; every parameter is bound again on the next
            // pass.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        b.exec("COMMIT");
    });
}

// Times the program's import from a file into a newly created database, including the opening of
// the connection.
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
    // Defaults: 100000 orders and 3 runs; values below 1 are raised to 1.
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    QTemporaryDir dir;
    // The generated database is only the source of the orders the two workbooks are built from.
    const QString baza = bench::GenerisiBazuU(dir, n);
    QList<Nalog> nalozi;
    const QString xls = dir.filePath(QStringLiteral("lista.xls"));
    {
        Veza v(baza);
        nalozi = v.excel.NaloziFiltera(filter(-1));
        // The .xls export is capped at 65535 rows, the most a sheet of that format holds.
        RadnaSveskaListe(v.excel, filter(std::min(n, 65535))).snimi(xls);
    }
    const QString xlsx = dir.filePath(QStringLiteral("nalozi.xlsx"));
    // One row fewer than kPoslednjiRedUvoza, because row 1 is the caption, so the last data row is
    // kPoslednjiRedUvoza.
    pisiXlsx(xlsx, nalozi, std::min(n, kPoslednjiRedUvoza - 1));

    std::printf("first run and best of %d runs\n", ponavljanja);
    bool uCilju = true;
    struct Slucaj
    {
        const char *ime;
        QString fajl;
    };
    // Both cases use the same target database, which nasUvoz and goliUnos create again before each
    // timed run.
    for (const Slucaj &s : {Slucaj{".xlsx", xlsx}, Slucaj{".xls", xls}}) {
        const QString cilj = dir.filePath(QStringLiteral("uvoz.db"));
        Vremena nas, goli, citanje;
        QList<UvezeniNalog> redovi;
        // The import first: its first run is the one the user meets.
        for (int i = 0; i < ponavljanja; ++i) {
            nas.dodaj(nasUvoz(cilj, s.fajl));
            // Read and converted as the import does, without the list the insert loop is given.
            citanje.dodaj(ms([&] { CitajNalogeZaUnos(s.fajl, kLokal, [](NalogZaUnos &&) { return true; }); }));
            // Read again outside the timing, so the insert loop is given exactly the rows the
            // import converted.
            redovi = CitajNaloge(s.fajl, kLokal);
            goli.dodaj(goliUnos(cilj, redovi));
        }
        // Best runs are compared so that a single slow run from load does not decide the result.
        const double odnos = nas.najbolje / goli.najbolje;
        uCilju = uCilju && odnos <= kCilj;
        std::printf(
            "import %lld rows from %s (%.1f MB):\n"
            "  ours     first %7.1f ms, best %7.1f ms (reading and converting the sheet: first %.1f ms, best %.1f ms)\n"
            "  bare sqlite3 insert loop first %7.1f ms, best %7.1f ms\n"
            "  ratio    first %.2f, best %.2f%s\n",
            static_cast<long long>(redovi.size()), s.ime, QFileInfo(s.fajl).size() / 1e6, nas.prvo, nas.najbolje,
            citanje.prvo, citanje.najbolje, goli.prvo, goli.najbolje, nas.prvo / goli.prvo, odnos,
            odnos <= kCilj ? "" : "  OVER 1.5");
    }
    // The load average goes into the report so runs on a busy machine can be recognised; a failed
    // read just leaves it out.
    QFile opterecenje(QStringLiteral("/proc/loadavg"));
    if (opterecenje.open(QIODevice::ReadOnly))
        std::printf("load average: %s", opterecenje.readLine().constData());
    // The exit code is 0 only when both files' ratios are within kCilj.
    return uCilju ? 0 : 1;
}
