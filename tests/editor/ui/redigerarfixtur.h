/*
 * Puts volume records on disk, loads them into the main list and drives the real editor against
 * them. A test builds a volympost with full_volym or tom_volym, stores it with skriv, calls ladda
 * so that the list takes it in, and then calls öppna with the checks to run. Since the editor is
 * modal, öppna hands those checks over as a handler before it opens the dialog. The files, the
 * list and the editor share the folder that SetUp makes current, so skriv and fil work on the same
 * files as the program.
 */
#pragma once
// A film list Standard with volumes, loaded into the main list, and the editor
// with its hooks; helpers to type into fields and to run the editor modally.
#include "core/app.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "editor/ui/bildflik.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/lankflik.h"
#include "editor/ui/personflik.h"
#include "editor/ui/utlaningsflik.h"
#include "editor/ui/volymsida.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "testmiljo.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// GoogleTest makes a new object for each test, so nothing kept in a member carries over. A
// subclass with its own SetUp must call this one first, as nothing below works before the folder
// and the hooks are in place.
class Redigerartest : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        // The closing slash is part of the value: tests form paths as mapp + "0001.flm" with no
        // separator of their own.
        mapp = sökväg("Filmer/Standard/");
        QDir().mkpath(mapp);
        app().aktuell_filmlistmapp = mapp;
        // A starting mode that a test may change before ladda, as the lending tests do with mode
        // 2, where a volume with two films gets two rows.
        app().inställningar.listläge = 1;
        listview::koppla();
        editor::koppla();
    }

    // A volume with every value of the file set, films 1 and 2 in use.
    static volympost full_volym()
    {
        volympost v;
        // Reset before filling, so that a field not set below, and the film places after the
        // second, hold what töm_volympost gives them.
        Module1::töm_volympost(v);
        v.versionsmärke = k_volymmärke;
        v.arkivnr = QStringLiteral("A-17");
        v.köpfilm = Värde::tal(1);
        v.filmantal = 2;
        v.bandtid = QStringLiteral("240");
        // The flag is -1 for lent and 0 for not lent.
        v.utlånad = -1;
        v.utlånad_till = QStringLiteral("Eva Ek");
        v.utlånaddatum = QStringLiteral("2024-01-02");
        v.utlånad_återlämning = QStringLiteral("2024-01-09");
        v.anteckningar = QStringLiteral("rad ett\r\nrad två");
        v.kostnad = QStringLiteral("129");
        v.filmformat = QStringLiteral("VHS PAL");
        v.filmövrigt = QStringLiteral("Volymens anteckningar\r\nandra raden");
        v.egen_titel = QStringLiteral("Egen");
        v.ledigtid = QStringLiteral("25");  // 240 - 120 / 2 - 155
        v.valfri1 = QStringLiteral("v1");
        v.valfri2 = QStringLiteral("v2");
        v.valfri3 = QStringLiteral("v3");
        v.valfri4 = QStringLiteral("v4");
        v.valfri5 = QStringLiteral("v5");
        v.valfri6 = QStringLiteral("v6");
        v.valfri7 = QStringLiteral("v7");
        v.valfri8 = QStringLiteral("v8");
        v.valfri9 = 1;
        v.valfri10 = 0;
        v.inköpsställe = QStringLiteral("Butiken");
        v.omslagstyp = QStringLiteral("Box");
        for (int i = 0; i < 2; ++i) {
            filmpost& f = v.film[size_t(i)];
            const QString n = QString::number(i + 1);
            f.filmtitel = QStringLiteral("Titel ") + n;
            f.skådespelare = QStringLiteral("A Skådis, B Skådis");
            f.regissör = QStringLiteral("Regi ") + n;
            f.manus = QStringLiteral("Manus ") + n;
            f.musik = QStringLiteral("Musik ") + n;
            f.producent = QStringLiteral("Producent ") + n;
            f.historia = QStringLiteral("Historia ") + n;
            f.klippare = QStringLiteral("Klipp ") + n;
            f.år = QStringLiteral("199") + n;
            f.filmtid = i == 0 ? QStringLiteral("120") : QStringLiteral("155");
            f.kategori = QStringLiteral("Drama");
            f.kategori2 = QStringLiteral("Thriller");
            f.betyg = qint16(i == 0 ? 3 : -1);
            f.övrigt = QStringLiteral("Handlingen ") + n + QStringLiteral("\r\nmer");
            f.slogan = QStringLiteral("Slogan ") + n;
            f.övrigt2 = QStringLiteral("Filmanteckning ") + n;
            // Film 1 has speed 1 and counts for half its time, film 2 has speed 0 and counts in
            // full, which gives the free time above: 240 - 60 - 155 = 25.
            f.hastighet = qint16(i == 0 ? 1 : 0);
            f.ljud = QStringLiteral("Stereo");
            f.bildformat = QStringLiteral("16:9");
            f.köpdatum = QStringLiteral("2020-05-05");
            f.seddatum = QStringLiteral("2021-06-06");
            f.orginaltitel = QStringLiteral("Original ") + n;
            f.studio = QStringLiteral("Studio");
            f.land = QStringLiteral("Sverige");
            f.dialogspråk = QStringLiteral("Svenska");
            f.textspråk = QStringLiteral("Engelska");
            f.färgfilm = QStringLiteral("Färg");
            f.starttid = QStringLiteral("00:00");
            f.stopptid = QStringLiteral("02:00");
            f.nyckelord = QStringLiteral("Krig, Drama");
            f.länkar = QStringLiteral("http://a.example||beskrivning");
            f.bildsökväg1 = QStringLiteral("bild1.jpg");
            f.bildsökväg2 = QStringLiteral("bild2.jpg");
            f.bildsökväg3 = QString();
            f.videokvalitet = QStringLiteral("Bra");
            f.åldersgräns = QStringLiteral("15");
            f.artikelnr = QStringLiteral("ART-") + n;
            f.filmlänk = QStringLiteral("0002|1");
        }
        return v;
    }

    static volympost tom_volym(std::initializer_list<const char*> titlar = {})
    {
        volympost v;
        Module1::töm_volympost(v);
        v.versionsmärke = k_volymmärke;
        // There is at least one film even without titles: {} gives 1 film with a blank title,
        // {"Ett", "Två"} gives 2.
        v.filmantal = qint16(qMax<size_t>(1, titlar.size()));
        int j = 0;
        for (const char* t : titlar)
            v.film[size_t(j++)].filmtitel = QString::fromUtf8(t);
        return v;
    }
    // Changes the file alone; rows already in the list stay as they are until ladda is called.
    void skriv(int nr, const volympost& v)
    {
        skriv_fil("Filmer/Standard/" + volymfilnamn(nr), textfil::koda(Module3::volymfil_innehåll(v)));
    }
    QByteArray fil(int nr) const { return läs_fil("Filmer/Standard/" + volymfilnamn(nr)); }
    void ladda() { Module1::ladda_filmlista(); }
    // Selects the first row of volume nr in the main list.
    void välj(int nr)
    {
        auto& m = *filmlistvy().modell;
        // The number is compared as an integer, so leading zeros do not matter: "0007" matches 7.
        for (int r = 0; r < m.radantal(); ++r)
            if (m.rad(r).kolumntext(0).toInt() == nr) {
                filmlistvy().välj_rad(r);
                return;
            }
        // FAIL returns from välj alone. The test is marked as failed, but the caller goes on with
        // whatever row was selected before.
        FAIL() << "no row for volume " << nr;
    }
    // Opens volume nr from the main list and runs `medan` while the editor is open.
    void öppna(int nr, std::function<void(frmedit&)> medan)
    {
        välj(nr);
        // Must come before the call that opens the editor. The cast is unchecked, so the next
        // dialog to open has to be the editor.
        svar().hantera([medan](QDialog& d) { medan(static_cast<frmedit&>(d)); });
        editor::öppna_från_huvudlistan();
    }
    // Types text at the end of a field as the user does, key by key.
    static void skriv_text(QWidget* w, const QString& text)
    {
        QWidget* mål = w;
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            mål = c->lineEdit();
        // end(false) moves the cursor without selecting, so the typed text is added after what is
        // there. To replace a text, tests call setText instead.
        if (auto* l = qobject_cast<QLineEdit*>(mål))
            l->end(false);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(mål))
            t->moveCursor(QTextCursor::End);
        for (QChar c : text) {
            // The event carries its character as text with key code 0, so letters such as Ä and
            // quotes need no key mapping. sendEvent delivers at once, so the field's change
            // handlers have run when this method returns.
            QKeyEvent tryck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(mål, &tryck);
        }
    }
    frmedit& f() { return editor::redigerare(); }
    Filmlistdata& data() { return app().del<Filmlistdata>(); }
    QString mapp;
};
