// The editor window's construction: the frame the pages sit in, menus and toolbar.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/app.h"
#include "core/ui/fonster.h"
#include "valuelists/datafalt.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using redigerarsidor::ny;

// Builds the window from top to bottom: menu bar, toolbar, film selector, then the film buttons
// beside the page stack, and last the hidden state controls. Menu bar and toolbar are only created
// empty here; bygg_menyer and bygg_verktygsrad fill them through m_menyer without a null check, so
// this has to run before both. The same holds for the methods that reach into m_volym, m_film,
// m_personer and lbl.
void frmedit::bygg_kontroller()
{
    auto* yttre = new QVBoxLayout(this);
    yttre->setContentsMargins(4, 0, 4, 4);
    yttre->setSpacing(3);
    // With this constraint the window takes the layout's size hint and cannot be dragged larger.
    // Hiding or showing fields later, as datafält_fältflagga does, can therefore change the size
    // of the whole window.
    yttre->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

    m_menyer.menyrad = new QMenuBar(this);
    m_menyer.menyrad->setObjectName(QStringLiteral("menyrad"));
    yttre->setMenuBar(m_menyer.menyrad);

    m_menyer.Toolbar1 = ny<QToolBar>("Toolbar1");
    m_menyer.Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_menyer.Toolbar1->setIconSize(QSize(16, 16));
    yttre->addWidget(m_menyer.Toolbar1);

    // "Filmlista:" and "Filmnummer:" with the page list above, the film buttons
    // down the left, the pages beside them.
    m_sidval = std::make_unique<Sidval>();
    // Adding the layout makes it a child of yttre and gives its widgets the window as parent,
    // while m_sidval keeps its own pointers to them for the other methods.
    yttre->addLayout(m_sidval->överst);
    auto* mitten = new QHBoxLayout;
    mitten->setSpacing(4);
    mitten->addWidget(m_sidval->Picture4);
    // Both pages receive the same lbl array. The titles and visibility flags later find a caption
    // by its index there, so an index must mean the same label on either page.
    m_volym = new Volymsida(lbl);
    // This pointer, like m_personer, m_bilder and m_länkar below, refers to an object that a page
    // hands out by reference. It lives no longer than that page and must not be deleted through
    // the pointer.
    m_utlåning = &m_volym->utlåning();
    // The volume page goes in ahead of the film page and so gets the lower index in the stack;
    // swapping the two calls would swap the indexes.
    m_sidval->sidor->addWidget(m_volym);
    m_film = new Filmsida(lbl);
    m_personer = &m_film->personer();
    m_bilder = &m_film->bilder();
    m_länkar = &m_film->länkar();
    m_sidval->sidor->addWidget(m_film);
    // The stretch factor gives the page stack the width that Picture4 leaves over.
    mitten->addWidget(m_sidval->sidor, 1);
    yttre->addLayout(mitten, 1);

    // Hidden state controls.
    Frame3 = ny<QGroupBox>("Frame3", this);
    // Hiding the frame hides its children too, so the radio buttons, the path label and Command6
    // need no hide() of their own. The labels placed directly on the window further down do.
    Frame3->hide();
    optmain = ny<QRadioButton>("optmain", Frame3);
    optmain->setText(QStringLiteral("main"));
    optsök = ny<QRadioButton>("optsök", Frame3);
    optsök->setText(QStringLiteral("sök"));
    lblsök_sökväg = ny<QLabel>("lblsök_sökväg", Frame3);
    Command6 = redigerarsidor::knapp("Command6", QStringLiteral("?"));
    // knapp() is given no parent here, so the button is moved into the hidden frame afterwards,
    // which also makes the frame its owner.
    Command6->setParent(Frame3);
    lblkassettnr = ny<QLabel>("lblkassettnr", this);
    lblkassettnr->hide();
    lblrättbokstav = ny<QLabel>("lblrättbokstav", this);
    // This label and the next are never shown by this method; each carries a single character as
    // its text, an apostrophe here and a double quote in the other.
    lblrättbokstav->setText(QStringLiteral("'"));
    lblrättbokstav->hide();
    lblfelbokstav = ny<QLabel>("lblfelbokstav", this);
    lblfelbokstav->setText(QStringLiteral("\""));
    lblfelbokstav->hide();
}

// Fills the toolbar from a table and stores each action in Toolbar1_knappar under its table index.
// The same index goes to Toolbar1_ButtonClick, so table, array and click handler share one
// numbering. Toolbar1 must already exist.
void frmedit::bygg_verktygsrad()
{
    // One toolbar position. A null rubrik makes it a separator, and the other members are then not
    // read; otherwise nyckel becomes the action's object name and tips its tooltip.
    struct Knapp {
        const char* rubrik;
        const char* nyckel;
        const char* tips;
        QStyle::StandardPixmap bild;
    };
    // Entry 0 is a filler so that positions count from 1. Separators take a number as well: 3, 6
    // and 8 are separators, which makes "Spara" number 7 and "Nästa" number 10. Inserting or
    // moving a row changes the numbers the click handler gets.
    const Knapp k[11] = {
        {},
        {"Generell", "kassett", "Visa generell info", QStyle::SP_DriveHDIcon},
        {"Film", "film", "Visa filminfo", QStyle::SP_FileIcon},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"OK", "sparastäng", "Spara och Stäng", QStyle::SP_DialogApplyButton},
        {"Avbryt", "avbryt", "Avbryt", QStyle::SP_DialogCancelButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Spara", "spara", "Spara", QStyle::SP_DialogSaveButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Förra", "pil1", "Föregående volym", QStyle::SP_ArrowLeft},
        {"Nästa", "pil2", "Nästa volym", QStyle::SP_ArrowRight},
    };
    Redigerarmenyer& r = m_menyer;
    for (int i = 1; i <= 10; ++i) {
        QAction* a = nullptr;
        if (!k[i].rubrik) {
            a = r.Toolbar1->addSeparator();
        } else {
            a = r.Toolbar1->addAction(style()->standardIcon(k[i].bild), QString::fromUtf8(k[i].rubrik));
            a->setObjectName(QString::fromUtf8(k[i].nyckel));
            a->setToolTip(QString::fromUtf8(k[i].tips));
            // Only the two page buttons, 1 and 2, can stay pressed. A click flips the check mark
            // before triggered is sent, so the handler sees the new state, not the old one.
            if (i <= 2)
                a->setCheckable(true);
            // The index is captured by value because the loop variable is gone by the time a click
            // arrives.
            connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
        }
        // Separators are stored too, which keeps array index and button number equal; slot 0 is
        // left untouched.
        r.Toolbar1_knappar[size_t(i)] = a;
    }
}

// Fills the menu bar and creates the empty lookup pop-up, keeping the actions in m_menyer so that
// other code can check or enable them. It needs the menu bar from bygg_kontroller, and
// bygg_imdbmeny needs the pop-up made at the end here.
void frmedit::bygg_menyer()
{
    Redigerarmenyer& r = m_menyer;
    // Adds one entry to a menu and connects it. The menu owns the action, and passing the window
    // as context drops the connection when the window is destroyed. The action is returned so that
    // the caller can store it or add a shortcut.
    auto ny_åtgärd = [this](QMenu* m, const char* namn, const QString& text, auto handler) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromUtf8(namn));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* arkiv = r.menyrad->addMenu(QStringLiteral("&Arkiv"));
    // The doubled ampersand shows as a single one; a lone "&" would instead mark the next
    // character as the menu mnemonic, as in "&Arkiv".
    r.mnusparastäng =
        ny_åtgärd(arkiv, "mnusparastäng", QStringLiteral("Spara && Stäng"), [this] { mnusparastäng_Click(); });
    r.mnuspara = ny_åtgärd(arkiv, "mnuspara", QStringLiteral("Spara"), [this] { mnuspara_Click(); });
    arkiv->addSeparator();
    r.mnugenerellt =
        ny_åtgärd(arkiv, "mnugenerellt", QStringLiteral("Visa &generell info"), [this] { mnugenerellt_Click(); });
    r.mnugenerellt->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    r.mnufilminfo = ny_åtgärd(arkiv, "mnufilminfo", QStringLiteral("Visa &filminfo"), [this] { mnufilminfo_Click(); });
    r.mnufilminfo->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    arkiv->addSeparator();
    // The array index and the argument agree: 0 steps to the previous volume and 1 to the next.
    r.mnuföregåendenästa[0] =
        ny_åtgärd(arkiv, "mnuföregåendenästa0", QStringLiteral("< Föregående volym"), [this] { föregående_nästa(0); });
    r.mnuföregåendenästa[1] =
        ny_åtgärd(arkiv, "mnuföregåendenästa1", QStringLiteral("> Nästa volym"), [this] { föregående_nästa(1); });
    arkiv->addSeparator();
    r.mnuavbryt = ny_åtgärd(arkiv, "mnuavbryt", QStringLiteral("&Avbryt"), [this] { mnuavbryt_Click(); });

    QMenu* redigera = r.menyrad->addMenu(QStringLiteral("&Redigera"));
    r.mnukopiera = ny_åtgärd(redigera, "mnukopiera", QStringLiteral("Kopiera"), [this] { mnukopiera_Click(); });
    r.mnukopieraspecial = ny_åtgärd(redigera, "mnukopieraspecial", QStringLiteral("Kopiera special..."), [] {});
    r.mnuklistrainspecial = ny_åtgärd(redigera, "mnuklistrainspecial", QStringLiteral("Klistra in special..."), [] {});
    redigera->addSeparator();
    r.mnutabortluckor =
        ny_åtgärd(redigera, "mnutabortluckor", QStringLiteral("Ta bort luckor bland filmerna..."), [] {});
    r.mnufilmordning = ny_åtgärd(redigera, "mnufilmordning", QStringLiteral("Ändra filmordningen..."), [] {});
    redigera->addSeparator();
    r.mnutabort = ny_åtgärd(redigera, "mnutabort", QStringLiteral("Ta bort denna film..."), [] {});

    QMenu* inst = r.menyrad->addMenu(QStringLiteral("&Inställningar"));
    r.mnuinledversal = ny_åtgärd(inst, "mnuinledversal", QStringLiteral("Inledande versal i textfält"),
                                 [this] { mnuinledversal_Click(); });
    r.mnustorbokstav = ny_åtgärd(inst, "mnustorbokstav", QStringLiteral("Stor bokstav efter punkt"),
                                 [this] { mnustorbokstav_Click(); });
    r.mnudatafält =
        ny_åtgärd(inst, "mnudatafält", QStringLiteral("Datafältinställningar på/av"), [this] { mnudatafält_Click(); });
    r.mnuautocomplete = ny_åtgärd(inst, "mnuautocomplete", QStringLiteral("Komplettera automatiskt"),
                                  [this] { mnuautocomplete_Click(); });
    inst->addSeparator();
    r.mnuautosparanamn =
        ny_åtgärd(inst, "mnuautosparanamn", QStringLiteral("Spara automatiskt namn till vald personlista"),
                  [this] { mnuautosparanamn_Click(); });
    r.mnuautouppdateranamn =
        ny_åtgärd(inst, "mnuautouppdateranamn", QStringLiteral("Uppdatera namn (meriter) i alla personlistor"),
                  [this] { mnuautouppdateranamn_Click(); });
    inst->addSeparator();
    r.mnuredigera_datafält = ny_åtgärd(inst, "mnuredigera_datafält", QStringLiteral("Redigera datafält..."),
                                     [this] { mnuredigera_datafält_Click(); });
    // The check marks belong to the handlers, which set them from the settings.
    for (QAction* a : {r.mnuinledversal, r.mnustorbokstav, r.mnudatafält, r.mnuautocomplete, r.mnuautosparanamn,
                       r.mnuautouppdateranamn})
        a->setCheckable(true);
    // setChecked does not send triggered, so mnudatafält_Click is not run while the menu is being
    // built. The other five checkable entries start unchecked.
    r.mnudatafält->setChecked(app().del<Datafalt>().på);

    QMenu* hjälp = r.menyrad->addMenu(QStringLiteral("&Hjälp"));
    r.mnuhjälp2 = ny_åtgärd(hjälp, "mnuhjälp2", QStringLiteral("&Hjälp"), [this] { mnuhjälp2_Click(); });

    // The pop-up of the internet lookups: never in the menu bar.
    r.imdb = new QMenu(QStringLiteral("imdb"), this);
    r.imdb->setObjectName(QStringLiteral("imdb"));
}
