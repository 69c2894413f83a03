#pragma once
// A film list Standard with volumes, loaded into the main list, and the editor
// with its hooks; helpers to type into fields and to run the editor modally.
#include "core/app.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "editor/ui/frmedit.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "testmiljo.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class Redigerartest : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        mapp = sökväg("Filmer/Standard/");
        QDir().mkpath(mapp);
        app().aktuell_filmlistmapp = mapp;
        app().inställningar.listläge = 1;
        listview::koppla();
        editor::koppla();
    }

    static volympost tom_volym(std::initializer_list<const char*> titlar = {})
    {
        volympost v;
        Module1::töm_volympost(v);
        v.versionsmärke = k_volymmärke;
        v.filmantal = qint16(qMax<size_t>(1, titlar.size()));
        int j = 0;
        for (const char* t : titlar)
            v.film[size_t(j++)].filmtitel = QString::fromUtf8(t);
        return v;
    }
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
        for (int r = 0; r < m.radantal(); ++r)
            if (m.rad(r).kolumntext(0).toInt() == nr) {
                filmlistvy().välj_rad(r);
                return;
            }
        FAIL() << "no row for volume " << nr;
    }
    // Opens volume nr from the main list and runs `medan` while the editor is open.
    void öppna(int nr, std::function<void(frmedit&)> medan)
    {
        välj(nr);
        svar().hantera([medan](QDialog& d) { medan(static_cast<frmedit&>(d)); });
        editor::öppna_från_huvudlistan();
    }
    // Types text at the end of a field as the user does, key by key.
    static void skriv_text(QWidget* w, const QString& text)
    {
        QWidget* mål = w;
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            mål = c->lineEdit();
        if (auto* l = qobject_cast<QLineEdit*>(mål))
            l->end(false);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(mål))
            t->moveCursor(QTextCursor::End);
        for (QChar c : text) {
            QKeyEvent tryck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(mål, &tryck);
        }
    }
    frmedit& f() { return editor::redigerare(); }
    Filmlistdata& data() { return app().del<Filmlistdata>(); }
    QString mapp;
};
