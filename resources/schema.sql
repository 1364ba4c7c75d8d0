-- The database shipped beside the program as baza.db.
PRAGMA page_size = 4096;

CREATE TABLE komitenti (
  id       INTEGER PRIMARY KEY,
  naziv    TEXT,
  adresa   TEXT,
  mesto    TEXT,
  br_rn    TEXT,
  lista_rn TEXT,
  id_rn    INTEGER DEFAULT -1,
  ptt      INTEGER DEFAULT 0
);

CREATE TABLE sifre_placanja (
  sifra INTEGER,
  opis  TEXT
);
CREATE INDEX sifre_placanja_sifra ON sifre_placanja (sifra);

-- nalozi and sabloni_stavke keep the same columns in the same order:
-- rows are copied between them with whole-row selects.
CREATE TABLE nalozi (
  id         INTEGER PRIMARY KEY,
  id_vrste   INTEGER,
  platilac   TEXT,
  primalac   TEXT,
  sif_pl     INTEGER,
  opis       TEXT,
  valuta     TEXT,
  iznos      REAL,
  mod_1      INTEGER,
  poz_1      TEXT,
  rn_pl      TEXT,
  mod_2      INTEGER,
  poz_2      TEXT,
  rn_pr      TEXT,
  mesto      TEXT,
  datum      DATE,
  d_valute   DATE,
  hitno      BOOLEAN,
  id_statusa INTEGER DEFAULT 1,
  obrisan    BOOLEAN DEFAULT 0,
  id_sablona INTEGER DEFAULT NULL
);
CREATE INDEX nalozi_vrsta_status ON nalozi (id_vrste, id_statusa, obrisan);

CREATE TABLE sabloni (
  id    INTEGER PRIMARY KEY,
  naziv TEXT
);

CREATE TABLE sabloni_stavke (
  id         INTEGER,
  id_vrste   INTEGER,
  platilac   TEXT,
  primalac   TEXT,
  sif_pl     INTEGER,
  opis       TEXT,
  valuta     TEXT,
  iznos      REAL,
  mod_1      INTEGER,
  poz_1      TEXT,
  rn_pl      TEXT,
  mod_2      INTEGER,
  poz_2      TEXT,
  rn_pr      TEXT,
  mesto      TEXT,
  datum      DATE,
  d_valute   DATE,
  hitno      BOOLEAN,
  id_statusa INTEGER DEFAULT 1,
  obrisan    BOOLEAN DEFAULT 0,
  id_sablona INTEGER DEFAULT NULL
);
CREATE INDEX sabloni_stavke_sablon ON sabloni_stavke (id_sablona);

CREATE TABLE nalozi_vrste (
  id    INTEGER PRIMARY KEY,
  naziv TEXT
);
INSERT INTO nalozi_vrste (id, naziv) VALUES
  (1, 'NALOG ZA PRENOS'),
  (2, 'NALOG ZA UPLATU'),
  (3, 'NALOG ZA ISPLATU');

CREATE TABLE statusi (
  id    INTEGER PRIMARY KEY,
  naziv TEXT
);
INSERT INTO statusi (id, naziv) VALUES
  (1, 'U pripremi'),
  (2, 'U banci'),
  (3, 'Realizovano');
