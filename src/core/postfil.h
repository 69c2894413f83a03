#pragma once
// The record-file codec: files written value by value, one value a line.
// A text stands between double quotes with nothing escaped; it may span lines,
// each line break inside it CR LF: the writer writes every line break it is
// given as CR LF, and the reader reads a lone CR or LF there as CR LF too, so a
// text read, written and read again is the text first read. A number is bare
// with "." as decimal separator, a truth value is #TRUE# or #FALSE#. A bare
// value ends at a comma or the line end.
#include "fel.h"
#include <QString>
#include <QStringList>

// A value as it stood in the file, for fields that keep whatever form they were
// given (the bought flag of a volume).
struct Värde {
    enum class Typ { Tom, Tal, Text, Sanning };
    Typ typ = Typ::Tom;
    QString rå;  // the text, the number as written, or "#TRUE#"/"#FALSE#"

    static Värde tal(qint64 n) { return {Typ::Tal, QString::number(n)}; }
    static Värde text(const QString& s) { return {Typ::Text, s}; }
    // Numeric reading of the value; texts that are no number give 0.
    qint64 som_tal() const;
    bool operator==(const Värde&) const = default;
};

class Postläsare {
public:
    explicit Postläsare(QString innehåll);
    // Reads a whole file; throws Fel 53/76/75.
    static Postläsare från_fil(const QString& sökväg);

    // Each reader takes the next value; throws Fel 62 past the end, 13 when the
    // value does not convert, 6 when it is out of range.
    QString läs_text();
    // The next text into `ut`, in its own buffer when that is small, large
    // enough and held by `ut` alone: a record read again and again then
    // allocates nothing for values that fit.
    void läs_text(QString& ut);
    qint16 läs_int16();
    qint32 läs_int32();
    double läs_tal();
    bool läs_sanning();
    Värde läs_värde();
    // The next value, or nothing at the end of the file.
    bool slut() const;

private:
    struct Rått { QString text; bool citerad = false; };
    // Where the next value stands in the text.
    // `lösa_radslut`: a quoted text holding a CR or LF that is not part of a CR
    // LF, which is read as one.
    struct Spann { qsizetype start = 0; qsizetype längd = 0; bool citerad = false; bool lösa_radslut = false; };
    Spann nästa_spann();
    Rått nästa();
    double nästa_tal();  // a bare empty value or #FALSE# is 0, #TRUE# -1
    double tal_av(const Spann& s);
    qint64 heltal(qint64 min, qint64 max);

    QString m_text;
    qsizetype m_pos = 0;
};

class Postskrivare {
public:
    // A double quote inside becomes ', a lone CR or LF becomes CR LF.
    Postskrivare& text(const QString& s);
    Postskrivare& heltal(qint64 n);
    Postskrivare& tal(double d);            // throws Fel 6 for infinity and NaN
    Postskrivare& sanning(bool b);
    Postskrivare& värde(const Värde& v);
    Postskrivare& rad(const QString& s);    // a bare line as it stands

    const QString& innehåll() const { return m_text; }
    // Writes atomically through the text-file module; throws Fel.
    void spara(const QString& sökväg) const;

private:
    QString m_text;
};

// Parses a whole text as a number ("." decimal, optional sign and blanks).
bool tolka_tal(const QString& text, double* ut);
