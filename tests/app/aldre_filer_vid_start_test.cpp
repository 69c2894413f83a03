// The program started into a film list that holds volume files of an older
// format: whatever the user does in the conversion window, the main list it
// leaves behind is the one a start on current files shows (its columns, their
// order and widths, the volume numbers, the selected row and the count line).
#include "app/delar.h"
#include "conversion/ui/frmupdate.h"
#include "core/filmlistdata.h"
#include "core/installningar.h"
#include "core/installningspost.h"
#include "core/textfil.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "mainwindow/ui/statusrad.h"
#include "qtutskrift.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>

namespace {

QByteArray data(const QString& namn)
{
    QFile f(QStringLiteral(KV_KONV_DATA "/") + namn);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "saknas: " << namn.toStdString();
    return f.readAll();
}

// What the user sees of the main list.
struct Huvudlistan {
    QList<int> kolumner;  // the columns shown, in the order shown
    QList<int> bredder;   // their widths
    QStringList nr;       // the volume number of each row
    int vald = -1;
    QString status;       // the count line in the status bar

    bool operator==(const Huvudlistan&) const = default;
};

void PrintTo(const Huvudlistan& h, std::ostream* os)
{
    *os << "kolumner " << ::testing::PrintToString(h.kolumner) << " bredder " << ::testing::PrintToString(h.bredder)
        << " nr " << h.nr.join(u' ').toStdString() << " vald " << h.vald << " status \"" << h.status.toStdString()
        << '"';
}

} // namespace

class ÄldreFilerVidStart : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        qputenv("KV_DATA_DIR", KV_DATA_SOURCE);
        koppla_delarna();
        koppla_alla();
        // Three volumes; the second is written in the form given.
        skriv("0001.flm", data(QStringLiteral("Kinovalvet42_600.flm")));
        skriv("0003.flm", data(QStringLiteral("Kinovalvet530_600.flm")));
    }
    void TearDown() override
    {
        m_fönster.reset();
        Testmiljo::TearDown();
    }
    void skriv(const QString& namn, const QByteArray& bytes)
    {
        QDir().mkpath(sökväg(QStringLiteral("Filmer/Standard")));
        textfil::skriv_atomiskt(sökväg(QStringLiteral("Filmer/Standard/") + namn), bytes);
    }
    // A start of the program, the previous window gone first.
    void starta()
    {
        m_fönster.reset();
        inställningar().ersätt(inställningspost{});
        m_fönster = std::make_unique<frmmain>();
        m_fönster->Form_Load(QString());
    }
    Huvudlistan huvudlistan() const
    {
        Huvudlistan h;
        const QHeaderView* rubriker = m_fönster->filmlista2->horizontalHeader();
        for (int v = 0; v < rubriker->count(); ++v) {
            const int k = rubriker->logicalIndex(v);
            if (rubriker->isSectionHidden(k) || rubriker->sectionSize(k) == 0)
                continue;
            h.kolumner << k;
            h.bredder << rubriker->sectionSize(k);
        }
        const auto& m = *filmlistvy().modell;
        for (int r = 0; r < m.radantal(); ++r)
            h.nr << m.rad(r).kolumntext(0);
        h.vald = filmlistvy().vald_rad();
        h.status = m_fönster->del<Statusrad>().panel[1]->text();
        return h;
    }
    // The main list of a start on these current files.
    Huvudlistan vanlig_start()
    {
        starta();
        EXPECT_TRUE(svar().modala.isEmpty());
        return huvudlistan();
    }

    std::unique_ptr<frmmain> m_fönster;
};

TEST_F(ÄldreFilerVidStart, HuvudlistanÄrDenEnVanligStartVisar)
{
    skriv("0002.flm", data(QStringLiteral("Kinovalvet500_600.flm")));
    const Huvudlistan alla = vanlig_start();
    ASSERT_EQ(alla.nr, QStringList({"0001", "0001", "0002", "0002", "0002", "0003", "0003", "0003"}));
    ASSERT_EQ(alla.status, "3 volymer med totalt 8 filmer.");
    QFile::remove(sökväg("Filmer/Standard/0002.flm"));
    const Huvudlistan utan_den_äldre = vanlig_start();

    auto uppdatera = [this](frmupdate& f) {
        svar().svara(ui::Svar::Ja);
        svar().svara(ui::Svar::OK);
        f.Command1->click();
    };
    auto med_status = [](Huvudlistan h, const char* status) {
        h.status = QString::fromUtf8(status);
        return h;
    };
    // "Uppdatera": the list of the converted files; a file the run could not
    // convert is named in its report only, and the window is not offered again
    // for it. "Avbryt": the other volumes, laid out as always, and the count of
    // every file.
    const struct {
        const char* namn;
        bool trasig;  // a cut-short older file 0004 as well
        std::function<void(frmupdate&)> i_fönstret;
        Huvudlistan väntad;
    } fall[] = {
        {"Uppdatera", false, uppdatera, alla},
        {"Uppdatera med en fil som inte kan uppdateras", true, uppdatera,
         med_status(alla, "4 volymer med totalt 8 filmer.")},
        {"Avbryt", false, [](frmupdate& f) { f.Command2->click(); },
         med_status(utan_den_äldre, "3 volymer med totalt 5 filmer.")},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        skriv("0002.flm", data(QStringLiteral("Kinovalvet500.flm")));
        if (c.trasig)
            skriv("0004.flm", "\"Kinovalvet421\"\r\n\"kort\"\r\n");
        svar().modala.clear();
        svar().visade.clear();
        svar().hantera([&](QDialog& d) { c.i_fönstret(static_cast<frmupdate&>(d)); });
        starta();
        EXPECT_EQ(svar().modala.size(), 1);
        EXPECT_EQ(huvudlistan(), c.väntad);
        if (c.trasig) {
            EXPECT_EQ(svar().texter_visade().filter(QStringLiteral("0004.flm")).size(), 1)
                << svar().texter_visade().join(u'|').toStdString();
            QFile::remove(sökväg("Filmer/Standard/0004.flm"));
        }
    }
}
